// The preview's command line: its own long switches, and everything else as
// quorlan reads it.

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"
#include "tools/preview/PreviewOptions.h"

namespace quorlan {

namespace {

using preview::ParsePreviewOptions;
using preview::PictureFormat;
using preview::PreviewOptions;
using preview::UsageError;

// Lets a test write its command line as one string. The program name is left out, so the first
// word is already an argument.
std::vector<std::string> Words(const std::string& line) { return incasm::SplitWords(line); }

TEST(PreviewOptions, InputOutputAndOwnSwitches) {
  const PreviewOptions o =
      ParsePreviewOptions(Words("part.apt -o out.SVG --size 800x600 --rapid-rate 25000 --axis-every 7"));
  EXPECT_EQ(o.inputPath, "part.apt");
  EXPECT_EQ(o.outputPath, "out.SVG");
  // The ending picks the format whatever its case, while outputPath keeps the capitals as typed.
  EXPECT_EQ(o.format, PictureFormat::Svg);
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_EQ(o.rapidMmPerMinute, 25000);
  EXPECT_EQ(o.axisEvery, 7u);
  // The input path is stored twice, and the copy inside the conversion settings must agree with
  // the preview's own.
  EXPECT_EQ(o.conversion.inputPath, "part.apt");
}

TEST(PreviewOptions, QuorlanSwitchesAndTheirValuesGoToTheConversion) {
  // -F, -PRECISION and -WIDTH each use up the word after them. The capital -O names the picture
  // just as -o does.
  const PreviewOptions o = ParsePreviewOptions(Words("-F 10 -W /5 -PRECISION 4 part.inc -O pic.png -WIDTH 60"));
  EXPECT_EQ(o.inputPath, "part.inc");  // not "10" or "4": those are values
  EXPECT_EQ(o.format, PictureFormat::Png);
  EXPECT_EQ(o.conversion.feedAngleLimit, 10);
  EXPECT_TRUE(o.conversion.worldCoordinates);
  EXPECT_TRUE(o.conversion.toolAxisVectors);
  EXPECT_EQ(o.conversion.precision, 4);
  EXPECT_EQ(o.conversion.columnWidth, 60);
}

TEST(PreviewOptions, InputByDashIAndTheDefaultColumnWidth) {
  // Both paths begin with a slash, yet after -I and -o they must be taken as values.
  const PreviewOptions o = ParsePreviewOptions(Words("-I /data/part.inc -o /tmp/p.svg"));
  EXPECT_EQ(o.inputPath, "/data/part.inc");
  EXPECT_EQ(o.outputPath, "/tmp/p.svg");
  EXPECT_EQ(o.conversion.columnWidth, 120);  // as quorlan's start-up without remembered values
  // Without --size the picture gets this default size.
  EXPECT_EQ(o.width, 1620);
  EXPECT_EQ(o.height, 1200);
}

TEST(PreviewOptions, ArcsAndSystems) {
  // The value CW is accepted in capitals as well.
  const PreviewOptions o = ParsePreviewOptions(Words("part.cls -o out.svg --arcs CW --systems ignore"));
  EXPECT_EQ(o.arcs, preview::ArcConvention::Clockwise);
  EXPECT_EQ(o.systems, preview::SystemsRule::Ignore);
  const PreviewOptions defaults = ParsePreviewOptions(Words("part.cls -o out.svg"));
  // An empty optional means that the command line made no choice, which differs from choosing a
  // particular convention or rule.
  EXPECT_FALSE(defaults.arcs.has_value());
  EXPECT_FALSE(defaults.systems.has_value());
  // The last --arcs wins, and auto clears the earlier ccw, leaving the same empty value as no
  // switch at all.
  const PreviewOptions back = ParsePreviewOptions(Words("part.cls -o out.svg --arcs ccw --arcs auto --systems apply"));
  EXPECT_FALSE(back.arcs.has_value());
  EXPECT_EQ(back.systems, preview::SystemsRule::Apply);
}

// Help must be accepted although input and picture are missing, which would otherwise be a usage
// error.
TEST(PreviewOptions, HelpNeedsNothingElse) { EXPECT_TRUE(ParsePreviewOptions(Words("--help")).help); }

TEST(PreviewOptions, UsageErrors) {
  // Each row pairs a command line with the whole message it must produce, so rewording a message
  // means changing its row. The "-3" row also shows that a word with a leading dash can still be
  // read as a value.
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"-o out.svg", "No input file."},
      {"part.apt", "No picture file: give -o OUT.svg or -o OUT.png."},
      {"part.apt -o out.pdf", "The picture's name must end in .svg, .png or .html: \"out.pdf\"."},
      {"a.apt b.apt -o out.svg", "More than one input file: \"a.apt\", \"b.apt\"."},
      {"a.apt -I b.apt -o out.svg", "Two input files: \"a.apt\" and -I \"b.apt\"."},
      {"a.apt -o out.svg --size 800", "--size takes WIDTHxHEIGHT in pixels, for example 1620x1200, not \"800\"."},
      {"a.apt -o out.svg --size 100x100", "--size must be from 400x300 to 8000x8000."},
      {"a.apt -o out.svg --rapid-rate 0", "--rapid-rate takes a rate above 0 in mm/min, not \"0\"."},
      {"a.apt -o out.svg --axis-every -3", "--axis-every takes a whole number from 1, not \"-3\"."},
      {"a.apt -o out.svg --axis-every", "--axis-every needs a value."},
      {"a.apt -o out.svg --arcs left", "--arcs takes auto, ccw or cw, not \"left\"."},
      {"a.apt -o out.svg --systems world", "--systems takes auto, apply or ignore, not \"world\"."},
  };
  for (const auto& c : cases) {
    // ADD_FAILURE does not end the test, so the remaining rows still run after a line that was
    // wrongly accepted. An exception of a type other than UsageError is not caught here and would
    // skip them.
    try {
      ParsePreviewOptions(Words(c.line));
      ADD_FAILURE() << c.line << ": no error";
    } catch (const UsageError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.line;
    }
  }
}

}  // namespace

}  // namespace quorlan
