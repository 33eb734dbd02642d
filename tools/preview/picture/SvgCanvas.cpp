/*
 * Writes SVG elements in the order of the calls, and since later elements paint over earlier ones,
 * that order decides what lies on top. Begin opens the root element and End closes it, so
 * everything else belongs between them. ViewFrame defines a clip path named after the view's
 * number, which ClipAttribute refers to for lines and markers. Coordinates pass through Number and
 * text content through EscapeXml.
 */
#include "tools/preview/picture/SvgCanvas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace quorlan::preview {

std::string HexColour(Rgb colour) {
  // Room for "#", six hex digits and the terminating zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
  return text;
}

const char* FeedDashArray(int dash) {
  switch (dash) {
    case 1: return "10 3";
    case 2: return "8 3 1.5 3";
    default: return "1.5 2.5";
  }
}

namespace {

/// The length of the well-formed UTF-8 sequence at the start of `text`; 0 when it is not one.
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Reads the first byte unchecked, so the text must not be empty.
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  // Lead bytes c0 and c1 could only begin overlong forms, 80 to bf are continuation bytes, and f5
  // upwards lies past the last code point; they all leave the length at 0.
  if (lead >= 0xc2 && lead <= 0xdf)
    length = 2;
  else if (lead >= 0xe0 && lead <= 0xef)
    length = 3;
  else if (lead >= 0xf0 && lead <= 0xf4)
    length = 4;
  // The size check also keeps the reads of the following bytes inside the text.
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((byte(i) & 0xc0) != 0x80) return 0;
  // Overlong forms, surrogates and code points past U+10FFFF.
  if ((lead == 0xe0 && byte(1) < 0xa0) || (lead == 0xed && byte(1) > 0x9f) || (lead == 0xf0 && byte(1) < 0x90) ||
      (lead == 0xf4 && byte(1) > 0x8f))
    return 0;
  return length;
}

}  // namespace

std::string EscapeXml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default:
        if (static_cast<unsigned char>(c) >= 0x80) {
          // Bytes that are not UTF-8 (a file in another code page) would make the SVG unreadable.
          const std::size_t length = Utf8Length(text.substr(i));
          // Only this one byte is replaced and the next is examined afresh, so readable text after
          // it survives: the bytes e9 74 become "?t".
          if (length == 0) {
            escaped += '?';
          } else {
            escaped.append(text.substr(i, length));
            // The loop's own increment steps over the last byte of the sequence.
            i += length - 1;
          }
        } else if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') {
          // Control characters are not allowed in XML 1.0 text.
          escaped += c;
        }
    }
  }
  return escaped;
}

void SvgCanvas::Number(double value) {
  // A tenth of a pixel is finer than any screen shows; fewer digits keep big pictures small.
  char text[32];
  // Everything drawn lies on the picture; the clamp only keeps the text short
  // should a stroke reach far outside it.
  const double rounded = std::round(std::clamp(value, -1e7, 1e7) * 10) / 10;
  // A small negative value such as -0.04 rounds to minus zero, which would be written as "-0"; the
  // comparison swaps it for plain 0. Whole numbers get no decimal: 12.0 is written "12", 12.34 is
  // written "12.3".
  const auto result = std::to_chars(text, text + sizeof text, rounded == 0 ? 0.0 : rounded, std::chars_format::fixed,
                                    std::fmod(rounded, 1.0) == 0 ? 0 : 1);
  // to_chars adds no terminating zero, so the length comes from the end pointer it returns.
  out_.write(text, result.ptr - text);
}

void SvgCanvas::Begin(int width, int height) {
  // The viewBox has the same size as the picture, so one SVG unit is one pixel and layout
  // coordinates can be written unchanged.
  out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
       << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
       << "\" viewBox=\"0 0 " << width << ' ' << height << "\">\n"
       << "<style>path{fill:none;stroke-linejoin:round;stroke-linecap:round}"
          ".feed{stroke-width:1.2}.rapid{stroke-width:1;stroke-dasharray:5 4}.axis{stroke-width:0.8}"
          ".grid{stroke-width:1;stroke-linecap:butt}.guide{stroke-width:1}"
          "text{font-family:DejaVu Sans,Verdana,sans-serif;fill:#202020}.frame{fill:none;stroke:#c8c8c8}"
          "</style>\n"
       << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
}

void SvgCanvas::ViewFrame(int view, const Rect& frame, std::string_view title) {
  out_ << "<clipPath id=\"v" << view << "\"><rect x=\"";
  Number(frame.x);
  out_ << "\" y=\"";
  Number(frame.y);
  out_ << "\" width=\"";
  Number(frame.width);
  out_ << "\" height=\"";
  Number(frame.height);
  out_ << "\"/></clipPath>\n<rect class=\"frame\" x=\"";
  // A stroke is centred on its path. The half-pixel shift makes the one-pixel border fill whole
  // pixels, and the size less 1 keeps it inside the frame: a frame starting at x = 10 gets its
  // left border from 10 to 11.
  Number(frame.x + 0.5);
  out_ << "\" y=\"";
  Number(frame.y + 0.5);
  out_ << "\" width=\"";
  Number(frame.width - 1);
  out_ << "\" height=\"";
  Number(frame.height - 1);
  out_ << "\"/>\n";
  Text({frame.x + 10, frame.y + 18}, title, 14, TextWeight::Bold);
}

void SvgCanvas::StyleAttributes(const LineStyle& style) {
  switch (style.kind) {
    case LineKind::Feed: out_ << "class=\"feed\""; break;
    case LineKind::Rapid: out_ << "class=\"rapid\""; break;
    case LineKind::ToolAxis: out_ << "class=\"axis\""; break;
    case LineKind::Grid: out_ << "class=\"grid\""; break;
    case LineKind::Guide: out_ << "class=\"guide\""; break;
  }
  out_ << " stroke=\"" << HexColour(style.colour) << '"';
  // Only feed lines carry their dashes as an attribute, as the pattern varies with the style; the
  // dashes of rapid moves are in the style sheet. Dash 0 is a solid line.
  if (style.kind == LineKind::Feed && style.dash > 0)
    out_ << " stroke-dasharray=\"" << FeedDashArray(style.dash) << '"';
}

void SvgCanvas::ClipAttribute(int view) {
  // A negative view means no clipping; Swatch passes -1 because its line belongs to no view.
  if (view >= 0) out_ << " clip-path=\"url(#v" << view << ")\"";
}

void SvgCanvas::Polyline(int view, const LineStyle& style, std::span<const Vec2> points) {
  // A single point makes no line, and an empty list would leave an "M" without coordinates.
  if (points.size() < 2) return;
  out_ << "<path ";
  StyleAttributes(style);
  ClipAttribute(view);
  out_ << " d=\"M";
  for (std::size_t i = 0; i < points.size(); ++i) {
    // One L serves all the points after the first, since SVG repeats the command for further
    // pairs: (0,0), (5,0), (5,5) becomes "M0 0L5 0 5 5".
    if (i == 1) out_ << 'L';
    if (i > 1) out_ << ' ';
    Number(points[i].x);
    out_ << ' ';
    Number(points[i].y);
  }
  out_ << "\"/>\n";
}

void SvgCanvas::Marker(int view, Rgb colour, Vec2 at) {
  out_ << "<circle class=\"marker\" cx=\"";
  Number(at.x);
  out_ << "\" cy=\"";
  Number(at.y);
  out_ << "\" r=\"3\" fill=\"none\" stroke-width=\"1.5\" stroke=\"" << HexColour(colour) << '"';
  ClipAttribute(view);
  out_ << "/>\n";
}

void SvgCanvas::Text(Vec2 at, std::string_view text, double size, TextWeight weight) {
  out_ << "<text x=\"";
  Number(at.x);
  out_ << "\" y=\"";
  Number(at.y);
  out_ << "\" font-size=\"";
  Number(size);
  out_ << '"';
  if (weight == TextWeight::Bold) out_ << " font-weight=\"bold\"";
  out_ << '>' << EscapeXml(text) << "</text>\n";
}

void SvgCanvas::Swatch(Vec2 from, Vec2 to, const LineStyle& style) {
  const Vec2 points[2] = {from, to};
  Polyline(-1, style, points);
}

void SvgCanvas::End() { out_ << "</svg>\n"; }

}  // namespace quorlan::preview
