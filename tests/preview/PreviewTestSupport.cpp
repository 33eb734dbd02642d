/*
 * Sends APT text or a preview request through the preview's own classes and gives the tests plain
 * data to check. StatisticsOf feeds text through joiner and interpreter into statistics. DrawSvg
 * draws into a string, ParseSvg turns such a string into paths, markers and texts, and BoxOf and
 * HasText query that result. The parsing is no general XML reader: an element is recognised only
 * at the very start of a line.
 */
#include "tests/preview/PreviewTestSupport.h"

#include <sstream>

#include "tools/preview/model/ToolpathInterpreter.h"
#include "tools/preview/picture/SvgCanvas.h"
#include "tools/preview/read/AptLineJoiner.h"

namespace quorlan {

namespace previewtest {

preview::ToolpathStatistics StatisticsOf(const std::string& apt, const preview::InterpreterRules& rules) {
  preview::ToolpathStatistics stats;
  preview::ToolpathInterpreter interpreter(stats, rules);
  preview::AptLineJoiner joiner(interpreter);
  joiner.Feed(apt.data(), apt.size());
  // Finish comes after the last Feed and before stats is returned, so that input still held back
  // can be counted.
  joiner.Finish();
  return stats;
}

SvgPreview DrawSvg(const preview::PreviewRequest& request, const preview::PictureOptions& options) {
  std::ostringstream out;
  preview::SvgCanvas canvas(out);
  // The text stays empty here because the stream is complete only once DrawPreview has returned.
  SvgPreview result{{}, preview::DrawPreview(request, options, canvas)};
  result.text = out.str();
  return result;
}

namespace {

std::vector<preview::Vec2> PointsOf(const std::string& d) {
  std::vector<preview::Vec2> points;
  std::string numbers = d;
  // With the letters blanked, "M1 2L3 4" reads as (1,2) and (3,4). Reading stops at the first
  // thing that is not a number, so a comma would end the list early.
  for (char& c : numbers)
    if (c == 'M' || c == 'L') c = ' ';
  std::istringstream in(numbers);
  double x, y;
  while (in >> x >> y) points.push_back({x, y});
  return points;
}

std::string Unescape(std::string text) {
  // &amp; must come last: "&amp;lt;" stands for the text "&lt;" and would otherwise be decoded
  // twice, to "<".
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities)
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::string(entity).size(), plain);
  return text;
}

/// The value of `name="..."` in one element; empty when it has none.
std::string Attribute(const std::string& element, const std::string& name) {
  // The leading blank keeps a search for "d" from matching inside "id".
  const std::string key = " " + name + "=\"";
  const std::size_t start = element.find(key);
  if (start == std::string::npos) return {};
  const std::size_t from = start + key.size();
  return element.substr(from, element.find('"', from) - from);
}

/// The view a clip path names ("url(#v2)"); -1 without one.
int ViewOf(const std::string& element) {
  const std::string clip = Attribute(element, "clip-path");
  // Only a single digit fits the eight characters: in "url(#v2)" index 6 holds '2', giving view 2.
  return clip.size() == 8 && clip.rfind("url(#v", 0) == 0 ? clip[6] - '0' : -1;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

ParsedSvg ParseSvg(const std::string& svg) {
  ParsedSvg parsed;
  // One element a line, as the writer puts them.
  std::istringstream lines(svg);
  std::string line;
  while (std::getline(lines, line)) {
    if (StartsWith(line, "<svg ")) {
      // A missing size makes stoi throw, so a broken header is not mistaken for a width of 0.
      parsed.width = std::stoi(Attribute(line, "width"));
      parsed.height = std::stoi(Attribute(line, "height"));
    } else if (StartsWith(line, "<path ")) {
      parsed.paths.push_back(
          {Attribute(line, "class"), Attribute(line, "stroke"), ViewOf(line), PointsOf(Attribute(line, "d"))});
    } else if (StartsWith(line, "<circle ")) {
      parsed.markers.push_back({ViewOf(line), {std::stod(Attribute(line, "cx")), std::stod(Attribute(line, "cy"))}});
    } else if (StartsWith(line, "<text ")) {
      const std::size_t open = line.find('>');
      const std::size_t close = line.rfind("</text>");
      parsed.texts.push_back(Unescape(line.substr(open + 1, close - open - 1)));
    }
  }
  return parsed;
}

void PixelBox::Add(preview::Vec2 p) {
  minX = std::min(minX, p.x);
  minY = std::min(minY, p.y);
  maxX = std::max(maxX, p.x);
  maxY = std::max(maxY, p.y);
}

// When no path matches, the box keeps its inverted start values and its width comes out negative.
PixelBox BoxOf(const ParsedSvg& svg, int view, const std::string& lineClass) {
  PixelBox box;
  for (const SvgPath& path : svg.paths)
    if (path.view == view && path.lineClass == lineClass)
      for (const preview::Vec2& p : path.points) box.Add(p);
  return box;
}

// Each text element is searched separately, so a phrase split over two of them is not found.
bool HasText(const ParsedSvg& svg, const std::string& part) {
  for (const std::string& text : svg.texts)
    if (text.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace previewtest

}  // namespace quorlan
