// Widening of the short tool records into the full layouts.

#include <gtest/gtest.h>

#include "inc/ToolRecords.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

using inc::FullToolImage;
using Mill = inc::MillToolLayout;
using Lathe = inc::LatheToolLayout;
using Change = inc::ToolChangeLayout;

/// The payload of the one record a form line makes (after the 94-byte header
/// and the record's two header bytes).
std::vector<std::uint8_t> Payload(const std::string& form) {
  std::vector<std::uint8_t> file = incasm::Assemble("header\n" + form + "\n");
  // With a single form line, everything after the first 96 bytes belongs to that one payload.
  return std::vector<std::uint8_t>(file.begin() + 96, file.end());
}

// The image starts as zeros, so bytes beyond a shorter payload read as 0. The payload must fit
// into the image, as the copy does not check.
FullToolImage FullDefinition(const std::string& form) {
  FullToolImage tool{};
  const std::vector<std::uint8_t> payload = Payload(form);
  std::copy(payload.begin(), payload.end(), tool.begin());
  return tool;
}

TEST(WidenMillToolShort, SplitsTheFlagWordAndDerivesTheAngles) {
  // The earlier definition holds values that the widening must replace (kind 7, tip 90, height 1)
  // and others that it must leave alone (description, flutes).
  FullToolImage tool = FullDefinition(R"(ToolDefinition kind=7 desc="KEPT" flutes=4 tip=90 height=1)");
  // The high byte of 0x0312 is the library number 3; the low byte 0x12 yields kind 1, material 1
  // and control point 0.
  inc::WidenMillToolShort(Payload("MillToolShort flags=0x0312 radius=3 corner=0.5 clear=4 f8=6"), tool);
  EXPECT_EQ(Mill::toolKind(tool), 1);
  EXPECT_EQ(Mill::material(tool), 1);
  EXPECT_EQ(Mill::controlPoint(tool), 0);
  EXPECT_EQ(Mill::libraryNumber(tool), 3);
  EXPECT_EQ(Mill::radius(tool), 3.0);
  EXPECT_EQ(Mill::cornerRadius(tool), 0.5);
  EXPECT_EQ(Mill::clearRadius(tool), 4.0);
  EXPECT_EQ(Mill::reserved92(tool), 6.0);
  EXPECT_EQ(Mill::reserved108(tool), 3.0);
  // The short form line names no angle: 118 and 0 are set by the widening and do not come from the
  // earlier tip of 90.
  EXPECT_EQ(Mill::tipAngle(tool), 118.0);
  EXPECT_EQ(Mill::taperAngle(tool), 0.0);
  // Derived from the radius: 2.5 times 3.
  EXPECT_EQ(Mill::height(tool), 7.5);
  EXPECT_EQ(Mill::reserved140(tool), 15.0);
  // The short form carries neither description nor flute count.
  EXPECT_EQ(Mill::description(tool), "KEPT");
  EXPECT_EQ(Mill::fluteCount(tool), 4);
}

TEST(WidenMillToolShort, WidensFloatsExactly) {
  FullToolImage tool{};
  inc::WidenMillToolShort(Payload("MillToolShort radius=0.1"), tool);
  // 0.1 has no exact float, so the widened value is about 0.1000000015 and a comparison with the
  // double 0.1 would fail.
  EXPECT_EQ(Mill::radius(tool), static_cast<double>(0.1f));
  // The product has to be formed in double, about 0.2500000037; in float it would round to exactly
  // 0.25.
  EXPECT_EQ(Mill::height(tool), 2.5 * static_cast<double>(0.1f));
}

TEST(WidenLatheToolShort, SignExtendsAndConvertsTheIntegerFields) {
  FullToolImage tool{};
  std::vector<std::uint8_t> payload = Payload(
      "LatheToolShort tip=0.5 width=0.25 rear=-5 front=95 orientation=-1 "
      "clearance=3 kind=2 library=200 material=3 control=1");
  using Short = inc::LatheToolShortLayout;
  // The form line leaves these four fields out, so they are put straight into the payload. The
  // negative values show whether the sign survives the widening.
  Short::reserved20.Put(payload, -7);
  Short::reserved22.Put(payload, -300);
  Short::reserved24.Put(payload, 12);
  Short::reserved30.Put(payload, 1.5f);
  inc::WidenLatheToolShort(payload, tool);
  EXPECT_EQ(Lathe::tipRadius(tool), 0.5);
  EXPECT_EQ(Lathe::width(tool), 0.25);
  EXPECT_EQ(Lathe::rearValue(tool), -5.0);
  EXPECT_EQ(Lathe::frontValue(tool), 95.0);
  EXPECT_EQ(Lathe::orientation(tool), -1);
  EXPECT_EQ(Lathe::reserved64(tool), -7);
  // The order changes on the way: the short field at 22 goes to 160, the one at 24 to 152.
  EXPECT_EQ(Lathe::reserved160(tool), -300.0);
  EXPECT_EQ(Lathe::reserved152(tool), 12.0);
  EXPECT_EQ(Lathe::clearance(tool), 3.0);
  EXPECT_EQ(Lathe::reserved168(tool), 1.5);
  EXPECT_EQ(Lathe::toolKind(tool), 2);
  // 200 is above 127, so a byte read as signed would give -56 here.
  EXPECT_EQ(Lathe::libraryNumber(tool), 200);
  EXPECT_EQ(Lathe::material(tool), 3);
  EXPECT_EQ(Lathe::controlPoint(tool), 1);
}

TEST(WidenToolChangeShort, MapsEveryShortFieldAndKeepsTheRest) {
  // Flags, flip and the highest spindle speed must survive the widening, while tool 9, per
  // revolution and length 9 must be replaced.
  FullToolImage change =
      FullDefinition("ToolChange tool=9 flags=3 flip=1 maxspindle=4000 units=1 perrev=1 toollength=9");
  inc::WidenToolChangeShort(Payload("ToolChangeShort tool=-1 part=11 compensation=12 offset=13 turret=2 "
                                    "spindle=-1200 coolant=6 select=-3 toollength=2.5 secondlength=0.75 word=0x0006"),
                            change);
  EXPECT_EQ(Change::toolNumber(change), -1);  // sign-extended, not 65535
  EXPECT_EQ(Change::partNumber(change), 11);
  EXPECT_EQ(Change::compensationRegister(change), 12);
  EXPECT_EQ(Change::offsetNumber(change), 13);
  EXPECT_EQ(Change::turretPosition(change), 2);
  EXPECT_EQ(Change::spindleSpeed(change), -1200);
  EXPECT_EQ(Change::coolantCode(change), 6);
  EXPECT_EQ(Change::selectNumber(change), -3);
  EXPECT_EQ(Change::length(change), 2.5);
  EXPECT_EQ(Change::secondLength(change), 0.75);
  // 0x0006: millimetre, surface speed, per minute.
  EXPECT_EQ(Change::unitsCode(change), 1);
  EXPECT_EQ(Change::surfaceSpeed(change), 1);
  // The earlier change had 1 here. A clear bit in the word counts as a value and overwrites it.
  EXPECT_EQ(Change::perRevolution(change), 0);
  // Fields the short form lacks keep the previous change's values.
  EXPECT_EQ(Change::toolChangeFlags(change), 3);
  EXPECT_EQ(Change::flip(change), 1);
  EXPECT_EQ(Change::maxSpindleSpeed(change), 4000);
}

TEST(WidenToolChangeShort, SplitsTheFlagWord) {
  FullToolImage change{};
  // In 0xFFC9 bit 0 is set (per revolution), bit 1 is clear (no surface speed), bits 2 to 5 hold
  // 2, and the ten bits above are set.
  inc::WidenToolChangeShort(Payload("ToolChangeShort word=0xFFC9"), change);
  // This is 1023. The word has to be shifted as unsigned, since as a signed 16-bit value it would
  // give -1.
  EXPECT_EQ(Change::reserved0(change), 0xFFC9 >> 6);
  EXPECT_EQ(Change::unitsCode(change), 2);  // bits 2 to 5 whole
  EXPECT_EQ(Change::surfaceSpeed(change), 0);
  EXPECT_EQ(Change::perRevolution(change), 1);
}

}  // namespace

}  // namespace quorlan
