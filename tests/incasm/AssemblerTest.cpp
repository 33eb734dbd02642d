// The fixture language: headers, raw bytes, typed record values, named
// forms, comments and quoting, and errors that name the line.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/incasm/Assembler.h"
#include "tools/incasm/Forms.h"
#include "tools/incasm/Words.h"

namespace quorlan {

namespace {

using Bytes = std::vector<std::uint8_t>;
using incasm::Assemble;

// The range constructor narrows each int to a byte, so values must lie in 0 to 255; a larger one
// would lose its high bits without an error.
Bytes Hex(const std::vector<int>& values) { return Bytes(values.begin(), values.end()); }

// from must not exceed the size, or the iterator range would be invalid.
Bytes Tail(const Bytes& bytes, std::size_t from) { return Bytes(bytes.begin() + static_cast<long>(from), bytes.end()); }

// The magic 0xE6E7 is stored as E7 E6 and the version 302, or 0x012E, as 2E 01. The other 90 bytes
// are zero.
TEST(Assembler, HeaderIs94BytesWithMagicAndVersionLittleEndian) {
  const Bytes header = Assemble("header");
  ASSERT_EQ(header.size(), 94u);
  EXPECT_EQ(Bytes(header.begin(), header.begin() + 5), Hex({0xE7, 0xE6, 0x2E, 0x01, 0x00}));
  EXPECT_EQ(Tail(header, 4), Bytes(90, 0));

  const Bytes wrong = Assemble("header magic=0x1234 version=301 size=10");
  EXPECT_EQ(wrong, Hex({0x34, 0x12, 0x2D, 0x01, 0, 0, 0, 0, 0, 0}));
  // A size below four cuts into the fields themselves: three bytes keep the magic and the low half
  // of the version.
  EXPECT_EQ(Assemble("header size=3"), Hex({0xE7, 0xE6, 0x2E}));
}

// Upper and lower case, spaces between groups, underscores and line breaks make no difference to
// the bytes.
TEST(Assembler, RawBytesAreTakenAsWritten) {
  EXPECT_EQ(Assemble("raw E7 e6 2E01 ff_00\nraw 7f"), Hex({0xE7, 0xE6, 0x2E, 0x01, 0xFF, 0x00, 0x7F}));
}

// The length byte counts two-byte words, so three floats, 12 bytes, give 6. An explicit length
// changes that byte alone: length=3 on an empty Stop adds no payload, and length=0 keeps the bytes
// that follow.
TEST(Assembler, RecordsAreTypeLengthWordsAndTheirValuesLittleEndian) {
  struct Case {
    const char* line;
    Bytes bytes;
  };
  const Case cases[] = {
      {"record FeedPoint f32:1 f32:-2 f32:0.5",
       Hex({1, 6, 0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0, 0, 0, 0, 0x3F})},
      {"record 250", Hex({250, 0})},
      {"record 0x0B i8:-1 u8:255", Hex({11, 1, 0xFF, 0xFF})},
      {"record 229 i16:-6425 u16:0xFFFF", Hex({229, 2, 0xE7, 0xE6, 0xFF, 0xFF})},
      {"record 229 i32:-2 u32:4294967295", Hex({229, 4, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
      {"record 229 f64:1", Hex({229, 4, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
      {"record 229 hex:0102_03", Hex({229, 2, 1, 2, 3, 0})},  // an odd payload gets one zero byte
      {"record 229 zeros:3 i8:9", Hex({229, 2, 0, 0, 0, 9})},
      {"record Text text:\"AB\"", Hex({244, 1, 'A', 'B'})},
      {"record Text text4:\"AB\"", Hex({244, 2, 'A', 'B', 0, 0})},
      {"record Text text:\"a=b\"", Hex({244, 2, 'a', '=', 'b', 0})},  // a typed value, not key=value
      {"record Text text:\"#\\\"\\\\\\n\\r\\t\\0\\x41\"",
       Hex({244, 4, '#', '"', '\\', '\n', '\r', '\t', 0, 'A'})},
      {"record Stop length=3", Hex({130, 3})},
      {"record FeedPoint length=255 f32:1", Hex({1, 255, 0, 0, 0x80, 0x3F})},
      {"record 229 length=0 hex:0102", Hex({229, 0, 1, 2})},
      {"record 229 zeros:510", [] {
         // 510 bytes are 255 words, the most a length byte can state; with type and length the
         // record is 512 bytes.
         Bytes b = {229, 255};
         b.resize(512, 0);
         return b;
       }()},
  };
  for (const Case& c : cases) EXPECT_EQ(Assemble(c.line), c.bytes) << c.line;
}

// A # inside quotes belongs to the text. "x # y" has five characters and gets one zero byte, which
// makes three words.
TEST(Assembler, CommentsBlankLinesAndLineEndsAreIgnored) {
  EXPECT_EQ(Assemble("# a fixture\r\n\n   \t\nrecord 250 # the end\r\nraw 01 # 02\n#raw 03"), Hex({250, 0, 1}));
  EXPECT_EQ(Assemble("record Text text:\"x # y\" # comment"), Hex({244, 3, 'x', ' ', '#', ' ', 'y', 0}));
}

// The override replaces byte 1, whose own value would be 6, and leaves the twelve payload bytes as
// they were, so the total stays 14.
TEST(Assembler, NamedFormsWriteTheirRecordsAndTakeALengthOverride) {
  const Bytes form = Assemble("FeedPoint 1 -2 0.5");
  EXPECT_EQ(form, Assemble("record FeedPoint f32:1 f32:-2 f32:0.5"));
  const Bytes overridden = Assemble("FeedPoint 1 -2 0.5 length=7");
  ASSERT_EQ(overridden.size(), 14u);
  EXPECT_EQ(overridden[1], 7);
  EXPECT_EQ(Tail(overridden, 2), Tail(form, 2));
}

// Nested counts multiply, 2 * 2 giving 4, and a count of 0 writes nothing.
TEST(Assembler, RepeatWritesTheStatementsBytesCountTimes) {
  EXPECT_EQ(Assemble("repeat 3 Stop"), Assemble("Stop\nStop\nStop"));
  EXPECT_EQ(Assemble("repeat 2 repeat 2 FeedPoint 1 2 3"), Assemble("repeat 4 FeedPoint 1 2 3"));
  EXPECT_TRUE(Assemble("repeat 0 record 250 zeros:510").empty());
  // 131072 records of 512 bytes come to exactly 64 MiB, which is still accepted; one more is
  // refused in the error cases below.
  EXPECT_EQ(Assemble("repeat 131072 record 250 zeros:510").size(), 64u << 20);
}

TEST(Assembler, ErrorsNameTheLineAndWhatIsWrong) {
  struct Case {
    const char* source;
    const char* message;
  };
  const Case cases[] = {
      {"header\nbogus 1 2", "line 2: unknown statement: bogus"},
      {"\n\nrecord", "line 3: record needs a type"},
      {"record 256", "line 1: record code out of range: 256"},
      {"record -1", "line 1: record code out of range: -1"},
      {"record NoSuchName", "line 1: not an integer: NoSuchName"},
      {"record 1 12", "line 1: value without a type: 12"},
      {"record 1 q32:1", "line 1: unknown value type: q32"},
      {"record 1 f32:abc", "line 1: not a number: abc"},
      {"record 1 i8:256", "line 1: value out of range for 8 bits: 256"},
      {"record 1 i16:-32769", "line 1: value out of range for 16 bits: -32769"},
      {"record 1 u32:4294967296", "line 1: value out of range for 32 bits: 4294967296"},
      {"record 1 i32:99999999999999999999", "line 1: not an integer: 99999999999999999999"},
      {"record 1 i32:-9223372036854775808", "line 1: integer out of range: -9223372036854775808"},
      {"record 1 hex:012", "line 1: odd number of hex digits: 012"},
      {"record 1 hex:0g", "line 1: not an integer: 0x0g"},
      {"raw 0", "line 1: odd number of hex digits: 0"},
      {"record 1 zeros:-1", "line 1: count out of range 0..510: -1"},
      {"record 1 zeros:511", "line 1: count out of range 0..510: 511"},
      {"record 1 text2:\"ABC\"", "line 1: text longer than its width: text2:\"ABC\""},
      {"record 1 text:\"open", "line 1: unterminated quote"},
      {"record 1 text:\"\\x4\"", "line 1: bad \\x escape in \"\\x4\""},
      {"record 1 zeros:510 i8:0", "line 1: payload longer than 510 bytes"},
      {"record 1 length=256", "line 1: length out of range 0..255: 256"},
      {"record 1 length=-1", "line 1: length out of range 0..255: -1"},
      {"header size=-1", "line 1: header size out of range 0..4096: -1"},
      {"FeedPoint 1 2", "line 1: expects at least 3 arguments, has 2"},
      {"repeat 3", "line 1: repeat needs a count and a statement"},
      {"repeat x Stop", "line 1: repeat count is not a whole number: x"},
      {"repeat -1 Stop", "line 1: repeat count is not a whole number: -1"},
      {"repeat 1 bogus", "line 1: unknown statement: bogus"},
      {"repeat 131073 record 250 zeros:510", "line 1: repeat gives more than 64 MiB"},
      {"repeat 18446744073709551615 Stop", "line 1: repeat gives more than 64 MiB"},
  };
  for (const Case& c : cases) {
    try {
      Assemble(c.source);
      // Reached when Assemble accepts a bad source. It records the failure and lets the remaining
      // cases run.
      ADD_FAILURE() << "assembled: " << c.source;
    } catch (const incasm::AssembleError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.source;
    }
  }
}

// The results are compared as bytes because a NaN is not equal to itself as a number. The 0x
// prefix is optional, and the pattern is stored low byte first, so 8000000000000000 ends in 80.
TEST(Assembler, FloatBitPatternsKeepEveryBitOfNaNPayloadsAndSignallingNaNs) {
  struct Case {
    const char* line;
    Bytes bytes;
  };
  const Case cases[] = {
      {"record 229 f32bits:7FA00001", Hex({229, 2, 0x01, 0x00, 0xA0, 0x7F})},  // signalling: a double would quiet it
      {"record 229 f32bits:0xFFC00000", Hex({229, 2, 0x00, 0x00, 0xC0, 0xFF})},
      {"record 229 f64bits:0x7FF0000000000001", Hex({229, 4, 1, 0, 0, 0, 0, 0, 0xF0, 0x7F})},
      {"record 229 f64bits:8000000000000000", Hex({229, 4, 0, 0, 0, 0, 0, 0, 0, 0x80})},
  };
  for (const Case& c : cases) EXPECT_EQ(Assemble(c.line), c.bytes) << c.line;

  // A pattern is refused when it is too wide (1FFFFFFFF needs 33 bits), has no digits, or carries
  // a sign or a decimal point.
  const std::pair<const char*, const char*> errors[] = {
      {"record 1 f32bits:1FFFFFFFF", "line 1: not a 32-bit pattern: 1FFFFFFFF"},
      {"record 1 f64bits:0x", "line 1: not a 64-bit pattern: 0x"},
      {"record 1 f32bits:-1", "line 1: not a 32-bit pattern: -1"},
      {"record 1 f64bits:1.5", "line 1: not a 64-bit pattern: 1.5"},
  };
  for (const auto& [line, message] : errors) {
    try {
      Assemble(line);
      ADD_FAILURE() << "assembled: " << line;
    } catch (const incasm::AssembleError& e) {
      EXPECT_STREQ(e.what(), message) << line;
    }
  }
}

// Quotes and escapes stay in the words, since Unquote resolves them later. A quoted part may sit
// in the middle of a word, and a carriage return separates words as a space does.
TEST(AssemblerWords, SplitKeepsQuotedPartsTogether) {
  EXPECT_EQ(incasm::SplitWords("  a\tb  \"c d\" e\"f g\"h\r"),
            (std::vector<std::string>{"a", "b", "\"c d\"", "e\"f g\"h"}));
  // An escaped quote does not close the quoted part, so the space after it stays inside the single
  // word.
  EXPECT_EQ(incasm::SplitWords("\"x\\\" y\""), std::vector<std::string>{"\"x\\\" y\""});
  EXPECT_TRUE(incasm::SplitWords(" \t ").empty());
}

// The sign comes before the 0x prefix, and ParseNumber takes hexadecimal integers too.
TEST(AssemblerWords, NumbersAndIntegers) {
  EXPECT_EQ(incasm::ParseInteger("0x1F"), 31);
  EXPECT_EQ(incasm::ParseInteger("-0x10"), -16);
  EXPECT_EQ(incasm::ParseInteger("+7"), 7);
  EXPECT_EQ(incasm::ParseNumber("-2.5e1"), -25.0);
  EXPECT_EQ(incasm::ParseNumber("0x10"), 16.0);
  // The whole word has to be used up: 12a fails for its trailing letter and 0x for having no digit
  // after the prefix.
  for (const char* bad : {"", "-", "1.5", "0x", "12a"})
    EXPECT_THROW(incasm::ParseInteger(bad), incasm::AssembleError) << bad;
  for (const char* bad : {"", "1,5", "1e", "x"}) EXPECT_THROW(incasm::ParseNumber(bad), incasm::AssembleError) << bad;
  // Text without quotes comes back unchanged.
  EXPECT_EQ(incasm::Unquote("plain"), "plain");
  EXPECT_EQ(incasm::Unquote("\"a\\tb\""), "a\tb");
}

}  // namespace

}  // namespace quorlan
