// The bundled example part, assembled into an INC file: its preview counts
// the moves that the APT which quorlan writes for it holds, and the preview of
// the INC file is the preview of that APT file.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/preview/PreviewTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

/// Counts the GOTOs of APT text by kind the plain way, line by line, as a
/// person would with a text editor: after RAPID, after CIRCLE/, between
/// CYCLE/ and CYCLE/OFF (with a hole under each when the CYCLE/ has a FEDTO
/// depth), and those with six numbers.
preview::MoveCounts CountByHand(const std::string& apt) {
  preview::MoveCounts counts;
  std::istringstream lines(apt);
  std::string line;
  bool rapid = false, circle = false, cycle = false, depth = false;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    EXPECT_TRUE(line.empty() || line.back() != '$') << "the example has no continuation lines";
    if (line == "RAPID") rapid = true;
    if (line.rfind("CIRCLE/", 0) == 0) circle = true;
    if (line.rfind("CYCLE/", 0) == 0) {
      cycle = line != "CYCLE/OFF";
      depth = line.find(",FEDTO,") != std::string::npos;
    }
    if (line.rfind("GOTO/", 0) != 0) continue;
    if (std::count(line.begin(), line.end(), ',') == 5) ++counts.toolAxis;
    if (circle)
      ++counts.arc;
    else if (rapid)
      ++counts.rapid;
    else if (cycle)
      ++counts.cyclePoints, counts.holes += depth ? 1 : 0;
    else
      ++counts.feed;
    rapid = circle = false;
  }
  return counts;
}

class ExamplePart : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string source = ReadFile(testsupport::SourceDir() / "examples/part.incasm");
    WriteFile(dir_ / "part.inc", incasm::Assemble(source));
    const testsupport::ConversionOutcome converted = testsupport::ConvertFixture(source);
    ASSERT_EQ(converted.result, 0) << converted.messages;
    apt_ = converted.apt;
    WriteFile(dir_ / "part.apt", apt_);
  }

  previewtest::SvgPreview Draw(const std::string& name) const {
    preview::PreviewRequest request;
    request.inputPath = (dir_ / name).string();
    request.conversion = testsupport::SettingsFromArgs("");
    return previewtest::DrawSvg(request);
  }

  TempDir dir_;
  std::string apt_;
};

TEST_F(ExamplePart, CountsAreThoseOfTheAptQuorlanWrites) {
  const previewtest::SvgPreview inc = Draw("part.inc");
  EXPECT_TRUE(inc.summary.firstPass.converted) << inc.summary.firstPass.messages;
  const preview::MoveCounts counts = inc.summary.stats.counts();
  EXPECT_EQ(counts, CountByHand(apt_));
  // And as the example describes itself: pocket, four holes, 5-axis chamfer.
  EXPECT_EQ(counts.arc, 4u);
  EXPECT_EQ(counts.cyclePoints, 4u);
  EXPECT_EQ(counts.holes, 4u);
  EXPECT_EQ(counts.toolAxis, 6u);
  EXPECT_EQ(counts.rapid, 5u);
  EXPECT_EQ(counts.feed, 9u);

  const preview::Box3& box = inc.summary.stats.extents();
  EXPECT_DOUBLE_EQ(box.min.x, 0);
  EXPECT_DOUBLE_EQ(box.max.x, 91);
  EXPECT_DOUBLE_EQ(box.min.y, -5);
  EXPECT_DOUBLE_EQ(box.max.y, 70);
  EXPECT_DOUBLE_EQ(box.min.z, -12);  // the holes: CyclePoint ... depth=-12
  EXPECT_DOUBLE_EQ(box.max.z, 25);
  std::vector<int> tools;
  for (const preview::ToolUse& tool : inc.summary.stats.tools()) tools.push_back(tool.number);
  EXPECT_EQ(tools, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(inc.summary.stats.partName(), "BRACKET 12");
}

TEST_F(ExamplePart, IncPreviewIsThePreviewOfItsAptConversion) {
  const previewtest::SvgPreview inc = Draw("part.inc");
  const previewtest::SvgPreview apt = Draw("part.apt");
  // The legend differs in the file's name and in why the arcs are read as
  // they are: quorlan's own, or from the APT file's four arcs, each tangent to
  // the feed before it when read counter-clockwise.
  std::string incText = inc.text;
  for (const auto& [incLine, aptLine] : {std::pair<std::string, std::string>{"part.inc (INC, converted)", "part.apt"},
                                         {"  quorlan's own output", "  4 of 4 arcs tangent (clockwise: 0)"}}) {
    const std::size_t at = incText.find(">" + incLine + "<");
    ASSERT_NE(at, std::string::npos) << incLine;
    incText.replace(at + 1, incLine.size(), aptLine);
  }
  EXPECT_TRUE(incText == apt.text);
  EXPECT_EQ(inc.summary.stats.counts(), apt.summary.stats.counts());
  EXPECT_EQ(inc.summary.stats.feedLength(), apt.summary.stats.feedLength());
  EXPECT_EQ(inc.summary.stats.rapidLength(), apt.summary.stats.rapidLength());
}

TEST_F(ExamplePart, ConversionSwitchesReachTheConversion) {
  // -5 gives every move a tool axis; -WIDTH 40 breaks those long GOTO/ lines,
  // which the preview joins again.
  preview::PreviewRequest request;
  request.inputPath = (dir_ / "part.inc").string();
  request.conversion = testsupport::SettingsFromArgs("-5 -WIDTH 40");
  const preview::MoveCounts fiveAxis = previewtest::DrawSvg(request).summary.stats.counts();
  preview::MoveCounts expected = Draw("part.inc").summary.stats.counts();
  expected.toolAxis = expected.total() - expected.holes;  // a hole has no stroke of its own
  EXPECT_EQ(fiveAxis, expected);
}

TEST(IncPreview, ConversionThatStopsEarlyIsSaidInTheLegend) {
  TempDir dir;
  WriteFile(dir / "bad.inc", incasm::Assemble("header\n"
                                              "record Text text:\"BRACKET 12\"\n"
                                              "FeedPoint 1 2 3\n"
                                              "FeedPoint 4 5 6\n"
                                              "record FeedPoint f32:1 f32:2 f32:3 hex:0000\n"));
  preview::PreviewRequest request;
  request.inputPath = (dir / "bad.inc").string();
  request.conversion = testsupport::SettingsFromArgs("");
  const previewtest::SvgPreview drawn = previewtest::DrawSvg(request);
  EXPECT_FALSE(drawn.summary.firstPass.converted);
  EXPECT_EQ(drawn.summary.stats.counts().feed, 2u);
  const previewtest::ParsedSvg svg = previewtest::ParseSvg(drawn.text);
  EXPECT_TRUE(previewtest::HasText(svg, "conversion stopped: "));
}

}  // namespace

}  // namespace quorlan
