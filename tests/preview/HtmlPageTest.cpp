// The interactive page as quorlan-preview writes it, taken apart again: its
// display moves against the GOTOs of the APT text, each move's record against
// what the conversion reports, the page's size under its limits, and texts
// from the file that stay text.

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "driver/RunConversion.h"
#include "tests/preview/PageTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"
#include "tools/preview/PreviewOptions.h"
#include "tools/preview/page/PageOutput.h"

namespace quorlan {

namespace {

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

using pagetest::Count;
using preview::FromBase64;
using preview::PageArray;
using preview::PageElement;

std::string Page(const std::string& path, const std::string& switches = "", preview::DisplayLimits display = {},
                 preview::TextLimits text = {}) {
  return pagetest::PageOf(path, switches, display, text);
}

/// The first line of each move a backplot draws, read from APT text line by
/// line: every GOTO (an arc's at its CIRCLE/), and once more for its hole
/// while a CYCLE/ with FEDTO is on.
std::vector<double> MoveLines(const std::string& apt) {
  std::vector<double> lines;
  std::istringstream in(apt);
  std::string line;
  bool cycle = false;
  double circle = 0;
  for (double n = 1; std::getline(in, line); ++n) {
    if (line.rfind("CYCLE/", 0) == 0) cycle = line.find("FEDTO") != std::string::npos;
    if (line.rfind("CIRCLE/", 0) == 0) circle = n;
    if (line.rfind("GOTO/", 0) != 0) continue;
    lines.push_back(circle > 0 ? circle : n);
    if (cycle) lines.push_back(n);
    circle = 0;
  }
  return lines;
}

class RowObserver : public context::CollectingObserver {
 public:
  void LinesWritten(const context::RecordOrigin& origin, std::uint64_t first, std::uint64_t count) override {
    rows.push_back({first, first + count - 1, origin});
  }
  struct Row {
    std::uint64_t first, last;
    context::RecordOrigin origin;
  };
  std::vector<Row> rows;
};

TEST(HtmlPage, TheExamplePartsMovesLinesAndRecords) {
  TempDir dir;
  const std::string incasm = ReadFile(testsupport::SourceDir() / "examples/part.incasm");
  const std::vector<std::uint8_t> inc = incasm::Assemble(incasm);
  WriteFile(dir / "part.inc", inc);
  for (const char* switches : {"", "-WIDTH 40 -5"}) {
    context::ConversionSettings settings = testsupport::SettingsFromArgs(switches);
    if (settings.columnWidth < 32) settings.columnWidth = 120;
    std::ostringstream apt;
    RowObserver observer;
    ASSERT_EQ(driver::ConvertBytesToStream(inc, settings, apt, observer), 0);

    const std::string page = Page((dir / "part.inc").string(), switches);
    const std::vector<double> lines = PageArray<double>(page, "q-first-lines");
    EXPECT_EQ(lines, MoveLines(apt.str())) << switches;
    const std::vector<double> numbers = PageArray<double>(page, "q-origin-numbers");
    const std::vector<double> offsets = PageArray<double>(page, "q-origin-offsets");
    const std::vector<std::uint8_t> types = PageArray<std::uint8_t>(page, "q-origin-types");
    ASSERT_EQ(numbers.size(), lines.size());
    ASSERT_EQ(types.size(), lines.size());
    for (std::size_t m = 0; m < lines.size(); ++m) {
      const auto line = static_cast<std::uint64_t>(lines[m]);
      const RowObserver::Row* row = nullptr;
      for (const RowObserver::Row& r : observer.rows)
        if (r.first <= line && line <= r.last) row = &r;
      ASSERT_NE(row, nullptr) << m;
      EXPECT_EQ(numbers[m], static_cast<double>(row->origin.number)) << m;
      EXPECT_EQ(offsets[m], static_cast<double>(row->origin.offset)) << m;
      EXPECT_EQ(types[m], row->origin.type) << m;
    }
    // The first drill point of the example: record 25, a CyclePoint at byte 1330 (README, incdump).
    EXPECT_EQ(offsets[12], 1330) << switches;
    EXPECT_EQ(numbers[12], 25) << switches;
    EXPECT_EQ(types[12], 82) << switches;
    // The whole program text, which is what quorlan writes, without its CRs.
    std::string text = apt.str();
    std::erase(text, '\r');
    EXPECT_EQ(preview::PageProgramText(page), text);
    EXPECT_EQ(Count(page, "<script"), 26u);  // the program's own elements, no more
  }
}

TEST(HtmlPage, TextsFromTheFileStayText) {
  TempDir dir;
  const std::string hostile = ReadFile(testsupport::SourceDir() / "viewer/tests/fixtures/hostile.apt");
#ifdef _WIN32
  // A Windows file name can hold neither < nor >.
  const std::string name = "x&lt;'!--.apt";
  const std::string title = "x&amp;lt;&#39;!--.apt";
#else
  const std::string name = "x<script><!--.apt";
  const std::string title = "x&lt;script&gt;&lt;!--.apt";
#endif
  WriteFile(dir / name, hostile);
  const std::string page = Page((dir / name).string());
  EXPECT_EQ(Count(page, "<script"), 23u);
  EXPECT_EQ(Count(page, "</script>"), 23u);
  EXPECT_EQ(Count(page, "<!--"), 0u);
  EXPECT_EQ(Count(page, "<script>alert"), 0u);  // the texts are only in base64 and escaped JSON
  EXPECT_NE(PageElement(page, "q-meta").find("PARTNO/\\u003c/script\\u003e\\u003cscript\\u003ealert(2)"),
            std::string::npos);
  EXPECT_NE(page.find("<title>" + title + " - quorlan-preview</title>"), std::string::npos);
  EXPECT_EQ(preview::PageProgramText(page), hostile);
}

TEST(HtmlPage, ALargeFileIsThinnedWithinTheLimitsAndKeepsItsWholeText) {
  TempDir dir;
  std::string apt = "PARTNO/ZIGZAG\nLOADTL/1\n";
  for (int i = 0; i < 60000; ++i)
    apt += "GOTO/" + std::to_string(i % 200) + "," + std::to_string(i / 200) + "," + std::to_string(i % 7) + "\n";
  WriteFile(dir / "zigzag.apt", apt);
  const preview::DisplayLimits display{3000, 6000};
  preview::TextLimits text;
  text.plainBytes = 1000;
  text.blockBytes = 50000;
  const std::string page = Page((dir / "zigzag.apt").string(), "", display, text);
  const std::vector<double> first = PageArray<double>(page, "q-first-lines");
  const std::vector<std::uint32_t> merged = PageArray<std::uint32_t>(page, "q-merged");
  EXPECT_LE(first.size(), display.moves);
  EXPECT_LE(PageArray<float>(page, "q-vertices").size() / 3, display.vertices);
  std::uint64_t moves = 0;
  for (std::uint32_t m : merged) moves += m;
  EXPECT_EQ(moves, 60000u);
  const std::string meta = PageElement(page, "q-meta");
  EXPECT_NE(meta.find("\"thinned\":true"), std::string::npos);
  EXPECT_NE(meta.find("merged within"), std::string::npos);
  // Every line of the file is in the page, compressed.
  EXPECT_NE(meta.find("\"encoding\":\"gzip\",\"whole\":true"), std::string::npos) << meta;
  EXPECT_EQ(preview::PageProgramText(page), apt);
  const std::vector<double> restartLines = PageArray<double>(page, "q-text-index-lines");
  const std::vector<double> restartOffsets = PageArray<double>(page, "q-text-index-offsets");
  ASSERT_EQ(restartLines.size(), restartOffsets.size());
  ASSERT_GT(restartLines.size(), 10u);
  // A restart point decodes alone into the text from its line on.
  std::size_t at = 0;
  for (double l = 1; l < restartLines[5]; ++l) at = apt.find('\n', at) + 1;
  EXPECT_EQ(pagetest::InflateFrom(preview::PageTextStream(page), static_cast<std::size_t>(restartOffsets[5])),
            apt.substr(at));
  EXPECT_LT(page.size(), preview::WorstCasePageBytes({display, text}));
}

TEST(HtmlPage, TheOptionsKnowThePageAndAColumnWidthBelow32CountsAsInQuorlan) {
  const preview::PreviewOptions o = preview::ParsePreviewOptions({"part.inc", "-o", "p.HTML", "-WIDTH", "20"});
  EXPECT_EQ(o.format, preview::PictureFormat::Html);
  EXPECT_EQ(o.conversion.columnWidth, 20);
  EXPECT_EQ(preview::ParsePreviewOptions({"part.inc", "-o", "p.htm"}).format, preview::PictureFormat::Html);
  // quorlan's own start-up switches are taken and change nothing here.
  const preview::PreviewOptions withMap =
      preview::ParsePreviewOptions({"part.inc", "-LINEMAP", "-o", "p.html", "-NOSAVE"});
  EXPECT_EQ(withMap.inputPath, "part.inc");
  EXPECT_EQ(withMap.outputPath, "p.html");
}

}  // namespace

}  // namespace quorlan
