#include "tests/preview/PreviewTestSupport.h"

#include <regex>
#include <sstream>

#include "tools/preview/AptLineJoiner.h"
#include "tools/preview/SvgCanvas.h"
#include "tools/preview/ToolpathInterpreter.h"

namespace previewtest {

preview::ToolpathStatistics StatisticsOf(const std::string& apt) {
  preview::ToolpathStatistics stats;
  preview::ToolpathInterpreter interpreter(stats);
  preview::AptLineJoiner joiner(interpreter);
  joiner.Feed(apt.data(), apt.size());
  joiner.Finish();
  return stats;
}

SvgPreview DrawSvg(const preview::PreviewRequest& request) {
  std::ostringstream out;
  preview::SvgCanvas canvas(out);
  SvgPreview result{{}, preview::DrawPreview(request, canvas)};
  result.text = out.str();
  return result;
}

namespace {

std::vector<preview::Vec2> PointsOf(const std::string& d) {
  std::vector<preview::Vec2> points;
  std::string numbers = d;
  for (char& c : numbers)
    if (c == 'M' || c == 'L') c = ' ';
  std::istringstream in(numbers);
  double x, y;
  while (in >> x >> y) points.push_back({x, y});
  return points;
}

std::string Unescape(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities)
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::string(entity).size(), plain);
  return text;
}

int ViewOf(const std::string& element) {
  static const std::regex clip(R"re(clip-path="url\(#v(\d)\)")re");
  std::smatch m;
  return std::regex_search(element, m, clip) ? std::stoi(m[1]) : -1;
}

}  // namespace

ParsedSvg ParseSvg(const std::string& svg) {
  ParsedSvg parsed;
  static const std::regex size(R"re(<svg [^>]*width="(\d+)" height="(\d+)")re");
  std::smatch m;
  if (std::regex_search(svg, m, size)) {
    parsed.width = std::stoi(m[1]);
    parsed.height = std::stoi(m[2]);
  }
  // One element a line, as the writer puts them.
  std::istringstream lines(svg);
  std::string line;
  static const std::regex path(R"re(^<path class="(\w+)" stroke="(#[0-9a-f]{6})"[^>]* d="([^"]*)"/>$)re");
  static const std::regex circle(R"re(^<circle [^>]*cx="([-\d.]+)" cy="([-\d.]+)")re");
  static const std::regex text(R"re(^<text [^>]*>(.*)</text>$)re");
  while (std::getline(lines, line)) {
    if (std::regex_match(line, m, path)) {
      parsed.paths.push_back({m[1], m[2], ViewOf(line), PointsOf(m[3])});
    } else if (std::regex_search(line, m, circle)) {
      parsed.markers.push_back({ViewOf(line), {std::stod(m[1]), std::stod(m[2])}});
    } else if (std::regex_match(line, m, text)) {
      parsed.texts.push_back(Unescape(m[1]));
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

PixelBox BoxOf(const ParsedSvg& svg, int view, const std::string& lineClass) {
  PixelBox box;
  for (const SvgPath& path : svg.paths)
    if (path.view == view && path.lineClass == lineClass)
      for (const preview::Vec2& p : path.points) box.Add(p);
  return box;
}

bool HasText(const ParsedSvg& svg, const std::string& part) {
  for (const std::string& text : svg.texts)
    if (text.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace previewtest
