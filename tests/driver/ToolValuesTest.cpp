// The tool records decoded: the tool a definition makes current (a short
// form keeps what it does not carry), the short tool change widened over the
// change before it, and the flags words split.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "driver/values/ToolValues.h"
#include "inc/RecordTypes.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

namespace type = inc::type;

/// The payload of the one record a form line makes (after the 94-byte header
/// and the record's two header bytes).
std::vector<std::uint8_t> Payload(const std::string& form) {
  std::vector<std::uint8_t> file = incasm::Assemble("header\n" + form + "\n");
  return std::vector<std::uint8_t>(file.begin() + 96, file.end());
}

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

TEST(DefinedTool, AMillToolShortSplitsItsFlagWordAndWidensItsFloatsExactly) {
  const driver::CurrentTool before{7, 99, {1, 2.0, 9.0}};
  const driver::CurrentTool tool = driver::DefinedTool(
      Payload("MillToolShort flags=0x0312 radius=0.1 corner=0.5 clear=4"), type::MillToolShort, before);
  EXPECT_EQ(tool.kind, 1);
  EXPECT_EQ(tool.libraryNumber, 3);
  EXPECT_EQ(tool.cutter.controlPoint, 0);
  EXPECT_EQ(tool.cutter.radius, static_cast<double>(0.1f));
  EXPECT_EQ(tool.cutter.cornerRadius, 0.5);
  const driver::ShortToolDefinition statements = driver::DecodeShortToolDefinition(
      Payload("MillToolShort flags=0x0312 radius=0.1 corner=0.5"), type::MillToolShort);
  EXPECT_EQ(statements.toolKind, 1);
  EXPECT_EQ(statements.libraryNumber, 3);
  EXPECT_EQ(statements.cutterRadius, static_cast<double>(0.1f));
  EXPECT_EQ(statements.cornerRadius, 0.5);
}

TEST(DefinedTool, FullMillingDefinitionsGiveTheirOwnCutter) {
  for (const std::uint8_t recordType : {type::ToolDefinition, type::SimpleToolDefinition}) {
    const std::string name(inc::RecordType(recordType).name);
    const driver::CurrentTool tool = driver::DefinedTool(
        Payload(name + " kind=4 library=17 control=1 corner=0.25 radius=3"), recordType, driver::CurrentTool{});
    EXPECT_EQ(tool.kind, 4) << name;
    EXPECT_EQ(tool.libraryNumber, 17) << name;
    EXPECT_EQ(tool.cutter.controlPoint, 1) << name;
    EXPECT_EQ(tool.cutter.cornerRadius, 0.25) << name;
    EXPECT_EQ(tool.cutter.radius, 3.0) << name;
  }
}

// The loop has always kept the tool in use as one 196-byte image in the
// milling layout and read the cutter at 76 (corner radius) and 84 (radius)
// whatever tool the bytes came from. These build that image as it was built
// and compare the decoded cutter with what it held, bit for bit.
double ImageDouble(const std::array<std::uint8_t, 196>& image, std::size_t offset) { return inc::F64(image, offset); }

TEST(DefinedTool, ALatheDefinitionsCutterIsWhatTheMillingLayoutReadsOfItsBytes) {
  const std::vector<std::uint8_t> payload =
      Payload("LatheToolDefinition kind=9 library=4 control=1 tip=0.5 width=0.25");
  std::array<std::uint8_t, 196> image{};
  std::copy(payload.begin(), payload.end(), image.begin());
  const driver::CurrentTool tool = driver::DefinedTool(payload, type::LatheToolDefinition, driver::CurrentTool{});
  EXPECT_EQ(tool.kind, 2);  // every lathe tool counts as turning
  EXPECT_EQ(tool.libraryNumber, 4);
  EXPECT_EQ(tool.cutter.controlPoint, 1);
  EXPECT_EQ(Bits(tool.cutter.cornerRadius), Bits(ImageDouble(image, 76)));
  EXPECT_EQ(Bits(tool.cutter.radius), Bits(ImageDouble(image, 84)));
  EXPECT_NE(tool.cutter.radius, 0.5);  // not the tip radius
}

TEST(DefinedTool, ALatheToolShortMixesItsTipAndWidthWithTheCornerBefore) {
  const std::vector<std::uint8_t> payload =
      Payload("LatheToolShort tip=0.5 width=0.25 flags=0xC831 orientation=-1 clearance=3");
  const driver::CurrentTool before{0, 1, {0, 0.1234567, 6.0}};
  std::array<std::uint8_t, 196> image{};
  inc::PutLE(std::span<std::uint8_t>(image), 76, before.cutter.cornerRadius);
  inc::PutLE(std::span<std::uint8_t>(image), 84, before.cutter.radius);
  inc::PutLE(std::span<std::uint8_t>(image), 80, 0.5);   // the tip radius, widened
  inc::PutLE(std::span<std::uint8_t>(image), 88, 0.25);  // the width
  const driver::CurrentTool tool = driver::DefinedTool(payload, type::LatheToolShort, before);
  EXPECT_EQ(tool.kind, 2);
  EXPECT_EQ(tool.libraryNumber, 0xC8);  // the byte at 17, bits 8 to 15 of the flags
  EXPECT_EQ(tool.cutter.controlPoint, 1);
  EXPECT_EQ(Bits(tool.cutter.cornerRadius), Bits(ImageDouble(image, 76)));
  EXPECT_EQ(Bits(tool.cutter.radius), Bits(ImageDouble(image, 84)));
  const driver::ShortToolDefinition statements = driver::DecodeShortToolDefinition(payload, type::LatheToolShort);
  EXPECT_EQ(statements.toolKind, 3);  // bits 4 to 7 of 0x31
  EXPECT_EQ(statements.cutterRadius, 0.5);
}

TEST(WidenToolChangeShort, MapsEveryShortFieldAndKeepsTheRest) {
  const writers::ToolChange before = driver::DecodeToolChange(
      Payload("ToolChange tool=9 flags=3 flip=1 maxspindle=4000 units=1 perrev=1 toollength=9"));
  EXPECT_TRUE(before.turretMounted);
  EXPECT_TRUE(before.maxSpeedGiven);
  const writers::ToolChange change = driver::WidenToolChangeShort(
      Payload("ToolChangeShort tool=-1 part=11 compensation=12 offset=13 turret=2 "
              "spindle=-1200 coolant=6 select=-3 toollength=2.5 secondlength=0.75 word=0x0006"),
      before);
  EXPECT_EQ(change.toolNumber, -1);  // sign-extended, not 65535
  EXPECT_EQ(change.compensationRegister, 12);
  EXPECT_EQ(change.offsetNumber, 13);
  EXPECT_EQ(change.turretPosition, 2);
  EXPECT_EQ(change.spindleSpeed, -1200);
  EXPECT_EQ(change.coolantCode, 6);
  EXPECT_EQ(change.selectNumber, -3);
  EXPECT_EQ(change.length, 2.5);
  EXPECT_EQ(change.secondLength, 0.75);
  // 0x0006: millimetre, surface speed, per minute.
  EXPECT_EQ(change.unitsCode, 1);
  EXPECT_EQ(change.surfaceSpeed, 1);
  EXPECT_EQ(change.perRevolution, 0);
  // What the short form lacks stays as the change before had it.
  EXPECT_TRUE(change.turretMounted);
  EXPECT_TRUE(change.maxSpeedGiven);
  EXPECT_EQ(change.flip, 1);
  EXPECT_EQ(change.maxSpindleSpeed, 4000);
}

TEST(WidenToolChangeShort, SplitsTheFlagWord) {
  const writers::ToolChange change = driver::WidenToolChangeShort(Payload("ToolChangeShort word=0xFFC9"), {});
  EXPECT_EQ(change.unitsCode, 2);  // bits 2 to 5 whole
  EXPECT_EQ(change.surfaceSpeed, 0);
  EXPECT_EQ(change.perRevolution, 1);
}

TEST(DecodeToolChange, SplitsTheFlagsIntoTheTurretAndMaximumSpeedBits) {
  const struct {
    int flags;
    bool turretMounted, maxSpeedGiven;
  } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {7, true, true}};
  for (const auto& c : cases) {
    const writers::ToolChange change = driver::DecodeToolChange(Payload("ToolChange flags=" + std::to_string(c.flags)));
    EXPECT_EQ(change.turretMounted, c.turretMounted) << c.flags;
    EXPECT_EQ(change.maxSpeedGiven, c.maxSpeedGiven) << c.flags;
  }
}

}  // namespace

}  // namespace quorlan
