/*
 * Feeds single records to the handlers that the driver looks up by type, and checks the APT text
 * together with the state kept for later records. A test packs the payload as bytes, Handle calls
 * the handler, and the handler works on a Run that ties together settings, modal state, output and
 * loop data. Records sent to one fixture build on each other, so their order within a test
 * matters. The last test goes through a whole conversion instead, to see how a record of the wrong
 * length ends it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "driver/RecordDispatch.h"
#include "inc/MotionRecords.h"
#include "inc/RecordTypes.h"
#include "tests/motion/MotionFixture.h"
#include "tests/support/TestSupport.h"

namespace quorlan {

namespace {

using motiontest::Cutter;
using motiontest::WriterFixture;
using testsupport::ConvertFixture;
using testsupport::CrLf;
using testsupport::Opening;

// The run is built from the reader and the observer, and members are initialised in the order they
// are declared, so it has to stay below them.
struct HandlerFixture : WriterFixture {
  inc::IncReader reader{inc::Bytes{}};
  context::CollectingObserver observer;
  driver::Run run{settings, state, out, reader, observer};

  // A failed ASSERT leaves only this function, not the test that called it, so the checks after
  // the call still run.
  void Handle(std::uint8_t type, const std::vector<std::uint8_t>& payload = {}) {
    driver::RecordHandler handler = driver::RecordHandlers().Get(type);
    ASSERT_NE(handler, nullptr) << static_cast<int>(type);
    handler(run, driver::IncRecord{type, static_cast<std::uint32_t>(payload.size()), inc::Payload(payload)});
  }
};

// Packs the values as consecutive four-byte little-endian floats: six values make the 24 bytes of
// a point with an axis.
std::vector<std::uint8_t> Floats(std::initializer_list<float> values) {
  std::vector<std::uint8_t> bytes(values.size() * 4);
  std::size_t offset = 0;
  for (float v : values) {
    inc::PutLE(std::span<std::uint8_t>(bytes), offset, v);
    offset += 4;
  }
  return bytes;
}

TEST(MotionHandlers, SurfaceMovesUseTheCurrentTool) {
  HandlerFixture f;
  f.run.loop.currentTool = driver::CurrentTool{.cutter = Cutter(5, 1, true)};
  // The record holds a point and a normal but no axis. The axis (0,0,1) is filled in, for the GOTO
  // as well as for the last position.
  f.Handle(inc::type::FeedPointNormal, Floats({0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(f.Output(), CrLf({"MULTAX/ON", "FEDRAT/IPM,2", "SRFVCT/-5,0,1,1,0,0", "GOTO/0,0,0,0,0,1"}));
  EXPECT_EQ(f.run.loop.lastPosition.surface, (Vector3f{1, 0, 0}));
  EXPECT_EQ(f.run.loop.lastPosition.axis, (Vector3f{0, 0, 1}));
}

TEST(MotionHandlers, CutcomCarriesTheRegisterOfTheLastToolChange) {
  HandlerFixture f;
  f.state.multaxState = context::MultaxState::Off;
  f.state.currentFeed = 2.0f;
  f.run.loop.compensationRegister = 7;
  f.Handle(inc::type::CutcomLeftPoint, Floats({1, 0, 0}));
  // The register is read anew for each record, and its sign goes into the text unchanged.
  f.run.loop.compensationRegister = -3;
  f.Handle(inc::type::CutcomRightPoint, Floats({2, 0, 0}));
  EXPECT_EQ(f.Output(), CrLf({"CUTCOM/LEFT,7", "GOTO/1,0,0", "CUTCOM/RIGHT,-3", "GOTO/2,0,0"}));
}

TEST(MotionHandlers, MultaxIsHeldBackWithTheOperationText) {
  HandlerFixture f;
  // While operation text is deferred, MULTAX lines are added behind it and the stream stays empty.
  // The modal state moves on at once all the same, which is why the second MultaxOn adds nothing.
  f.run.loop.deferOperationText = true;
  f.run.loop.pendingOperationText.Append("OPERTN/x\n");
  f.Handle(inc::type::MultaxOn);
  f.Handle(inc::type::MultaxOn);
  f.Handle(inc::type::MultaxOff);
  EXPECT_EQ(f.Output(), "");
  EXPECT_EQ(f.run.loop.pendingOperationText.ToString(), "OPERTN/x\nMULTAX/ON\nMULTAX/OFF\n");
  EXPECT_EQ(f.state.multaxState, context::MultaxState::Off);
}

TEST(MotionHandlers, RotaryAxisStoresTheLineNarrowed) {
  // Both kinds store the line, but only kind 3 makes the axis follow it.
  for (std::int16_t kind : {2, 3}) {
    HandlerFixture f;
    using Rotary = inc::RotaryAxisLayout;
    std::vector<std::uint8_t> payload(Rotary::kBytes);
    Rotary::rotaryKind.Put(payload, kind);
    // The record holds 0.1 as a double and the state holds a float. The comparison with 0.1f is
    // exact only because the value is narrowed when stored.
    Rotary::rotaryPoint.Put(payload, {0.1, 2, 3});
    Rotary::rotaryDirection.Put(payload, {0, 0, -1});
    f.Handle(inc::type::RotaryAxis, payload);
    EXPECT_EQ(f.state.axisFromRotaryLine, kind == 3);
    EXPECT_EQ(f.state.rotaryAxisPoint, (Vector3f{0.1f, 2, 3}));
    EXPECT_EQ(f.state.rotaryAxisDirection, (Vector3f{0, 0, -1}));
  }
}

TEST(MotionHandlers, FeedValueRecords) {
  HandlerFixture f;
  f.Handle(inc::type::CuttingFeed, Floats({12.5f}));
  f.Handle(inc::type::PlungeFeed, Floats({7}));
  std::vector<std::uint8_t> high(inc::HighFeedLayout::kBytes);
  inc::HighFeedLayout::feed.Put(high, 100.25);
  // The high feed is kept as a double, the cutting feed as a float. 100.25 and 12.5 are exact in
  // binary, so they can be compared without a tolerance. A feed record writes no line of its own.
  f.Handle(inc::type::HighFeed, high);
  EXPECT_EQ(f.state.cuttingFeed, 12.5f);
  EXPECT_EQ(f.state.plungeFeed, 1.0f);
  EXPECT_EQ(f.state.highFeed, 100.25);
  EXPECT_EQ(f.Output(), "");
}

TEST(MotionHandlers, LastPositionFollowsEachRecordShape) {
  HandlerFixture f;
  f.Handle(inc::type::FeedPointAxis, Floats({1, 2, 3, 0, 0, 2}));  // axis kept as received
  EXPECT_EQ(f.run.loop.lastPosition.axis, (Vector3f{0, 0, 2}));
  f.Handle(inc::type::FeedPointAxisNormal, Floats({4, 5, 6, 0, 3, 0, 2, 0, 0}));  // normalised
  EXPECT_EQ(f.run.loop.lastPosition.point, (Vector3f{4, 5, 6}));
  EXPECT_EQ(f.run.loop.lastPosition.axis, (Vector3f{0, 1, 0}));
  EXPECT_EQ(f.run.loop.lastPosition.surface, (Vector3f{1, 0, 0}));
  // The ten floats are centre, axis, end point and radius. The last position takes the end point
  // (7,8,9) but not the arc's axis (0,0,1), so the axis (0,1,0) of the record before stays.
  f.Handle(inc::type::ArcCW, Floats({0, 0, 0, 0, 0, 1, 7, 8, 9, 1}));
  EXPECT_EQ(f.run.loop.lastPosition.point, (Vector3f{7, 8, 9}));
  EXPECT_EQ(f.run.loop.lastPosition.axis, (Vector3f{0, 1, 0}));
}

TEST(MotionRecordLengths, WrongLengthsEndTheRun) {
  struct Case {
    const char* record;
    const char* message;
    const char* where;  // the faulty record follows one FeedPoint: byte 108, number 2
  };
  // The length in the fixture text counts units of two bytes: length=5 makes 10 bytes where a
  // FeedPoint needs 12. Each case is one unit short, and the rapid move has a message of its own.
  const Case cases[] = {
      {"FeedPoint 1 2 3 length=5", "Invalid INC record encountered", "Typ 1 (FeedPoint), Länge 10 statt 12 Bytes"},
      {"FeedPointAxisNormal 1 2 3 length=17", "Invalid INC record encountered",
       "Typ 115 (FeedPointAxisNormal), Länge 34 statt 36 Bytes"},
      {"ArcCW length=19", "Invalid INC record encountered", "Typ 2 (ArcCW), Länge 38 statt 40 Bytes"},
      {"RapidPointAxis 1 2 3 length=11", "Ung\xC3\xBCltiges Format beim Lesen der INC Eintr\xC3\xA4ge vorgefunden!",
       "Typ 100 (RapidPointAxis), Länge 22 statt 24 Bytes"},
  };
  for (const Case& c : cases) {
    const auto outcome = ConvertFixture(std::string("header\nFeedPoint 0 0 1\n") + c.record + "\nFeedPoint 0 0 2\n");
    EXPECT_EQ(outcome.result, -1) << c.record;
    EXPECT_EQ(outcome.messages, std::string(c.message) + "\nOrt: Byte 108, Eintrag 2, " + c.where + "\n") << c.record;
    // What the first FeedPoint wrote is kept, while the valid one behind the faulty record adds
    // nothing, since the run has ended.
    EXPECT_EQ(outcome.apt, Opening() + CrLf({"MULTAX/OFF", "FEDRAT/IPM,2", "GOTO/0,0,1"})) << c.record;
  }
}

}  // namespace

}  // namespace quorlan
