// The round trip: incasm of incdump's text gives back the same bytes, for
// the golden fixtures, the fuzzing seeds and regression inputs, and
// thousands of generated and mutated files (fixed seeds), also from any
// starting byte with --offset.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <set>

#include "inc/RecordTypes.h"
#include "tests/incdump/DumpSupport.h"
#include "tests/incdump/GeneratedFiles.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"
#include "tools/incdump/NamedForms.h"

namespace quorlan {

namespace {

namespace fs = std::filesystem;
using dumptest::Bytes;
using dumptest::DumpBytes;

/// Dumps and assembles again; answers a description of the first fault, or empty.
std::string RoundTripFault(const Bytes& bytes) {
  // A dump counts as faultless only when the assembler accepts it, the bytes match and no generic
  // line was refused. The first failed step decides the message. The dump text is appended to each
  // of them, so a failing test shows the lines at fault without another run.
  const dumptest::Dumped dumped = DumpBytes(bytes);
  Bytes back;
  try {
    back = incasm::Assemble(dumped.text);
  } catch (const incasm::AssembleError& e) {
    return std::string("the dump does not assemble: ") + e.what() + "\n" + dumped.text;
  }
  if (back != bytes) {
    // The four-iterator form stops at the end of the shorter range, so a dump that merely lost or
    // gained bytes at the end is still located. If 94 of 96 bytes come back and all match, the
    // offset reported is 94.
    const auto mismatch = std::mismatch(back.begin(), back.end(), bytes.begin(), bytes.end());
    return "bytes differ from offset " + std::to_string(mismatch.first - back.begin()) + "\n" + dumped.text;
  }
  // Equal bytes do not settle it: the dumper also counts generic lines that failed to give back
  // their record, and that count has to be zero.
  if (dumped.counts.genericRefused != 0) return "a generic line did not assemble to its record\n" + dumped.text;
  return {};
}

// An empty name takes every regular file. Directory iteration comes in no specified order, so the
// paths are sorted. MutatedFiles picks its originals by index and needs the same order on each run
// to repeat the same mutations from its fixed seed.
std::vector<fs::path> FilesBelow(const fs::path& folder, const std::string& name) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && (name.empty() || entry.path().filename() == name)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Converting each char to uint8_t wraps modulo 256, so a byte such as 0xE9 survives even where
// char is signed.
Bytes ReadBytes(const fs::path& path) {
  const std::string text = testsupport::ReadFile(path);
  return Bytes(text.begin(), text.end());
}

// The golden cases are kept as assembler source, so each one is assembled into bytes before it can
// be dumped.
std::vector<Bytes> GoldenFiles() {
  std::vector<Bytes> files;
  for (const fs::path& input : FilesBelow(testsupport::SourceDir() / "tests/golden/cases", "input.incasm"))
    files.push_back(incasm::Assemble(testsupport::ReadFile(input)));
  return files;
}

TEST(RoundTrip, EveryGoldenFixture) {
  const std::vector<Bytes> files = GoldenFiles();
  // Without this floor a moved or emptied folder would leave the loop nothing to do and the test
  // would pass.
  ASSERT_GT(files.size(), 50u);
  for (const Bytes& file : files) ASSERT_EQ(RoundTripFault(file), "");
}

TEST(RoundTrip, EveryFuzzingSeedAndRegressionInput) {
  // The converter's seeds keep the run's switches in the header's free bytes.
  const std::vector<fs::path> inputs = FilesBelow(testsupport::SourceDir() / "fuzz/corpus/convert", "");
  ASSERT_GT(inputs.size(), 50u);
  for (const fs::path& input : inputs) ASSERT_EQ(RoundTripFault(ReadBytes(input)), "") << input;
}

TEST(RoundTrip, GeneratedFilesOfEveryRecordKindWellFormedOrNot) {
  dumptest::FileGenerator generator(1301);
  std::uint64_t generic = 0, raw = 0, named = 0;
  for (int i = 0; i < 3000; ++i) {
    // The files cycle through 1 to 40 records, 75 files of each size over the 3000 rounds.
    const Bytes file = generator.AnyFile(1 + i % 40);
    const dumptest::Dumped dumped = DumpBytes(file);
    ASSERT_EQ(RoundTripFault(file), "") << "file " << i;
    named += dumped.counts.named;
    generic += dumped.counts.generic;
    raw += dumped.counts.raw;
  }
  // Every way of writing a record was taken many times.
  EXPECT_GT(named, 10000u);
  EXPECT_GT(generic, 1000u);
  EXPECT_GT(raw, 500u);
}

TEST(RoundTrip, MutatedFiles) {
  dumptest::FileGenerator generator(1302);
  std::vector<Bytes> originals = GoldenFiles();
  // Besides widening the mix, these files keep the list from being empty, which the modulo below
  // depends on.
  for (int i = 0; i < 200; ++i) originals.push_back(generator.AnyFile(20));
  for (int i = 0; i < 4000; ++i) {
    // The index wraps around. With 300 originals, rounds 0, 300 and 600 mutate the same file, but
    // differently, because the generator's random state moves on with each call.
    const Bytes file = generator.Mutate(originals[static_cast<std::size_t>(i) % originals.size()]);
    ASSERT_EQ(RoundTripFault(file), "") << "mutation " << i;
  }
}

TEST(RoundTrip, TheSmallestWindowGivesTheSameDump) {
  dumptest::FileGenerator generator(77);
  for (int i = 0; i < 300; ++i) {
    // Odd rounds damage files that started well-formed, and even rounds take any mix, so both
    // kinds of input meet the small window. Only the two dumps are compared here, and nothing is
    // assembled again.
    const Bytes file = i % 2 == 0 ? generator.AnyFile(120) : generator.Mutate(generator.NamedFormFile(120));
    const dumptest::Dumped fromMemory = DumpBytes(file);
    const dumptest::Dumped throughWindow = dumptest::DumpThroughWindow(file, inc::kWindowBytesMin);
    ASSERT_EQ(throughWindow.text, fromMemory.text) << "file " << i;
    ASSERT_EQ(throughWindow.counts.converterStop, fromMemory.counts.converterStop) << "file " << i;
  }
}

TEST(RoundTrip, RecordsOfTheirLayoutsLengthAllTakeTheirNamedForm) {
  dumptest::FileGenerator generator(1303);
  std::set<std::uint8_t> types;
  for (int i = 0; i < 1000; ++i) {
    const Bytes file = generator.NamedFormFile(30);
    const dumptest::Dumped dumped = DumpBytes(file);
    ASSERT_EQ(RoundTripFault(file), "");
    ASSERT_EQ(dumped.counts.namedRefused, 0u) << dumped.text;
    ASSERT_EQ(dumped.counts.generic + dumped.counts.raw, 0u) << dumped.text;
    ASSERT_EQ(dumped.counts.named, 30u);
    // A line's offset indexes the file itself, and the byte found there is the record's type.
    // Offset 0 is the header's line and would add a byte that is no type.
    for (const dumptest::DumpLine& line : dumptest::Lines(dumped.text))
      if (line.offset > 0) types.insert(file[line.offset]);
  }
  std::size_t tableTypes = 0;
  // A code with an empty name is not in the table. The comparison after the loop holds only if the
  // 30000 generated records drew each named type at least once, so a new table type that the
  // generator cannot produce fails here.
  for (int code = 0; code < 256; ++code) tableTypes += !inc::RecordType(static_cast<std::uint8_t>(code)).name.empty();
  EXPECT_EQ(types.size(), tableTypes);  // every type of the table
}

TEST(RoundTrip, FromAnyByteTheDumpAssemblesIntoTheFileFromTheRecordHoldingIt) {
  dumptest::FileGenerator generator(1304);
  std::vector<Bytes> files = GoldenFiles();
  for (int i = 0; i < 100; ++i) files.push_back(generator.AnyFile(15));
  std::mt19937 random(1305);
  for (const Bytes& file : files) {
    if (file.empty()) continue;
    std::vector<std::uint64_t> starts;  // the header's and each record's (or cut-off end's) first byte
    // A raw line is taken as a start only when its note says "cut off" or it stands at offset 0,
    // as a raw header does. Other raw lines are passed over, so a byte inside them is expected to
    // lead back to an earlier start.
    for (const dumptest::DumpLine& line : dumptest::Lines(DumpBytes(file).text))
      if (!line.statement.starts_with("raw") || line.note.find("cut off") != std::string::npos || line.offset == 0)
        starts.push_back(line.offset);
    for (int k = 0; k < 25; ++k) {
      // The first round always asks for byte 0, and the others for a random byte inside the file.
      const std::uint64_t from = k == 0 ? 0 : random() % file.size();
      const dumptest::Dumped dumped = DumpBytes(file, from);
      // This finds the last start not beyond the requested byte. With starts 0, 94 and 96, byte 95
      // makes upper_bound point at 96, and one step back gives 94. The step back is valid because
      // the first start is 0, and the search needs the starts in ascending order.
      const std::uint64_t start = *(std::upper_bound(starts.begin(), starts.end(), from) - 1);
      ASSERT_EQ(dumped.counts.startOffset, start) << "from byte " << from;
      ASSERT_EQ(incasm::Assemble(dumped.text), dumptest::Tail(file, start)) << "from byte " << from;
    }
  }
}

TEST(RoundTrip, AnOffsetBeyondTheEndIsRefused) {
  // The file has 96 bytes: the header fills 0 to 93, and Stop takes 94 and 95 for its type and
  // length.
  const Bytes file = incasm::Assemble("header\nStop");
  EXPECT_EQ(DumpBytes(file, 95).counts.startOffset, 94u);
  try {
    // An offset equal to the file's size is the first one refused. An exception that is not a
    // runtime_error would escape the handler and fail the test as well.
    DumpBytes(file, 96);
    ADD_FAILURE() << "dumped from beyond the end";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "offset 96 is beyond the end of the file (96 bytes)");
  }
}

}  // namespace

namespace {

/// A NaN in a float or double field of the payload: no number word carries it.
bool HoldsANaN(std::uint8_t type, const Bytes& payload) {
  for (const inc::AnyField& field : inc::RecordType(type).fields) {
    // A vector field is checked component by component, 4 or 8 bytes apart. The third component of
    // an F64x3 at offset 8 is read from 8 + 2 * 8 = 24. Fields of other kinds never enter the
    // loop, because real is false for them.
    const std::size_t count = field.kind == inc::FieldKind::F32x3 || field.kind == inc::FieldKind::F64x3 ? 3 : 1;
    const bool single = field.kind == inc::FieldKind::F32 || field.kind == inc::FieldKind::F32x3;
    const bool real = single || field.kind == inc::FieldKind::F64 || field.kind == inc::FieldKind::F64x3;
    for (std::size_t i = 0; real && i < count; ++i) {
      const std::size_t at = field.offset + i * (single ? 4 : 8);
      if (single ? std::isnan(inc::F32(payload, at)) : std::isnan(inc::F64(payload, at))) return true;
    }
  }
  return false;
}

}  // namespace

// Their lines are not assembled again when dumped, so every byte of any
// payload must come back through them.
TEST(RoundTrip, WritersOfEveryByteGiveBackAnyPayload) {
  std::mt19937 random(4242);
  int checked = 0;
  for (int code = 0; code < 256; ++code) {
    const auto type = static_cast<std::uint8_t>(code);
    if (!incdump::NamedLineHoldsEveryByte(type)) continue;
    for (int i = 0; i < 300; ++i) {
      Bytes payload(inc::RecordType(type).payloadBytes);
      for (std::uint8_t& b : payload) b = static_cast<std::uint8_t>(random());
      // Random bytes do form NaNs now and then, and such a payload is skipped rather than drawn
      // again, so a type may contribute fewer than 300 checks.
      if (HoldsANaN(type, payload)) continue;
      Bytes file = incasm::Assemble("header");
      file.push_back(type);
      // The length byte counts units of two bytes, so a 12-byte payload is written as 6. An odd
      // payload size would lose its last byte from the count.
      file.push_back(static_cast<std::uint8_t>(payload.size() / 2));
      file.insert(file.end(), payload.begin(), payload.end());
      const dumptest::Dumped dumped = DumpBytes(file);
      ASSERT_EQ(dumped.counts.named, 1u) << dumped.text;
      ASSERT_EQ(incasm::Assemble(dumped.text), file) << dumped.text;
      ++checked;
    }
  }
  // Each type adds at most 300 checks, so passing this floor takes at least four types that
  // qualify.
  EXPECT_GT(checked, 1000);
}

}  // namespace quorlan
