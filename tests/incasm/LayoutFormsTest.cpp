// The named forms come from the record table: every record type has one, a
// layout's key puts its field at the field's offset, a key not given leaves
// its fallback, several fields under one key take their values in order, and
// the short forms' flag words are packed from their parts.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "inc/ByteFields.h"
#include "inc/IncReader.h"
#include "inc/RecordTypes.h"
#include "tools/incasm/Assembler.h"
#include "tools/incasm/Forms.h"

namespace quorlan {

namespace {

using Place = inc::FormWord::Place;

/// The payload of the one record a form line makes.
std::vector<std::uint8_t> Payload(const std::string& line) {
  // Skips the header and the type and length bytes. The line must make a single record, or the
  // bytes of the next one would be counted as payload.
  const std::vector<std::uint8_t> file = incasm::Assemble("header\n" + line + "\n");
  return std::vector<std::uint8_t>(file.begin() + inc::kHeaderBytes + 2, file.end());
}

// Gives the message of the refusal, or "assembled" when there was none, so that a missing error
// shows up as a plain text mismatch.
std::string AssembleError(const std::string& line) {
  try {
    incasm::Assemble(line);
  } catch (const incasm::AssembleError& e) {
    return e.what();
  }
  return "assembled";
}

// Depends on the order of the enumeration, with the integer kinds first and U32 the last of them.
// A kind inserted before U32 would be treated as an integer.
bool IsInteger(inc::FieldKind kind) { return kind <= inc::FieldKind::U32; }

/// Enough positional arguments for any form, all 0.
const std::string kPositionalZeros = " 0 0 0 0 0 0 0 0";

TEST(LayoutForms, EveryRecordTypeOfTheTableHasAForm) {
  // The counter is an int because an 8-bit one would wrap from 255 to 0 and the loop would not
  // end.
  for (int code = 0; code < 256; ++code) {
    const inc::RecordTypeInfo& info = inc::RecordType(static_cast<std::uint8_t>(code));
    if (info.name.empty()) continue;
    EXPECT_NE(incasm::RecordForms().Find(std::string(info.name)), nullptr) << info.name;
    // A type with an event word has to be found under that word as well as under its name.
    if (!info.eventWord.empty()) {
      EXPECT_NE(incasm::RecordForms().Find(std::string(info.eventWord)), nullptr) << info.eventWord;
    }
  }
}

// Every single-field key of every layout: the value given lands at the
// field's offset in the field's type, the rest of the payload as without it.
TEST(LayoutForms, EachKeyPutsItsValueAtItsFieldsOffset) {
  // Counts the keys really tried, so that the skips below can't empty the test unnoticed.
  int checked = 0;
  for (int code = 0; code < 256; ++code) {
    const auto type = static_cast<std::uint8_t>(code);
    const inc::RecordTypeInfo& info = inc::RecordType(type);
    if (info.name.empty() || !info.eventWord.empty()) continue;
    for (std::size_t i = 0; i < info.fields.size(); ++i) {
      const inc::AnyField& field = info.fields[i];
      if (field.word.place != Place::Keyed && field.word.place != Place::Packed) continue;
      // Looks at the neighbours alone, which works as long as fields that share a key stand next
      // to each other in the table. A shared key wants several values, so the single value given
      // here would not do.
      const bool shared = (i > 0 && info.fields[i - 1].word.key == field.word.key) ||
                          (i + 1 < info.fields.size() && info.fields[i + 1].word.key == field.word.key);
      if (shared) continue;
      const std::string head = std::string(info.name) + kPositionalZeros + " " + std::string(field.word.key) + "=";
      // The same line without the key gives the bytes that the field's surroundings are compared
      // with.
      const std::vector<std::uint8_t> base = Payload(std::string(info.name) + kPositionalZeros);
      std::vector<std::uint8_t> payload;
      switch (field.kind) {
        case inc::FieldKind::Text:
          payload = Payload(head + "\"AB\"");
          EXPECT_EQ(inc::ReadText(payload, field.offset, field.width), "AB") << head;
          break;
        case inc::FieldKind::F32x3:
          payload = Payload(head + "1.5,-2.5,3");
          // The middle value is checked here and the last one in the F64x3 case, at 2 * 8 = 16
          // bytes in, so a wrong component step would show.
          EXPECT_EQ(inc::F32(payload, field.offset + 4), -2.5f) << head;
          break;
        case inc::FieldKind::F64x3:
          payload = Payload(head + "1.5,-2.5,3");
          EXPECT_EQ(inc::F64(payload, field.offset + 16), 3.0) << head;
          break;
        case inc::FieldKind::F32:
          payload = Payload(head + "-2.5");
          EXPECT_EQ(inc::F32(payload, field.offset), -2.5f) << head;
          break;
        case inc::FieldKind::F64:
          payload = Payload(head + "-2.5");
          EXPECT_EQ(inc::F64(payload, field.offset), -2.5) << head;
          break;
        default:
          // A field kind added without its own case ends up here and stops the test instead of
          // being checked as an integer.
          ASSERT_TRUE(IsInteger(field.kind));
          payload = Payload(head + "7");
          // 7 fits in one byte and the low byte comes first, so a single-byte read serves integers
          // of different widths.
          EXPECT_EQ(inc::U8(payload, field.offset), 7) << head;
          break;
      }
      // Equal sizes are required first because the loop below indexes both payloads with the same
      // counter.
      ASSERT_EQ(payload.size(), base.size()) << head;
      for (std::size_t at = 0; at < payload.size(); ++at) {
        if (at < field.offset || at >= field.offset + field.width) {
          EXPECT_EQ(payload[at], base[at]) << head << " " << at;
        }
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 100);
}

// The normal falls back to 0 at byte 12 and 1 at byte 20, and the 3 by 3 matrix to the identity,
// with row 1, column 1 at 24 + 8 = 32. The given t follows the matrix at 72, so its third value is
// at 88.
TEST(LayoutForms, KeysNotGivenTakeTheirFallbacks) {
  const std::vector<std::uint8_t> normal = Payload("FeedPointNormal 1 2 3");
  EXPECT_EQ(inc::F32(normal, 12), 0.0f);
  EXPECT_EQ(inc::F32(normal, 20), 1.0f);
  const std::vector<std::uint8_t> frame = Payload("CoordinateSystem t=4,5,6");
  for (std::size_t row = 0; row < 3; ++row)
    for (std::size_t column = 0; column < 3; ++column)
      EXPECT_EQ(inc::F64(frame, 24 * row + 8 * column), row == column ? 1.0 : 0.0) << row << "," << column;
  EXPECT_EQ(inc::F64(frame, 88), 6.0);
  const std::vector<std::uint8_t> stock = Payload("StockSetup");
  EXPECT_EQ(inc::I32(stock, 0), 1);  // a stock
  EXPECT_EQ(inc::I32(stock, 4), 1);  // a box
  const std::vector<std::uint8_t> curve = Payload("CurveControlPointAxis 1 2 3 4 5");
  EXPECT_EQ(inc::F64(curve, 40), 0.0);
  EXPECT_EQ(inc::F64(curve, 56), 1.0);
}

// The two leadin values go to 80 and 88, eight bytes apart as doubles. The axis starts at 40,
// which puts its second value at 48.
TEST(LayoutForms, FieldsUnderOneKeyTakeItsValuesInOrder) {
  const std::vector<std::uint8_t> turning = Payload("TurningCycleData leadin=30,0.25 leadout=60,0.5");
  EXPECT_EQ(inc::F64(turning, 80), 30.0);
  EXPECT_EQ(inc::F64(turning, 88), 0.25);
  EXPECT_EQ(inc::F64(turning, 96), 60.0);
  EXPECT_EQ(inc::F64(turning, 104), 0.5);
  const std::vector<std::uint8_t> curve = Payload("CurveControlPointAxis 1 2 3 4 5 axis=0.5,0.25,0.125");
  EXPECT_EQ(inc::F64(curve, 48), 0.25);
  // values= may stop short: the rest stays 0.
  const std::vector<std::uint8_t> stock = Payload("StockSetup values=1,2,3,4");
  EXPECT_EQ(inc::F32(stock, 8), 1.0f);
  // values= starts at byte 8 in four-byte floats, so the fourth is at 8 + 3 * 4 = 20 and the
  // fifth, not given, at 24.
  EXPECT_EQ(inc::F32(stock, 20), 4.0f);
  EXPECT_EQ(inc::F32(stock, 24), 0.0f);
}

// The library number fills the high byte: 3 gives 0x0300 and 200 gives 0xC800. The lathe kind is
// shifted by four bits, so 2 adds 0x20.
TEST(LayoutForms, ShortFormsPackTheirFlagWordsFromItsParts) {
  EXPECT_EQ(inc::U16(Payload("MillToolShort library=3 kind=1 material=2 control=1"), 16), 0x0315);
  EXPECT_EQ(inc::U16(Payload("MillToolShort flags=0x0315 library=9"), 16), 0x0315);  // whole, the parts unread
  EXPECT_EQ(inc::U16(Payload("LatheToolShort library=200 kind=2"), 16), 0xC820);
  // The three flags take one bit each of the lowest three, which together make 7.
  EXPECT_EQ(inc::U16(Payload("ToolChangeShort units=1 surface=1 perrev=1"), 32), 0x0007);
  // A word given whole wins over a part named beside it, so units=0 clears nothing.
  EXPECT_EQ(inc::U16(Payload("ToolChangeShort word=0xFFC9 units=0"), 32), 0xFFC9);
}

// Counts are tried just past their limits: 31 characters where 30 fit, seven numbers where six are
// allowed, one where two are needed.
TEST(LayoutForms, WrongValuesAreRefusedWithTheKey) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"FeedPointAxis 1 2 3 axis=0,1", "line 1: axis= needs 3 numbers, has 2"},
      {"TurningCycleData leadin=45", "line 1: leadin= needs 2 numbers, has 1"},
      {"StockSetup values=1,2,3,4,5,6,7", "line 1: values= takes at most 6 numbers, has 7"},
      {"ConstructionView name=\"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE\"", "line 1: name= has at most 30 characters, has 31"},
      {"ToolChange tool=1.5", "line 1: not an integer: 1.5"},
      {"CurveHeader 1 2 3", "line 1: expects at least 4 arguments, has 3"},
  };
  for (const auto& c : cases) EXPECT_EQ(AssembleError(c.line), c.message) << c.line;
}

}  // namespace

}  // namespace quorlan
