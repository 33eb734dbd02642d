// The dump frames records exactly as the converter does and marks where the
// converter stops on a framing fault: checked against the converter itself
// on the golden fixtures, the fuzzing corpus and thousands of generated and
// mutated files (fixed seeds).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>

#include "context/ConversionObserver.h"
#include "driver/RunConversion.h"
#include "fuzz/ConverterStop.h"
#include "tests/incdump/DumpSupport.h"
#include "tests/incdump/GeneratedFiles.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

namespace fs = std::filesystem;
using dumptest::Bytes;
using dumptest::DumpBytes;

/// The converter and the dump agree on whether and where the framing stops;
/// the converter may stop earlier on a value it cannot write.
std::string Disagreement(const Bytes& file) {
  std::ostringstream apt;
  context::CollectingObserver observer;
  const int result = driver::ConvertBytesToStream(file, context::ConversionSettings{}, apt, observer);
  const std::optional<fuzz::ConversionStop> stop = result == 0 ? std::nullopt : fuzz::StopOf(observer.messages);
  const dumptest::Dumped dumped = DumpBytes(file);
  const std::optional<incdump::Stop>& marked = dumped.counts.converterStop;
  const std::uint64_t stopOffset = stop ? stop->offset : 0;
  if (stop && !stop->framing && (!marked || stopOffset < marked->offset)) return {};
  if (stop ? marked && stopOffset == marked->offset : !marked && result == 0) return {};
  return "the converter: " + observer.messages + "the dump: " + (marked ? marked->why : "no stop") + "\n" + dumped.text;
}

TEST(ConverterStop, AStopAfterAThreadCycleIsItsPointAndTheConverterReadsOn) {
  // The Stop is framed with its 12 bytes as the cycle's last point, not as
  // two bytes followed by a record made of its payload.
  const Bytes file = incasm::Assemble(
      "header\nThreadCycle depth=0.5\nFeedPoint 0 10 0\nrecord Stop length=6 zeros:12\nCycleOff\nFeedPoint 1 2 3\n");
  const dumptest::Dumped dumped = DumpBytes(file);
  EXPECT_FALSE(dumped.counts.converterStop) << dumped.text;
  std::vector<std::uint64_t> offsets;
  for (const dumptest::DumpLine& line : dumptest::Lines(dumped.text)) offsets.push_back(line.offset);
  EXPECT_EQ(offsets, (std::vector<std::uint64_t>{0, 94, 138, 152, 166, 168})) << dumped.text;
  EXPECT_EQ(Disagreement(file), "");
}

TEST(ConverterStop, TheMarkSaysWhereAndWhy) {
  struct Case {
    const char* source;
    std::uint64_t offset;
    const char* why;
  };
  const Case cases[] = {
      {"header\nFeedPoint 1 2 3 length=7", 94, "\"Invalid INC record encountered\": FeedPoint has 14 payload bytes"},
      {"header\nThreadCycle\nFeedPoint 0 0 0 length=12", 138, "message 104: FeedPoint has 24 payload bytes, a point"},
      {"header\nThreadCycle\nFeedPoint 0 0 0", 138, "message 104: the file ends before a point"},
      {"header\nRotaryAxis length=2", 94, "message 104: RotaryAxis has 4 payload bytes, its layout has 52"},
      {"header version=301", 0, "message 104: the header's magic or version is wrong"},
      {"header\nraw C7", 94, "the file ends after a type byte"},
  };
  for (const Case& c : cases) {
    const Bytes file = incasm::Assemble(c.source);
    const dumptest::Dumped dumped = DumpBytes(file);
    ASSERT_TRUE(dumped.counts.converterStop) << c.source << "\n" << dumped.text;
    EXPECT_EQ(dumped.counts.converterStop->offset, c.offset) << c.source;
    EXPECT_TRUE(dumped.counts.converterStop->why.starts_with(c.why)) << dumped.counts.converterStop->why;
    EXPECT_NE(dumped.text.find("# the converter stops here, at byte " + std::to_string(c.offset)), std::string::npos);
    EXPECT_EQ(Disagreement(file), "") << c.source;
  }
}

TEST(ConverterStop, AgreesWithTheConverterOnEveryGoldenFixtureAndFuzzingInput) {
  for (const auto& entry : fs::recursive_directory_iterator(testsupport::SourceDir())) {
    const fs::path& path = entry.path();
    const bool golden = path.filename() == "input.incasm";
    const bool corpus = path.extension() == ".inc" && path.string().find("/fuzz/corpus/") != std::string::npos;
    if (!entry.is_regular_file() || !(golden || corpus)) continue;
    const std::string text = testsupport::ReadFile(path);
    const Bytes file = golden ? incasm::Assemble(text) : Bytes(text.begin(), text.end());
    ASSERT_EQ(Disagreement(file), "") << path;
  }
}

TEST(ConverterStop, AgreesWithTheConverterOnGeneratedAndMutatedFiles) {
  dumptest::FileGenerator generator(2027);
  for (int i = 0; i < 3000; ++i) {
    const Bytes file = i % 2 == 0 ? generator.AnyFile(20) : generator.Mutate(generator.NamedFormFile(20));
    ASSERT_EQ(Disagreement(file), "") << "file " << i;
  }
}

}  // namespace

}  // namespace quorlan
