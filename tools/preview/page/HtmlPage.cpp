/*
 * Writes an HTML page that carries its styles, scripts and data inside itself. WritePageStart
 * opens the body and adds the libraries; WritePageEnd adds the metadata, the arrays and the
 * viewer's script, then closes the page. They must be called in that order on one stream, and
 * whatever is written between them lands in the body.
 */
#include "tools/preview/page/HtmlPage.h"

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "tools/preview/page/HtmlText.h"
#include "tools/preview/page/ViewerAssets.h"

namespace quorlan::preview {
namespace {

static_assert(std::endian::native == std::endian::little, "the page reads its arrays as little-endian");

void WritePieces(std::ostream& out, std::span<const std::string_view> pieces) {
  for (std::string_view piece : pieces) out << piece;
}

// The element type text/plain keeps the browser from running the content. The bytes go out as they
// lie in memory, without a type or count, so changing T changes what the page must read under that
// id. An empty vector still gets its element.
template <typename T>
void WriteArray(std::ostream& out, const char* id, const std::vector<T>& values) {
  out << "<script type=\"text/plain\" id=\"" << id << "\">";
  Base64Writer base64(out);
  base64.Write(values.data(), values.size() * sizeof(T));
  base64.Finish();
  out << "</script>\n";
}

}  // namespace

void WritePageStart(std::ostream& out, std::string_view title) {
  out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" << HtmlEscape(title)
      << "</title>\n<style>\n";
  WritePieces(out, kViewerCssPieces);
  out << "</style>\n</head>\n<body>\n";
  WritePieces(out, kViewerBodyPieces);
  out << "<script type=\"text/plain\" id=\"licence-three\">";
  WritePieces(out, kThreeLicensePieces);
  out << "</script>\n<script>\n";
  // Scripts run in page order, so the library comes before the controls that build on it.
  WritePieces(out, kThreeJsPieces);
  out << "\n</script>\n<script>\n";
  WritePieces(out, kOrbitControlsJsPieces);
  out << "\n</script>\n";
}

void WritePageEnd(std::ostream& out, const PageContent& content) {
  // The JSON goes in as it stands, so it must not contain a closing script tag.
  out << "<script type=\"application/json\" id=\"q-meta\">" << content.metaJson << "</script>\n";
  const DisplayData& d = *content.display;
  WriteArray(out, "q-vertices", d.vertices);
  WriteArray(out, "q-ends", d.ends);
  WriteArray(out, "q-flags", d.flags);
  WriteArray(out, "q-tools", d.toolSlots);
  WriteArray(out, "q-first-lines", d.firstLines);
  WriteArray(out, "q-last-lines", d.lastLines);
  WriteArray(out, "q-merged", d.merged);
  WriteArray(out, "q-axes", d.axes);
  WriteArray(out, "q-feed", d.feeds);
  WriteArray(out, "q-spindle", d.spindles);
  WriteArray(out, "q-coolant", d.coolants);
  WriteArray(out, "q-cutcom", d.cutcoms);
  WriteArray(out, "q-time", d.minutes);
  WriteArray(out, "q-length", d.lengths);
  WriteArray(out, "q-operation", d.operations);
  WriteArray(out, "q-arc-moves", d.arcMoves);
  WriteArray(out, "q-arc-geometry", d.arcGeometry);
  // Without origins these three elements are absent from the page, not empty.
  if (content.origins != nullptr) {
    WriteArray(out, "q-origin-offsets", content.origins->offsets);
    WriteArray(out, "q-origin-numbers", content.origins->numbers);
    WriteArray(out, "q-origin-types", content.origins->types);
  }
  const ProgramText& text = *content.text;
  if (text.compressed()) {
    // Doubles hold whole numbers exactly up to 2^53, so lines and offsets beyond 32 bits survive.
    // Entry i of both arrays describes the same restart point.
    std::vector<double> lines, offsets;
    for (const TextRestart& restart : text.restarts()) {
      lines.push_back(static_cast<double>(restart.firstLine));
      offsets.push_back(static_cast<double>(restart.offset));
    }
    WriteArray(out, "q-text-index-lines", lines);
    WriteArray(out, "q-text-index-offsets", offsets);
  }
  // The viewer's script comes last because an inline script runs as soon as it is parsed, and the
  // elements above must exist by then.
  out << "<script>\n";
  WritePieces(out, kViewerJsPieces);
  out << "\n</script>\n</body>\n</html>\n";
}

}  // namespace quorlan::preview
