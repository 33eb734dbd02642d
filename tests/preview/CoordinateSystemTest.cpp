// MCS/, CSYS/ and MSYS/ place the moves after them in the part's system: a
// part with two set-ups, converted by quorlan with and without -W, previews
// with both set-ups in their places; each statement's form is read as it is
// written; arcs and their axes turn with the system.

#include <gtest/gtest.h>

#include <numbers>

#include "app/LineMapFile.h"
#include "driver/RunConversion.h"
#include "tests/preview/PreviewTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

using testsupport::TempDir;
using testsupport::WriteFile;

// A 40 mm block, its top face at Z 0 and its front face at Y 0. Set-up 1
// pockets the top face; set-up 2 is the front face: its X is the part's X,
// its Y the part's Z and its Z the part's -Y (out of the face), its origin at
// the part's (0,0,-40). The same pocket in each set-up's own coordinates:
// down to -2 at (10,10), then (30,10) and (30,30), up to 5.
const char* const kTwoSetups =
    "header\n"
    "Text \"TWO SETUPS\"\n"
    "ToolChange tool=1 offset=1 toollength=75 units=1 spindle=8000 coolant=1 select=1\n"
    "CuttingFeed 500\n"
    "RapidPoint 10 10 5\nPlungePoint 10 10 -2\nFeedPoint 30 10 -2\nFeedPoint 30 30 -2\nRapidPoint 30 30 5\n"
    "CoordinateSystem r0=1,0,0 r1=0,0,1 r2=0,-1,0 t=0,0,-40\n"
    "RapidPoint 10 10 5\nPlungePoint 10 10 -2\nFeedPoint 30 10 -2\nFeedPoint 30 30 -2\nRapidPoint 30 30 5\n";

void ExpectBox(const preview::Box3& box, Vector3 min, Vector3 max, const std::string& name) {
  EXPECT_NEAR(box.min.x, min.x, 1e-4) << name;
  EXPECT_NEAR(box.min.y, min.y, 1e-4) << name;
  EXPECT_NEAR(box.min.z, min.z, 1e-4) << name;
  EXPECT_NEAR(box.max.x, max.x, 1e-4) << name;
  EXPECT_NEAR(box.max.y, max.y, 1e-4) << name;
  EXPECT_NEAR(box.max.z, max.z, 1e-4) << name;
}

TEST(CoordinateSystems, TwoSetupsAreInTheirPlacesWithAndWithoutDashW) {
  TempDir dir;
  WriteFile(dir / "two.inc", incasm::Assemble(kTwoSetups));
  // Set-up 2's points (x, y, z) lie at the part's (x, -z, y - 40): the pocket
  // at Y -5 to 2 and Z -30 to -10, beside the top pocket at Y 10 to 30, Z -2 to 5.
  const struct {
    const char* switches;
    const char* legend;
  } cases[] = {{"", "systems MCS/ 1 applied"}, {"-W", "systems MCS/ 1 not applied"}, {"-W -M", "not applied"}};
  for (const auto& c : cases) {
    preview::PreviewRequest request;
    request.inputPath = (dir / "two.inc").string();
    request.conversion = testsupport::SettingsFromArgs(c.switches);
    const previewtest::SvgPreview drawn = previewtest::DrawSvg(request);
    ASSERT_TRUE(drawn.summary.firstPass.converted) << drawn.summary.firstPass.messages;
    ExpectBox(drawn.summary.stats.extents(), {10, -5, -30}, {30, 30, 5}, c.switches);
    EXPECT_EQ(drawn.summary.stats.counts().total(), 10u) << c.switches;
    EXPECT_NEAR(drawn.summary.stats.feedLength(), 2 * (7 + 20 + 20), 1e-4) << c.switches;
    EXPECT_TRUE(previewtest::HasText(previewtest::ParseSvg(drawn.text), c.legend)) << c.switches;
  }
}

TEST(CoordinateSystems, AnAptFileKnowsItWasWrittenWithDashWFromTheLineMapBesideIt) {
  TempDir dir;
  WriteFile(dir / "two.inc", incasm::Assemble(kTwoSetups));
  const struct {
    const char* switches;
    bool map;
    const char* legend;
    preview::Box3 box;
  } cases[] = {
      {"-W", true, "from the line map beside the file: written with -W", {{10, -5, -30}, {30, 30, 5}}},
      {"", true, "from the line map beside the file: written without -W", {{10, -5, -30}, {30, 30, 5}}},
      // Without the map the -W file's second set-up is placed twice: quorlan
      // has placed it and writes the inverse system as MCS/ (-W), which puts
      // it back on top of the first.
      {"-W", false, "the moves after each are written in it", {{10, 10, -2}, {30, 30, 5}}},
  };
  for (const auto& c : cases) {
    context::ConversionSettings settings = testsupport::SettingsFromArgs(c.switches);
    settings.inputPath = (dir / "two.inc").string();
    settings.outputPath = (dir / "two.apt").string();
    std::filesystem::remove(dir / "two.apt.linemap");
    context::CollectingObserver observer;
    if (c.map) {
      app::LineMapWriter map(observer, settings);
      ASSERT_EQ(driver::RunConversion(settings, map), 0) << observer.messages;
      ASSERT_EQ(map.Finish(true), "");
    } else {
      ASSERT_EQ(driver::RunConversion(settings, observer), 0) << observer.messages;
    }
    preview::PreviewRequest request;
    request.inputPath = settings.outputPath;
    const previewtest::SvgPreview drawn = previewtest::DrawSvg(request);
    ExpectBox(drawn.summary.stats.extents(), c.box.min, c.box.max, c.legend);
    EXPECT_TRUE(previewtest::HasText(previewtest::ParseSvg(drawn.text), c.legend)) << c.switches;
  }
}

TEST(CoordinateSystems, IgnoredOnRequestTheSetupsLieOnTopOfEachOther) {
  TempDir dir;
  WriteFile(dir / "two.inc", incasm::Assemble(kTwoSetups));
  preview::PreviewRequest request;
  request.inputPath = (dir / "two.inc").string();
  request.conversion = testsupport::SettingsFromArgs("");
  request.systems = preview::SystemsRule::Ignore;
  const previewtest::SvgPreview drawn = previewtest::DrawSvg(request);
  ExpectBox(drawn.summary.stats.extents(), {10, 10, -2}, {30, 30, 5}, "ignored");
  EXPECT_TRUE(previewtest::HasText(previewtest::ParseSvg(drawn.text), "as asked (--systems)"));
}

TEST(CoordinateSystems, EachFormPlacesAPointAsWritten) {
  // Each system: a quarter turn about Z, its origin at (10,20,0). Local
  // (1,0,0) lies at (10,21,0), local (0,2,0) at (8,20,0).
  const struct {
    const char* name;
    const char* statement;
  } cases[] = {
      {"MCS/ axes then origin", "MCS/0,1,0,$\n-1,0,0,$\n0,0,1,$\n10,20,0"},
      {"CSYS/ a 3x4 matrix by rows", "CSYS/0,-1,0,10,1,0,0,20,0,0,1,0"},
      {"MSYS/ origin, X axis, Y axis", "MSYS/10,20,0,0,1,0,-1,0,0"},
  };
  for (const auto& c : cases) {
    const preview::ToolpathStatistics stats =
        previewtest::StatisticsOf(std::string(c.statement) + "\nGOTO/1,0,0\nGOTO/0,2,0\n");
    ExpectBox(stats.extents(), {8, 20, 0}, {10, 21, 0}, c.name);
    EXPECT_NEAR(stats.feedLength(), std::hypot(2.0, 1.0), 1e-12) << c.name;
    ASSERT_EQ(stats.systems().size(), 1u) << c.name;
    EXPECT_EQ(stats.movedSystems(), 1u) << c.name;
  }
}

TEST(CoordinateSystems, ANewSystemReplacesTheLastAndAWordEndsIt) {
  const preview::ToolpathStatistics stats = previewtest::StatisticsOf(
      "CSYS/1,0,0,100,0,1,0,0,0,0,1,0\nGOTO/0,0,0\n"  // at (100,0,0)
      "MCS/1,0,0,0,1,0,0,0,1,0,50,0\nGOTO/0,0,0\n"    // at (0,50,0), not (100,50,0)
      "CSYS/NOMORE\nGOTO/0,0,-7\n");                  // the part's own system again
  ExpectBox(stats.extents(), {0, 0, -7}, {100, 50, 0}, "three systems");
  EXPECT_EQ(stats.movedSystems(), 2u);
}

TEST(CoordinateSystems, ArcsTurnWithTheSystem) {
  // Turned half over about X: local +Z is the part's -Z. A quarter counter-
  // clockwise about local +Z from (10,0) to (0,10) is a quarter clockwise
  // seen from the part's top, from (10,0) to (0,-10).
  const preview::ToolpathStatistics stats =
      previewtest::StatisticsOf("MCS/1,0,0,0,-1,0,0,0,-1,0,0,0\nGOTO/10,0,0\nCIRCLE/0,0,0,0,0,1,10\nGOTO/0,10,0\n");
  ExpectBox(stats.extents(), {0, -10, 0}, {10, 0, 0}, "quarter");
  EXPECT_NEAR(stats.feedLength(), 10 * std::numbers::pi / 2, 1e-9);
}

TEST(CoordinateSystems, UnreadableSystemsKeepTheLastAndAreNamed) {
  const preview::ToolpathStatistics stats = previewtest::StatisticsOf("MCS/1,0,0\nCSYS/1,2,3\nMSYS/1\nGOTO/1,2,3\n");
  ExpectBox(stats.extents(), {1, 2, 3}, {1, 2, 3}, "part system");
  std::vector<std::string> words;
  for (const auto& w : stats.passedOver()) words.push_back(w.word);
  EXPECT_EQ(words, (std::vector<std::string>{"MCS (UNREADABLE)", "CSYS (UNREADABLE)", "MSYS (UNREADABLE)"}));
}

}  // namespace

}  // namespace quorlan
