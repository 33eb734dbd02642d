// The reader and the scans see the file through windows of a megabyte and a
// quarter megabyte. Records and scans that cross the windows' edges must give
// the same output as bytes read straight from memory.

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

#include "context/ConversionObserver.h"
#include "driver/ConvertRecords.h"
#include "driver/Run.h"
#include "inc/ByteSource.h"
#include "inc/RecordTypes.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

/// Bytes in memory that the reader must copy through its windows, as from a file.
class CopyingSource final : public inc::ByteSource {
 public:
  explicit CopyingSource(inc::Bytes bytes) : memory_(bytes) {}
  std::uint64_t Size() const override { return memory_.Size(); }
  std::size_t ReadAt(std::uint64_t offset, inc::MutableBytes into) const override {
    return memory_.ReadAt(offset, into);
  }

 private:
  inc::MemorySource memory_;
};

std::string Convert(const inc::ByteSource& source, const context::ConversionSettings& settings) {
  std::ostringstream apt;
  std::string result;
  {
    context::SharedModalState state;
    apt::AptStreamOut out(apt, settings.columnWidth);
    inc::IncReader reader(source);
    context::CollectingObserver observer;
    driver::Run run(settings, state, out, reader, observer);
    try {
      result = "result " + std::to_string(driver::ConvertRecords(run));
    } catch (const std::exception& e) {
      result = std::string("error ") + e.what();
    }
  }
  return apt.str() + result;
}

/// Several megabytes of records of every kind the scans look for, at lengths
/// that put record boundaries at every offset of a window.
std::vector<std::uint8_t> LongFile() {
  std::string text = "header\nOperation 5\n";
  std::mt19937 random(7);
  const char* records[] = {
      "FeedPoint 1 2 3",
      "FeedPointAxis 1 2 3 axis=0,1,0",
      "Text \"PART\"",
      "ToolText \"TEXT\"",
      "ToolDefinition kind=0 radius=0.25",
      "MillToolShort radius=0.5 kind=1",
      "ToolChange tool=3 spindle=100",
      "ToolChangeShort tool=4",
      "CuttingFeed 5",
      "Thickness1 0.5",
      "Thickness2 0.25",
      "Thickness3 0.125",
      "CycleParametersExtended code=1 feed=3",
      "CyclePoint 1 2 0 depth=-1",
      "Operation 8",
      "Operation 26",
      "WireSettings value=2.5",
      "record 250 zeros:300",
      "PrintText \"A B C\"",
  };
  while (text.size() < 1600 * 1024) {
    text += records[random() % std::size(records)];
    text += '\n';
  }
  return incasm::Assemble(text);
}

TEST(WindowedReading, MatchesBytesInMemoryAcrossWindowEdges) {
  const std::vector<std::uint8_t> file = LongFile();
  ASSERT_GT(file.size(), 3u << 20);
  const inc::MemorySource direct(file);
  const CopyingSource windowed(file);
  for (const char* args : {"-P -OP -TOOLNO", "-TOOLINFO -5 -F 10"}) {
    const context::ConversionSettings settings = testsupport::SettingsFromArgs(args);
    const std::string expected = Convert(direct, settings);
    EXPECT_TRUE(expected.ends_with("FINI\r\nresult 0")) << args;  // the whole file was read
    EXPECT_GT(expected.size(), 2u << 20) << args;
    EXPECT_EQ(Convert(windowed, settings), expected) << args;
  }
}

}  // namespace

}  // namespace quorlan
