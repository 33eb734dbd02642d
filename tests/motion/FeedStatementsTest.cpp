/*
 * Runs the feed and rapid writers on prepared modal state and compares both the text they write
 * and the state they leave behind. The writer tests set a fixture's settings and state, call the
 * writers in order and match the collected output as CR LF lines. Order matters within a test: the
 * feed and rapid mode left by one call decide whether the next writes anything. The unit text
 * tests need only the modal state, which is checked for range before a text is chosen.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/motion/MotionFixture.h"
#include "tests/support/TestSupport.h"
#include "writers/motion/FeedStatements.h"

namespace quorlan {

namespace {

using motiontest::WriterFixture;
using testsupport::CrLf;

TEST(FeedUnitText, CombinesUnitsAndMode) {
  struct Case {
    int units, mode;
    const char* text;
  };
  for (const Case& c : {Case{0, 0, "IPM"}, Case{0, 1, "IPR"}, Case{1, 0, "MMPM"}, Case{1, 1, "MMPR"}}) {
    context::SharedModalState state;
    state.units = c.units;
    state.feedRateMode = c.mode;
    EXPECT_EQ(writers::FeedUnitText(state), c.text);
  }
}

TEST(FeedUnitText, OutOfRangeValuesAreErrorsUnitsFirst) {
  struct Case {
    int units, mode;
    const char* message;
  };
  // The case {2, 5} has both values out of range and expects the units message, which fixes the
  // order of the two checks.
  for (const Case& c : {Case{2, 0, "Invalid units"}, Case{-1, 0, "Invalid units"}, Case{2, 5, "Invalid units"},
                        Case{0, 2, "Invalid feed rate mode"}, Case{1, -1, "Invalid feed rate mode"}}) {
    context::SharedModalState state;
    state.units = c.units;
    state.feedRateMode = c.mode;
    try {
      writers::FeedUnitText(state);
      ADD_FAILURE() << c.message;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(WriteMoveFeed, FedratOnlyOnChangeAlwaysSixDecimals) {
  WriterFixture f;
  // A precision of 2 would give 10.12 for the second feed, but the expected 10.123457 shows that
  // FEDRAT does not use this setting.
  f.settings.precision = 2;
  f.state.units = 1;
  f.state.feedRateMode = 1;
  f.state.cuttingFeed = 0.15f;
  writers::WriteMoveFeed(f.out, f.context, context::FeedKind::Cutting);
  // The feed now equals the one last written, so this call adds nothing. The Keep call after it
  // adds nothing either.
  writers::WriteMoveFeed(f.out, f.context, context::FeedKind::Cutting);
  writers::WriteMoveFeed(f.out, f.context, context::FeedKind::Keep);
  f.state.cuttingFeed = 10.1234567f;
  writers::WriteMoveFeed(f.out, f.context, context::FeedKind::Cutting);
  EXPECT_EQ(f.Output(), CrLf({"FEDRAT/MMPR,0.15", "FEDRAT/MMPR,10.123457"}));
  EXPECT_EQ(f.state.currentFeed, 10.1234567f);
}

TEST(WriteMoveFeed, RapidWritesRapidUnlessTheRapdFormatIsOn) {
  for (bool rapidFormat : {false, true}) {
    for (bool feedAfterRapid : {false, true}) {
      WriterFixture f;
      f.settings.rapidFormat = rapidFormat;
      f.settings.feedAfterRapid = feedAfterRapid;
      f.state.currentFeed = 2.0f;
      writers::WriteMoveFeed(f.out, f.context, context::FeedKind::Rapid);
      EXPECT_EQ(f.Output(), rapidFormat ? "" : CrLf({"RAPID"}));
      // With feedAfterRapid on, the remembered feed becomes -1. A cutting feed of 2 after the
      // rapid then differs from it and is written again, where otherwise it would be taken as
      // still in force.
      EXPECT_EQ(f.state.currentFeed, feedAfterRapid ? -1.0f : 2.0f);
    }
  }
}

TEST(WriteMoveFeed, FeedEqualToTheWrittenOneIsNotBuilt) {
  WriterFixture f;
  f.state.cuttingFeed = -1.0f;  // as a CuttingFeed of -1 right after a tool change
  f.state.units = 7;            // never looked at: no statement is built
  // This relies on the fixture starting with a current feed of -1. Had the unit text been asked
  // for, units of 7 would have thrown "Invalid units".
  writers::WriteMoveFeed(f.out, f.context, context::FeedKind::Cutting);
  EXPECT_EQ(f.Output(), "");
}

TEST(SwitchRapidMode, WritesOnChangeOnlyWithTheRapdFormat) {
  WriterFixture f;
  // With the format off the call writes nothing and also leaves the mode at NotWritten. That is
  // why the first Feed below still counts as a change and gives RAPD0/.
  writers::SwitchRapidMode(f.out, f.context, context::RapidMode::Rapid);
  EXPECT_EQ(f.state.rapidMode, context::RapidMode::NotWritten);
  f.settings.rapidFormat = true;
  writers::SwitchRapidMode(f.out, f.context, context::RapidMode::Feed);
  writers::SwitchRapidMode(f.out, f.context, context::RapidMode::Feed);
  writers::SwitchRapidMode(f.out, f.context, context::RapidMode::Rapid);
  EXPECT_EQ(f.Output(), CrLf({"RAPD0/", "RAPD1/"}));
  EXPECT_EQ(f.state.rapidMode, context::RapidMode::Rapid);
}

TEST(SetFeeds, WrittenAtThePrecisionExceptUnderHoleMaking) {
  WriterFixture f;
  f.settings.precision = 2;
  writers::WriteSetFeed(f.out, f.context, 10.1234567f);
  writers::WriteSetPlunge(f.out, f.context, -1.0f);
  // 100.125 is exact in binary and lies midway between two results. The expected 100.12 shows that
  // the tie goes to the even digit.
  writers::WriteSetHighFeed(f.out, f.context, 100.125);
  // Under each of these operation types all three writers stay silent, so the twelve calls add
  // nothing to the three lines above.
  for (int holeMaking : {8, 15, 20, 25}) {
    f.state.operationType = holeMaking;
    writers::WriteSetFeed(f.out, f.context, 1.0f);
    writers::WriteSetPlunge(f.out, f.context, 1.0f);
    writers::WriteSetHighFeed(f.out, f.context, 1.0);
  }
  EXPECT_EQ(f.Output(), CrLf({"SET/FEED,IPM,10.12", "SET/PLUNGE,IPM,-1", "SET/HFEED,IPM,100.12"}));
}

}  // namespace

}  // namespace quorlan
