// Checks a page that quorlan-preview wrote against its own data: the moves
// are read again from the program text in the page (decompressed when it is
// gzip) with the reading the page states, and each is compared with the
// display move that stands for it (q-merged, in order): every point of every
// move (its corners, an arc at 64 points) within the page's tolerance of that
// display move's polyline, to within the single precision of the vertices
// (with tolerance 0, an arc within its chords every 5 degrees);
// and every display move's lines are in the page's text.
//   preview_page_check PAGE.html
// Prints the figures and exits 0 when both hold, 1 otherwise.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "tools/preview/PageReading.h"
#include "tools/preview/model/DisplayPath.h"
#include "tools/preview/model/ToolpathInterpreter.h"
#include "tools/preview/read/AptLineJoiner.h"

namespace quorlan::preview {
namespace {

/// Each move against the display move that stands for it.
class Checker : public IToolpathSink {
 public:
  Checker(double tolerance, const std::vector<float>& vertices, const std::vector<std::uint32_t>& ends,
          const std::vector<std::uint8_t>& flags, const std::vector<std::uint32_t>& merged)
      : tolerance_(tolerance), vertices_(vertices), ends_(ends), flags_(flags), merged_(merged) {}

  void OnMove(const Move& move) override {
    if (move.kind == MoveKind::From) return;
    ++moves;
    while (display_ < merged_.size() && used_ == merged_[display_]) {
      ++display_;
      used_ = 0;
      line_.clear();
    }
    if (display_ >= merged_.size()) {
      ++unaccounted;
      return;
    }
    if (line_.empty()) Polyline();
    ++used_;
    // `allowance`: how far the display may lie from p: the tolerance, and
    // with every move drawn as it is (tolerance 0), an arc's chord every 5
    // degrees. A curve's inside is checked only when merged within the
    // tolerance; as it is, the display takes samples of its own.
    const auto check = [&](Vector3 p, double allowance) {
      double best = line_.size() == 1 ? Distance(p, line_[0]) : std::numeric_limits<double>::infinity();
      for (std::size_t i = 1; i < line_.size(); ++i)
        best = std::min(best, DistanceToSegment(p, line_[i - 1], line_[i]));
      worst = std::max(worst, best);
      worstOver = std::max(worstOver, best - allowance);
      largest = std::max({largest, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    };
    check(move.to, tolerance_);
    if (!move.hasStart) return;
    check(move.from, tolerance_);
    for (std::uint8_t i = 0; i < move.viaCount; ++i) check(move.via[i], tolerance_);
    if (move.arc) {
      const double chords = tolerance_ > 0 ? 0
                                           : std::max(move.arc->startRadius(), move.arc->endRadius()) *
                                                 (1 - std::cos(std::numbers::pi / 72));
      for (int i = 1; i < 64; ++i) check(move.arc->At(i / 64.0), tolerance_ + chords);
    }
    if (move.curve && tolerance_ > 0)
      for (const Vector3& p : move.curve->samples()) check(p, tolerance_);
  }

  bool AllUsed() const {
    return unaccounted == 0 && (merged_.empty() || (display_ + 1 == merged_.size() && used_ == merged_.back()));
  }

  std::uint64_t moves = 0, unaccounted = 0;
  double worst = 0, worstOver = -std::numeric_limits<double>::infinity(), largest = 0;

 private:
  void Polyline() {
    const std::size_t last = ends_[display_];
    const std::size_t first = display_ == 0                 ? 0
                              : (flags_[display_] & kApart) ? ends_[display_ - 1] + 1
                                                            : ends_[display_ - 1];
    for (std::size_t v = first; v <= last; ++v)
      line_.push_back({vertices_[3 * v], vertices_[3 * v + 1], vertices_[3 * v + 2]});
  }

  double tolerance_;
  const std::vector<float>& vertices_;
  const std::vector<std::uint32_t>& ends_;
  const std::vector<std::uint8_t>& flags_;
  const std::vector<std::uint32_t>& merged_;
  std::size_t display_ = 0;
  std::uint32_t used_ = 0;
  std::vector<Vector3> line_;
};

double NumberAfter(const std::string& meta, const std::string& key) {
  const std::size_t at = meta.find("\"" + key + "\":");
  if (at == std::string::npos) return std::numeric_limits<double>::quiet_NaN();
  return std::strtod(meta.c_str() + at + key.size() + 3, nullptr);
}

int RunProgram(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: preview_page_check PAGE.html\n";
    return 2;
  }
  try {
    std::ifstream file(argv[1], std::ios::binary);
    std::stringstream read;
    read << file.rdbuf();
    const std::string page = read.str();
    const std::string meta = PageElement(page, "q-meta");
    if (meta.empty()) throw std::runtime_error("no q-meta in the page");
    const std::string text = PageProgramText(page);
    const double lines = static_cast<double>(std::count(text.begin(), text.end(), '\n'));

    const auto vertices = PageArray<float>(page, "q-vertices");
    const auto ends = PageArray<std::uint32_t>(page, "q-ends");
    const auto flags = PageArray<std::uint8_t>(page, "q-flags");
    const auto merged = PageArray<std::uint32_t>(page, "q-merged");
    const auto firstLines = PageArray<double>(page, "q-first-lines");
    const auto lastLines = PageArray<double>(page, "q-last-lines");

    InterpreterRules rules;
    // The file's reading first; each entry of byPath names a tool path and its own.
    const std::string arcsKey = "\"arcs\":{\"reading\":";
    const std::size_t arcs = meta.find(arcsKey);
    if (arcs == std::string::npos) throw std::runtime_error("no arcs reading in the page");
    const auto readingAt = [&](std::size_t at) {
      return meta.compare(at, 11, "\"clockwise\"") == 0 ? ArcConvention::Clockwise : ArcConvention::CounterClockwise;
    };
    rules.arcs = ArcReading(readingAt(arcs + arcsKey.size()));
    const std::size_t byPath = meta.find("\"byPath\":[", arcs);
    const std::size_t pathsEnd = meta.find(']', byPath);
    for (std::size_t at = meta.find("{\"operation\":", byPath); at < pathsEnd;
         at = meta.find("{\"operation\":", at + 1)) {
      const auto operation = static_cast<std::uint32_t>(std::strtoul(meta.c_str() + at + 13, nullptr, 10));
      rules.arcs.SetForPath(operation, readingAt(meta.find("\"reading\":", at) + 10));
    }
    rules.systems =
        meta.find("\"systems\":{\"applied\":false") != std::string::npos ? SystemsRule::Ignore : SystemsRule::Apply;
    const double tolerance = NumberAfter(meta, "tolerance");
    Checker checker(tolerance, vertices, ends, flags, merged);
    ToolpathInterpreter interpreter(checker, rules);
    AptLineJoiner joiner(interpreter);
    joiner.Feed(text.data(), text.size());
    joiner.Finish();

    bool linesIn = !lastLines.empty();
    for (std::size_t m = 0; m < lastLines.size(); ++m)
      linesIn = linesIn && firstLines[m] >= 1 && lastLines[m] <= lines && firstLines[m] <= lastLines[m];
    // The vertices are single precision: half a unit in the last place of
    // the largest coordinate, in each of three coordinates.
    const double slack = std::ldexp(checker.largest, -24) * std::sqrt(3.0);
    const bool within = checker.worstOver <= slack;
    std::cout << "moves " << checker.moves << ", display moves " << ends.size() << ", tolerance " << tolerance
              << ", worst distance " << checker.worst;
    if (tolerance > 0) std::cout << " (" << checker.worst / tolerance << " of it)";
    std::cout << ", vertex precision " << slack << "\n"
              << "text lines " << lines << " of " << NumberAfter(meta, "lines") << ", last move's line "
              << (lastLines.empty() ? 0 : lastLines.back())
              << ", every display move's lines in the text: " << (linesIn ? "yes" : "no")
              << ", every move in a display move: " << (checker.AllUsed() ? "yes" : "no") << "\n";
    return within && linesIn && checker.AllUsed() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "preview_page_check: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace
}  // namespace quorlan::preview

int main(int argc, char** argv) { return quorlan::preview::RunProgram(argc, argv); }
