// Widening of the short tool records into the full layouts.

#include <gtest/gtest.h>

#include "inc/ToolLayouts.h"
#include "tools/incasm/Assembler.h"

namespace {

using inc::FullToolLayout;

/// The payload of the one record a form line makes (after the 94-byte header
/// and the record's two header bytes).
std::vector<std::uint8_t> Payload(const std::string& form) {
  // The form has to make exactly one record. With none the file would end before byte 96 and the
  // range would be invalid; with two the second record would count as payload.
  std::vector<std::uint8_t> file = incasm::Assemble("header\n" + form + "\n");
  return std::vector<std::uint8_t>(file.begin() + 96, file.end());
}

FullToolLayout FullDefinition(const std::string& form) {
  FullToolLayout tool{};
  // Kept in a variable because both iterators must come from the same vector.
  const std::vector<std::uint8_t> payload = Payload(form);
  // std::copy does not check its target, so the payload must not be longer than the layout. Bytes
  // it does not reach stay zero.
  std::copy(payload.begin(), payload.end(), tool.begin());
  return tool;
}

TEST(WidenMillToolShort, SplitsTheFlagWordAndDerivesTheAngles) {
  // Kind 7, tip 90 and height 1 have to be replaced by the widening, the description and the flute
  // count kept.
  FullToolLayout tool = FullDefinition(R"(ToolDefinition kind=7 desc="KEPT" flutes=4 tip=90 height=1)");
  inc::WidenMillToolShort(Payload("MillToolShort flags=0x0312 radius=3 corner=0.5 clear=4 f8=6"), tool);
  // 0x0312 has the high byte 3, which is the library number, and the low byte 0x12, which gives
  // kind 1, material 1 and control point 0.
  EXPECT_EQ(inc::I32(tool, inc::mill::toolKind), 1);
  EXPECT_EQ(inc::I32(tool, inc::mill::material), 1);
  EXPECT_EQ(inc::I32(tool, inc::mill::controlPoint), 0);
  EXPECT_EQ(inc::I32(tool, inc::mill::libraryNumber), 3);
  EXPECT_EQ(inc::F64(tool, inc::mill::radius), 3.0);
  EXPECT_EQ(inc::F64(tool, inc::mill::cornerRadius), 0.5);
  EXPECT_EQ(inc::F64(tool, inc::mill::clearRadius), 4.0);
  EXPECT_EQ(inc::F64(tool, 92), 6.0);
  EXPECT_EQ(inc::F64(tool, 108), 3.0);
  EXPECT_EQ(inc::F64(tool, inc::mill::tipAngle), 118.0);
  EXPECT_EQ(inc::F64(tool, inc::mill::taperAngle), 0.0);
  // Derived, not stored in the short form: 2.5 times the radius of 3.
  EXPECT_EQ(inc::F64(tool, inc::mill::height), 7.5);
  EXPECT_EQ(inc::F64(tool, 140), 15.0);
  // The short form carries neither description nor flute count.
  EXPECT_EQ(inc::TextField(tool, inc::mill::description, 40), "KEPT");
  EXPECT_EQ(inc::I32(tool, inc::mill::fluteCount), 4);
}

TEST(WidenMillToolShort, WidensFloatsExactly) {
  FullToolLayout tool{};
  inc::WidenMillToolShort(Payload("MillToolShort radius=0.1"), tool);
  EXPECT_EQ(inc::F64(tool, inc::mill::radius), static_cast<double>(0.1f));
  // The product has to be taken in double. 0.1f is 13421773 / 2^27, and 2.5 times that needs 27
  // significant bits where a float has 24, so a float product would be rounded to another number.
  EXPECT_EQ(inc::F64(tool, inc::mill::height), 2.5 * static_cast<double>(0.1f));
}

TEST(WidenLatheToolShort, SignExtendsAndConvertsTheIntegerFields) {
  FullToolLayout tool{};
  std::vector<std::uint8_t> payload = Payload(
      "LatheToolShort tip=0.5 width=0.25 rear=-5 front=95 orientation=-1 "
      "clearance=3 kind=2 library=200 material=3 control=1");
  // The form line does not set these fields, so they are written straight into the payload. Their
  // order changes on the way: offset 22 goes to 160 and offset 24 to 152, both as doubles.
  inc::WriteLE<std::int16_t>(payload, 20, -7);
  inc::WriteLE<std::int16_t>(payload, 22, -300);
  inc::WriteLE<std::int16_t>(payload, 24, 12);
  inc::WriteLE<float>(payload, 30, 1.5f);
  inc::WidenLatheToolShort(payload, tool);
  EXPECT_EQ(inc::F64(tool, inc::lathe::tipRadius), 0.5);
  EXPECT_EQ(inc::F64(tool, inc::lathe::width), 0.25);
  EXPECT_EQ(inc::F64(tool, inc::lathe::rearValue), -5.0);
  EXPECT_EQ(inc::F64(tool, inc::lathe::frontValue), 95.0);
  EXPECT_EQ(inc::I32(tool, inc::lathe::orientation), -1);
  EXPECT_EQ(inc::I32(tool, 64), -7);
  EXPECT_EQ(inc::F64(tool, 160), -300.0);
  EXPECT_EQ(inc::F64(tool, 152), 12.0);
  EXPECT_EQ(inc::F64(tool, inc::lathe::clearance), 3.0);
  EXPECT_EQ(inc::F64(tool, 168), 1.5);
  EXPECT_EQ(inc::I32(tool, inc::lathe::toolKind), 2);
  // Above 127 on purpose: read as a signed byte, 200 would come out as -56.
  EXPECT_EQ(inc::I32(tool, inc::lathe::libraryNumber), 200);
  EXPECT_EQ(inc::I32(tool, inc::lathe::material), 3);
  EXPECT_EQ(inc::I32(tool, inc::lathe::controlPoint), 1);
}

TEST(WidenToolChangeShort, MapsEveryShortFieldAndKeepsTheRest) {
  // perrev=1 and toollength=9 must give way to 0 and 2.5, so a flag that is clear in the short
  // record has to clear the old one.
  FullToolLayout change =
      FullDefinition("ToolChange tool=9 flags=3 flip=1 maxspindle=4000 units=1 perrev=1 toollength=9");
  inc::WidenToolChangeShort(Payload("ToolChangeShort tool=-1 part=11 compensation=12 offset=13 turret=2 "
                                    "spindle=-1200 coolant=6 select=-3 toollength=2.5 secondlength=0.75 word=0x0006"),
                            change);
  namespace c = inc::change;
  EXPECT_EQ(inc::I32(change, c::toolNumber), -1);  // sign-extended, not 65535
  EXPECT_EQ(inc::I32(change, c::partNumber), 11);
  EXPECT_EQ(inc::I32(change, c::compensationRegister), 12);
  EXPECT_EQ(inc::I32(change, c::offsetNumber), 13);
  EXPECT_EQ(inc::I32(change, c::turretPosition), 2);
  EXPECT_EQ(inc::I32(change, c::spindleSpeed), -1200);
  EXPECT_EQ(inc::I32(change, c::coolantCode), 6);
  EXPECT_EQ(inc::I32(change, c::selectNumber), -3);
  EXPECT_EQ(inc::F64(change, c::length), 2.5);
  EXPECT_EQ(inc::F64(change, c::secondLength), 0.75);
  // 0x0006: millimetre, surface speed, per minute.
  EXPECT_EQ(inc::I32(change, c::unitsCode), 1);
  // Bit 1 of the word. Bit 0 is the per-revolution flag, and 0x0006 >> 2 gives the units code 1.
  EXPECT_EQ(inc::I32(change, c::surfaceSpeed), 1);
  EXPECT_EQ(inc::I32(change, c::perRevolution), 0);
  // Fields the short form lacks keep the previous change's values.
  EXPECT_EQ(inc::I32(change, c::toolChangeFlags), 3);
  EXPECT_EQ(inc::I32(change, c::flip), 1);
  EXPECT_EQ(inc::I32(change, c::maxSpindleSpeed), 4000);
}

TEST(WidenToolChangeShort, SplitsTheFlagWord) {
  FullToolLayout change{};
  inc::WidenToolChangeShort(Payload("ToolChangeShort word=0xFFC9"), change);
  // The top ten bits as an unsigned number, 1023. Shifting a sign-extended word would give -1.
  EXPECT_EQ(inc::I32(change, 0), 0xFFC9 >> 6);
  EXPECT_EQ(inc::I32(change, inc::change::unitsCode), 2);  // bits 2 to 5 whole
  EXPECT_EQ(inc::I32(change, inc::change::surfaceSpeed), 0);
  EXPECT_EQ(inc::I32(change, inc::change::perRevolution), 1);
}

}  // namespace
