// Bad input must never crash, hang or misbehave: convert many random and
// mutated INC files with every switch on and check that each run ends with
// 0 or -1 and writes well-formed lines. The golden fixtures of every record
// family are the seeds, so every writer's code is exercised with broken data.
// The seeds are fixed: a failure is reproducible from its case number.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "driver/ConvertRecords.h"
#include "driver/Run.h"
#include "driver/RunConversion.h"
#include "inc/IncReader.h"
#include "inc/RecordTypes.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Outcome {
  int result = 0;
  std::string apt;
};

/// The conversion run without the files: the loop over bytes in memory, with
/// every standard error turned into -1 as the run does.
Outcome ConvertInMemory(const Bytes& file, const context::ConversionSettings& settings) {
  Outcome outcome;
  std::ostringstream apt;
  {
    context::SharedModalState state;
    apt::AptStreamOut out(apt, settings.columnWidth);
    inc::IncReader reader(file);
    context::CollectingObserver observer;
    driver::Run run(settings, state, out, reader, observer);
    try {
      outcome.result = driver::ConvertRecords(run);
    } catch (const std::exception&) {
      outcome.result = -1;
    }
  }
  outcome.apt = apt.str();
  return outcome;
}

std::vector<context::ConversionSettings> SwitchSets() {
  return {
      testsupport::SettingsFromArgs("-W -M -5 -X -B -N -FAR -P -OP -TOOLINFO -CVIEW -EVENT -DEBUG -TC -TOOLNO "
                                    "-STOCKDEF -F 10 -R 5 -PRECISION 4 -VPRECISION 12 -WIDTH 40"),
      testsupport::SettingsFromArgs("-5 -X -B -N -FAR -P -OP -TOOLINFO -CVIEW -EVENT -DEBUG -TC -STOCKDEF -F 0.5 "
                                    "-R 0 -PRECISION 0 -VPRECISION 16 -WIDTH 2"),
      testsupport::SettingsFromArgs("-W -OP -DEBUG -TC -F -3 -R 1 -PRECISION 16 -WIDTH 1"),
      testsupport::SettingsFromArgs(""),
  };
}

std::vector<Bytes> GoldenSeeds() {
  std::vector<Bytes> seeds;
  const fs::path root = testsupport::SourceDir() / "tests/golden/cases";
  std::vector<fs::path> inputs;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.path().filename() == "input.incasm") inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  for (const fs::path& input : inputs) {
    try {
      seeds.push_back(incasm::Assemble(testsupport::ReadFile(input)));
    } catch (const incasm::AssembleError&) {
      // A fixture being written by someone else right now; the others suffice.
    }
  }
  return seeds;
}

/// A float32 of any kind a broken file may hold: ordinary coordinates,
/// huge, tiny, denormal, infinite, NaN, or any bit pattern.
float RandomFloat(std::mt19937& random) {
  switch (random() % 10) {
    case 0: return std::numeric_limits<float>::quiet_NaN();
    case 1: return (random() % 2 ? 1 : -1) * std::numeric_limits<float>::infinity();
    case 2: return std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    case 3: return std::numeric_limits<float>::max() * (random() % 2 ? 1.0f : -1.0f);
    case 4: return std::numeric_limits<float>::denorm_min() * static_cast<float>(random() % 100);
    case 5: return 0.0f;
    default: return static_cast<float>(static_cast<int>(random() % 200000) - 100000) / 100.0f;
  }
}

/// A payload of `size` bytes, filled with float32 values or raw bytes.
Bytes RandomPayload(std::mt19937& random, std::size_t size) {
  Bytes payload(size);
  const bool floats = random() % 4 != 0;
  for (std::size_t i = 0; i < size; ++i) payload[i] = static_cast<std::uint8_t>(random());
  if (floats)
    for (std::size_t i = 0; i + 4 <= size; i += 4) inc::PutLE(std::span(payload), i, RandomFloat(random));
  // Small integers where counts, kinds, tool numbers and flags live.
  for (std::size_t i = 0; i + 4 <= size; i += 4)
    if (random() % 5 == 0) inc::PutLE(std::span(payload), i, static_cast<std::int32_t>(random() % 70) - 3);
  return payload;
}

/// A valid header and records of known types, mostly with their right
/// lengths, in random order.
Bytes RandomRecords(std::mt19937& random) {
  Bytes file = incasm::Assemble("header");
  const int records = 1 + static_cast<int>(random() % 40);
  for (int r = 0; r < records; ++r) {
    const auto type = static_cast<std::uint8_t>(random() % 256);
    const inc::RecordTypeInfo& info = inc::RecordType(type);
    std::size_t size = info.payloadBytes;
    if (info.check == inc::PayloadCheck::Text || info.check == inc::PayloadCheck::ScanOnly ||
        info.check == inc::PayloadCheck::Unknown || random() % 12 == 0)
      size = 2 * (random() % 256 == 0 ? 255 : random() % 40);
    file.push_back(type);
    file.push_back(static_cast<std::uint8_t>(size / 2));
    const Bytes payload = RandomPayload(random, size);
    file.insert(file.end(), payload.begin(), payload.end());
  }
  if (random() % 4 == 0) file.resize(94 + random() % (file.size() - 93));
  return file;
}

Bytes Mutated(std::mt19937& random, Bytes file) {
  switch (random() % 4) {
    case 0:  // cut off anywhere
      file.resize(random() % (file.size() + 1));
      break;
    case 1:  // flip a few bits after the header
      for (int i = 1 + static_cast<int>(random() % 8); i > 0 && file.size() > 94; --i)
        file[94 + random() % (file.size() - 94)] ^= static_cast<std::uint8_t>(1u << (random() % 8));
      break;
    case 2: {  // drop or insert a few bytes
      if (file.size() <= 95) break;
      const std::size_t at = 94 + random() % (file.size() - 94);
      if (random() % 2)
        file.erase(file.begin() + static_cast<long>(at), file.begin() + static_cast<long>(at + 1));
      else
        file.insert(file.begin() + static_cast<long>(at), static_cast<std::uint8_t>(random()));
      break;
    }
    default:  // overwrite a random stretch
      for (int i = static_cast<int>(random() % 16); i > 0 && file.size() > 94; --i)
        file[94 + random() % (file.size() - 94)] = static_cast<std::uint8_t>(random());
  }
  return file;
}

/// Every line end is CR LF; a run that ended normally closes with END and FINI.
void ExpectWellFormed(const Outcome& outcome, const context::ConversionSettings& settings, const std::string& label) {
  ASSERT_TRUE(outcome.result == 0 || outcome.result == -1) << label;
  const std::string& apt = outcome.apt;
  for (std::size_t i = 0; i < apt.size(); ++i) {
    if (apt[i] == '\n') {
      ASSERT_TRUE(i > 0 && apt[i - 1] == '\r') << label << " lone LF at " << i;
    }
    if (apt[i] == '\r') {
      ASSERT_TRUE(i + 1 < apt.size() && apt[i + 1] == '\n') << label << " lone CR at " << i;
    }
  }
  if (settings.columnWidth < 4) return;  // END and FINI themselves are broken then
  if (outcome.result == 0)
    ASSERT_TRUE(apt.ends_with("\r\nEND\r\nFINI\r\n")) << label;
  else
    ASSERT_FALSE(apt.ends_with("FINI\r\n")) << label;
}

TEST(RandomizedInput, RandomRecordsAfterAValidHeader) {
  const std::vector<context::ConversionSettings> switchSets = SwitchSets();
  std::mt19937 random(1);
  for (int n = 0; n < 4000; ++n) {
    const Bytes file = RandomRecords(random);
    const context::ConversionSettings& settings = switchSets[n % switchSets.size()];
    ExpectWellFormed(ConvertInMemory(file, settings), settings, "random case " + std::to_string(n));
    if (HasFatalFailure()) return;
  }
}

TEST(RandomizedInput, MutatedGoldenFixtures) {
  const std::vector<Bytes> seeds = GoldenSeeds();
  ASSERT_FALSE(seeds.empty());
  const std::vector<context::ConversionSettings> switchSets = SwitchSets();
  std::mt19937 random(2);
  for (int n = 0; n < 8000; ++n) {
    const Bytes& seed = seeds[static_cast<std::size_t>(n) % seeds.size()];
    const Bytes file = Mutated(random, seed);
    const context::ConversionSettings& settings =
        switchSets[(static_cast<std::size_t>(n) / seeds.size()) % switchSets.size()];
    ExpectWellFormed(ConvertInMemory(file, settings), settings, "mutated case " + std::to_string(n));
    if (HasFatalFailure()) return;
  }
}

TEST(RandomizedInput, EveryGoldenFixtureUnderEverySwitchSet) {
  for (const Bytes& seed : GoldenSeeds())
    for (const context::ConversionSettings& settings : SwitchSets()) {
      ExpectWellFormed(ConvertInMemory(seed, settings), settings, "golden seed");
      if (HasFatalFailure()) return;
    }
}

TEST(RandomizedInput, TheFileBasedRunAgreesWithTheInMemoryLoop) {
  // A handful through the real files, so the run's own paths see broken input too.
  std::mt19937 random(3);
  const context::ConversionSettings settings = SwitchSets()[0];
  for (int n = 0; n < 20; ++n) {
    const Bytes file = RandomRecords(random);
    const Outcome memory = ConvertInMemory(file, settings);
    testsupport::TempDir dir;
    context::ConversionSettings onDisk = settings;
    onDisk.inputPath = (dir / "in.inc").string();
    onDisk.outputPath = (dir / "out.apt").string();
    testsupport::WriteFile(onDisk.inputPath, file);
    context::CollectingObserver observer;
    EXPECT_EQ(driver::RunConversion(onDisk, observer), memory.result) << n;
    EXPECT_EQ(testsupport::ReadFile(onDisk.outputPath), memory.apt) << n;
  }
}

}  // namespace

}  // namespace quorlan
