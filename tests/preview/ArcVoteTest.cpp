// The arc convention decided by the tangency vote: for every arc that follows
// a straight move, whether the move runs into it tangentially when the arc is
// read counter-clockwise about its given axis or when read clockwise. Files
// of three dialects written here (quorlan's 7-value CIRCLE/, a 6-value
// dialect with LOAD/TOOL whose axis is that of counter-clockwise motion, and
// an 11-value dialect with TOOL PATH/ whose axis is that of clockwise
// motion), one pocket each: the geometry decides, not the words.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>

#include "tests/preview/PageTestSupport.h"
#include "tests/preview/PreviewTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/preview/model/ArcVote.h"
#include "tools/preview/model/ToolpathInterpreter.h"
#include "tools/preview/read/AptLineJoiner.h"

namespace quorlan {

namespace {

using preview::ArcConvention;
using preview::ArcVote;
using preview::TangencyCount;
using testsupport::TempDir;
using testsupport::WriteFile;

constexpr double kPi = std::numbers::pi;

enum class Form { Quorlan, SixValues, ElevenValues };

/// A CIRCLE/ about (x, y, -3) of radius 10, its axis (0, 0, k) as the form
/// writes it for motion that turns counter-clockwise about (0, 0, ccwK).
std::string Circle(Form form, double x, double y, int ccwK) {
  const auto n = [](double v) { return std::to_string(static_cast<int>(v)); };
  const std::string centre = "CIRCLE/" + n(x) + "," + n(y) + ",-3,0,0,";
  switch (form) {
    case Form::Quorlan: return centre + n(ccwK) + ",10";
    case Form::SixValues: return centre + n(ccwK);
    case Form::ElevenValues: return centre + n(-ccwK) + ",10,0.01,0.5,10,0";  // the axis of clockwise motion
  }
  return {};
}

/// A pocket with four rounded corners, each arc tangent to the feed into it,
/// and an exit arc that turns the other way, down to Y 5 the short way.
std::string Pocket(Form form) {
  std::string apt = form == Form::ElevenValues ? "TOOL PATH/POCKET,TOOL,EM10\nLOAD/TOOL,1\n"
                    : form == Form::SixValues  ? "LOAD/TOOL,1\n"
                                               : "$$ ORVANTE INC to APT Translator $Revision: 184 $\nLOADTL/1\n";
  apt += "FEDRAT/MMPM,500\nGOTO/20,15,-3\nGOTO/70,15,-3\n" + Circle(form, 70, 25, 1) + "\nGOTO/80,25,-3\n";
  apt += "GOTO/80,45,-3\n" + Circle(form, 70, 45, 1) + "\nGOTO/70,55,-3\n";
  apt += "GOTO/20,55,-3\n" + Circle(form, 20, 45, 1) + "\nGOTO/10,45,-3\n";
  apt += "GOTO/10,25,-3\n" + Circle(form, 20, 25, 1) + "\nGOTO/20,15,-3\n";
  apt += "GOTO/30,15,-3\n" + Circle(form, 30, 5, -1) + "\nGOTO/40,5,-3\n";
  return apt;
}

// Each arc a quarter of radius 10 when read as written.
constexpr double kPocketFeed = 50 + 20 + 50 + 20 + 10 + 5 * (kPi / 2 * 10);

TangencyCount Vote(const std::string& apt) {
  ArcVote vote;
  preview::ToolpathInterpreter interpreter(vote);
  preview::AptLineJoiner joiner(interpreter);
  joiner.Feed(apt.data(), apt.size());
  joiner.Finish();
  return vote.file();
}

previewtest::SvgPreview Preview(const std::string& apt, std::optional<ArcConvention> arcs = std::nullopt) {
  TempDir dir;
  WriteFile(dir / "part.cls", apt);
  preview::PreviewRequest request;
  request.inputPath = (dir / "part.cls").string();
  request.arcs = arcs;
  return previewtest::DrawSvg(request);
}

TEST(ArcVote, EachDialectsPocketIsReadAsItsGeometrySays) {
  const struct {
    Form form;
    ArcConvention reading;
    const char* evidence;
  } cases[] = {
      {Form::Quorlan, ArcConvention::CounterClockwise, "5 of 5 arcs tangent (clockwise: 0)"},
      // LOAD/TOOL alone used to mean clockwise; this dialect's arcs say otherwise.
      {Form::SixValues, ArcConvention::CounterClockwise, "5 of 5 arcs tangent (clockwise: 0)"},
      {Form::ElevenValues, ArcConvention::Clockwise, "5 of 5 arcs tangent (counter-clockwise: 0)"},
  };
  for (const auto& c : cases) {
    const std::string apt = Pocket(c.form);
    const previewtest::SvgPreview drawn = Preview(apt);
    EXPECT_EQ(drawn.summary.facts.arcs.convention, c.reading) << apt;
    EXPECT_EQ(drawn.summary.facts.arcs.reason, c.evidence) << apt;
    EXPECT_TRUE(drawn.summary.facts.arcs.tieBreak.empty());
    // The extents and lengths of that reading: the exit arc reaches down to
    // Y 5 the short way, not to Y -5 round the long way.
    const preview::ToolpathStatistics& stats = drawn.summary.stats;
    EXPECT_NEAR(stats.feedLength(), kPocketFeed, 1e-9) << apt;
    EXPECT_NEAR(stats.extents().min.y, 5, 1e-9) << apt;
    EXPECT_NEAR(stats.extents().max.x, 80, 1e-9) << apt;
    EXPECT_EQ(stats.extents().min.x, Preview(apt, c.reading).summary.stats.extents().min.x);
    // Read the other way every arc goes round the long way.
    const ArcConvention other =
        c.reading == ArcConvention::Clockwise ? ArcConvention::CounterClockwise : ArcConvention::Clockwise;
    const preview::ToolpathStatistics wrong = Preview(apt, other).summary.stats;
    EXPECT_NEAR(wrong.feedLength(), kPocketFeed + 5 * kPi * 10, 1e-9) << apt;
    EXPECT_NEAR(wrong.extents().min.y, -5, 1e-9) << apt;
  }
}

TEST(ArcVote, WhatCountsAsAnArcAfterAStraightMove) {
  const struct {
    const char* name;
    std::string apt;
    TangencyCount count;
  } cases[] = {
      {"after a feed, tangent counter-clockwise",
       "GOTO/0,0,0\nGOTO/10,0,0\nCIRCLE/10,10,0,0,0,1,10\nGOTO/20,10,0\n",
       {1, 1, 0}},
      {"after a rapid, tangent clockwise",
       "GOTO/0,0,0\nRAPID\nGOTO/10,0,0\nCIRCLE/10,-10,0,0,0,1,10\nGOTO/20,-10,0\n",
       {1, 0, 1}},
      {"a lead-in at right angles is tangent neither way",
       "GOTO/10,-5,0\nGOTO/10,0,0\nCIRCLE/10,10,0,0,0,1,10\nGOTO/20,10,0\n",
       {1, 0, 0}},
      {"within three degrees it is tangent",
       "GOTO/0,-0.5,0\nGOTO/10,0,0\nCIRCLE/10,10,0,0,0,1,10\nGOTO/20,10,0\n",
       {1, 1, 0}},
      {"four degrees off it is not", "GOTO/0,-0.7,0\nGOTO/10,0,0\nCIRCLE/10,10,0,0,0,1,10\nGOTO/20,10,0\n", {1, 0, 0}},
      // A helix: the way in climbs, its part in the arc's plane decides.
      {"a climbing way into a helix", "GOTO/0,0,-2\nGOTO/10,0,0\nCIRCLE/10,10,0,0,0,1,10\nGOTO/20,10,2\n", {1, 1, 0}},
      {"a plunge along the arc's axis tells nothing",
       "GOTO/10,0,5\nGOTO/10,0,0\nCIRCLE/10,10,0,0,0,1,10\nGOTO/20,10,0\n",
       {0, 0, 0}},
      {"an arc after an arc tells nothing",
       "GOTO/0,0,0\nGOTO/10,0,0\nCIRCLE/10,10,0,0,0,1,10\nGOTO/20,10,0\nCIRCLE/30,10,0,0,0,1,10\nGOTO/30,20,0\n",
       {1, 1, 0}},
      {"nor the first move of a file", "CIRCLE/10,10,0,0,0,1,10\nGOTO/20,10,0\n", {0, 0, 0}},
      // Through a coordinate system the geometry is the same.
      {"in a system of its own",
       "MCS/0,1,0,-1,0,0,0,0,1,5,5,0\nGOTO/0,0,0\nGOTO/10,0,0\nCIRCLE/10,10,0,0,0,1,10\n"
       "GOTO/20,10,0\n",
       {1, 1, 0}},
  };
  for (const auto& c : cases) {
    const TangencyCount count = Vote(c.apt);
    EXPECT_EQ(count.checked, c.count.checked) << c.name;
    EXPECT_EQ(count.counterClockwise, c.count.counterClockwise) << c.name;
    EXPECT_EQ(count.clockwise, c.count.clockwise) << c.name;
  }
}

TEST(ArcVote, AClearMajorityDecides) {
  const struct {
    TangencyCount count;
    std::optional<ArcConvention> majority;
  } cases[] = {
      {{99, 96, 3}, ArcConvention::CounterClockwise},  // the issue's figures
      {{264, 5, 259}, ArcConvention::Clockwise},
      {{3, 3, 0}, ArcConvention::CounterClockwise},
      {{2, 2, 0}, std::nullopt},  // too few
      {{9, 6, 3}, std::nullopt},  // not three to one
      {{12, 9, 3}, ArcConvention::CounterClockwise},
      {{0, 0, 0}, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ArcVote::Majority(c.count), c.majority) << c.count.counterClockwise << " to " << c.count.clockwise;
}

TEST(ArcVote, WithoutAClearMajorityTheWordsDecide) {
  // One arc each way: a tie, which TOOL PATH/ breaks for clockwise.
  const std::string apt =
      "TOOL PATH/MIXED\nGOTO/0,0,0\nGOTO/10,0,0\nCIRCLE/10,10,0,0,0,1,10\nGOTO/20,10,0\n"
      "GOTO/20,20,0\nCIRCLE/30,20,0,0,0,1,10\nGOTO/30,30,0\n";
  const preview::LegendFacts facts = Preview(apt).summary.facts;
  EXPECT_EQ(facts.arcs.convention, ArcConvention::Clockwise);
  EXPECT_EQ(facts.arcs.reason, "unclear: 1 to 1 of 2 arcs tangent");
  EXPECT_EQ(facts.arcs.tieBreak, "TOOL PATH/ (line 1)");
  EXPECT_EQ(facts.arcs.Evidence(), "clockwise: unclear: 1 to 1 of 2 arcs tangent; from TOOL PATH/ (line 1)");
}

/// Named tool paths, each the pocket in a form; each begins at the pocket's
/// start, from where the last one ended, (40,5) to (20,15).
std::string Paths(std::initializer_list<Form> forms) {
  std::string apt;
  int n = 0;
  for (Form form : forms) {
    const std::string pocket = Pocket(form);
    apt += "TOOL PATH/PATH" + std::to_string(++n) + "\n" + pocket.substr(pocket.find("FEDRAT"));
  }
  return apt;
}

TEST(ArcVote, EachNamedToolPathReadsAsItsOwnArcsSayWhenTheyDisagreeWithTheFile) {
  const double link = std::hypot(20.0, 10.0);
  {
    // Three paths of counter-clockwise arcs, one clockwise: the file's
    // majority is clear, the second path reads otherwise.
    const std::string apt = Paths({Form::Quorlan, Form::ElevenValues, Form::SixValues, Form::Quorlan});
    const previewtest::SvgPreview drawn = Preview(apt);
    const preview::LegendFacts& facts = drawn.summary.facts;
    EXPECT_EQ(facts.arcs.convention, ArcConvention::CounterClockwise);
    EXPECT_EQ(facts.arcs.reason, "15 of 20 arcs tangent (clockwise: 5)");
    ASSERT_EQ(facts.arcPaths.size(), 1u);
    EXPECT_EQ(facts.arcPaths[0].operation, 2u);
    EXPECT_EQ(facts.arcPaths[0].convention, ArcConvention::Clockwise);
    EXPECT_EQ(facts.arcPaths[0].reason, "5 of 5 arcs tangent (counter-clockwise: 0)");
    // Every path's arcs the short way round.
    EXPECT_NEAR(drawn.summary.stats.feedLength(), 4 * kPocketFeed + 3 * link, 1e-9);
    EXPECT_TRUE(previewtest::HasText(previewtest::ParseSvg(drawn.text),
                                     "tool path 2 clockwise: 5 of 5 arcs tangent (counter-clockwise: 0)"));
    // The page says the same.
    TempDir dir;
    WriteFile(dir / "paths.cls", apt);
    const std::string meta = preview::PageElement(pagetest::PageOf((dir / "paths.cls").string()), "q-meta");
    EXPECT_NE(
        meta.find(R"x("arcs":{"reading":"counter-clockwise","evidence":"counter-clockwise: 15 of 20 arcs tangent )x"
                  R"x((clockwise: 5)","forced":false,"byPath":[{"operation":2,"reading":"clockwise",)x"
                  R"x("evidence":"clockwise: 5 of 5 arcs tangent (counter-clockwise: 0)"}]})x"),
        std::string::npos)
        << meta;
  }
  {
    // Two to one is no clear majority: TOOL PATH/ makes the file clockwise,
    // and the two paths whose arcs say otherwise read counter-clockwise.
    const previewtest::SvgPreview drawn = Preview(Paths({Form::Quorlan, Form::ElevenValues, Form::SixValues}));
    const preview::LegendFacts& facts = drawn.summary.facts;
    EXPECT_EQ(facts.arcs.convention, ArcConvention::Clockwise);
    EXPECT_EQ(facts.arcs.reason, "unclear: 10 to 5 of 15 arcs tangent");
    EXPECT_EQ(facts.arcs.tieBreak, "TOOL PATH/ (line 1)");
    ASSERT_EQ(facts.arcPaths.size(), 2u);
    EXPECT_EQ(facts.arcPaths[0].operation, 1u);
    EXPECT_EQ(facts.arcPaths[1].operation, 3u);
    EXPECT_NEAR(drawn.summary.stats.feedLength(), 3 * kPocketFeed + 2 * link, 1e-9);
  }
}

}  // namespace

}  // namespace quorlan
