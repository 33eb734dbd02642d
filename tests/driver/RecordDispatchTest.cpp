// The dispatch table against the record table: a record type the loop hands
// on has its handler, and no other code has one.

#include <gtest/gtest.h>

#include <string>

#include "driver/RecordDispatch.h"
#include "inc/RecordTypes.h"

namespace quorlan {

namespace {

std::string Named(int code) {
  const std::string_view name = inc::RecordType(static_cast<std::uint8_t>(code)).name;
  return std::to_string(code) + " (" + (name.empty() ? std::string("unknown") : std::string(name)) + ")";
}

TEST(RecordDispatch, EveryDispatchedTypeHasAHandlerAndNoOtherCodeHasOne) {
  const driver::DispatchTable& handlers = driver::RecordHandlers();
  int dispatched = 0;
  for (int code = 0; code < 256; ++code) {
    const auto type = static_cast<std::uint8_t>(code);
    if (driver::IsDispatched(type)) {
      ++dispatched;
      EXPECT_NE(handlers.Get(type), nullptr) << "no handler for the dispatched type " << Named(code);
    } else {
      EXPECT_EQ(handlers.Get(type), nullptr) << "a handler for " << Named(code) << ", which the loop skips";
    }
  }
#define QUORLAN_COUNT_ROW_(...) +1
  constexpr int kRows = 0 QUORLAN_RECORD_TYPES(QUORLAN_COUNT_ROW_);
  constexpr int kEventMarkers = 0 QUORLAN_EVENT_MARKERS(QUORLAN_COUNT_ROW_);
#undef QUORLAN_COUNT_ROW_
  // Every row of the record table and every event marker but the four types
  // only the lookahead scans read.
  EXPECT_EQ(dispatched, kRows + kEventMarkers - 4);
}

TEST(RecordDispatch, TheLoopSkipsUnknownTypesAndThoseOnlyTheScansRead) {
  for (const std::uint8_t type : {inc::type::Thickness2, inc::type::Thickness3, inc::type::ToolText, inc::type::Text})
    EXPECT_FALSE(driver::IsDispatched(type)) << Named(type);
  EXPECT_FALSE(driver::IsDispatched(250));
  // Framed by the record table, by a handler, or not at all: dispatched all the same.
  for (const std::uint8_t type :
       {inc::type::FeedPoint, inc::type::TurningCycleData, inc::type::Stop, std::uint8_t{223}})
    EXPECT_TRUE(driver::IsDispatched(type)) << Named(type);
}

}  // namespace

}  // namespace quorlan
