// Every golden case again through the real program reading real files, with
// its records moved across the edges of the reader's windows: unknown-type
// filler records after the header make one record after another end exactly
// at an edge, or just before it, and fillers after the last record make the
// reader go on past it, a whole window further, so that a window refilled
// at the edge holds none of the bytes it held before. Fillers write
// nothing, so every such file must give the case's own APT bytes and status.
//
// The edges: the loop reads through a 1 MiB window from the start of the
// file, the lookahead scans through a 256 KiB window from where the first
// scan starts (right after the header). Cases run with -DEBUG are left out:
// there every filler writes a comment line.
//
// QUORLAN_TEST_EXECUTABLE names another build of the program to try.
//
// Under an emulator (wine) a program start costs seconds, so a cross build
// runs a sample of the cases: the fewest that together hold every record
// type of any case, every family folder, and both a run that converts and
// one that fails. The native suite runs every case; QUORLAN_SHIFTED_GOLDEN
// set to "all" or "sample" chooses either way.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "inc/ByteFields.h"
#include "inc/IncReader.h"
#include "inc/RecordTypes.h"
#include "tests/golden/GoldenCases.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr std::uint8_t kFillerType = 250;  // no record type of the table
struct Edge {
  std::uint64_t offset;
  std::uint64_t windowBytes;  ///< of the window that starts at the edge
};
constexpr inc::ReadWindows kWindows;
constexpr Edge kEdges[] = {{kWindows.loopBytes, kWindows.loopBytes},
                           {inc::kHeaderBytes + kWindows.scanBytes, kWindows.scanBytes}};
constexpr std::uint64_t kBeforeEdge[] = {0, 2};

std::string Program() {
  if (const char* other = std::getenv("QUORLAN_TEST_EXECUTABLE")) return other;
  return QUORLAN_EXECUTABLE;
}

/// Unknown-type records of `bytes` bytes in all (even, at least 2).
void AppendFillers(Bytes& file, std::uint64_t bytes) {
  while (bytes > 0) {
    const std::uint64_t record = std::min<std::uint64_t>(bytes, 2 + inc::kPayloadBytesMax);
    // A remainder of 2 after a whole filler would leave no room: split evenly.
    const std::uint64_t take = bytes - record == 0 || bytes - record >= 2 ? record : record - 2;
    file.push_back(kFillerType);
    file.push_back(static_cast<std::uint8_t>((take - 2) / 2));
    // Not zeros: a stale view of a refilled window then reads other values.
    file.insert(file.end(), take - 2, 0xFF);
    bytes -= take;
  }
}

/// Where each record ends as the converter's loop frames it, and whether
/// the records fill the file exactly.
struct Framing {
  std::vector<std::uint64_t> recordEnds;
  bool exact = false;
};

Framing FrameRecords(const Bytes& file) {
  Framing framing;
  std::uint64_t at = inc::kHeaderBytes;
  while (at + 2 <= file.size()) {
    const inc::RecordTypeInfo& info = inc::RecordType(file[at]);
    const std::uint64_t end = at + 2 + (info.check == inc::PayloadCheck::None ? 0 : 2u * file[at + 1]);
    if (end > file.size()) break;
    framing.recordEnds.push_back(end);
    at = end;
  }
  framing.exact = at == file.size();
  return framing;
}

/// The program's exit status and standard error, run in `dir` with the case's
/// arguments; the remembered values of no other run take part.
std::string RunProgram(const TempDir& dir, const std::string& arguments) {
  std::vector<std::string> words = incasm::SplitWords(arguments + " -NOSAVE");
  for (std::string& word : words)
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"') word = word.substr(1, word.size() - 2);
  const testsupport::ProgramOutcome run = testsupport::RunInFolder(dir.path(), Program(), words);
  return "exit " + std::to_string(run.status) + "\n" + run.errors;
}

/// What a case brings to the sample: its record types, its family folder and
/// whether it converts.
std::set<std::string> Traits(const std::string& name) {
  const golden::Case c = golden::LoadCase(name);
  std::set<std::string> traits{"folder " + name.substr(0, name.find('/')),
                               c.expectedResult == 0 ? "converts" : "fails"};
  const Bytes bytes = incasm::Assemble(c.input);
  if (bytes.size() < inc::kHeaderBytes || bytes.size() > kWindows.scanBytes ||
      c.args.find("-DEBUG") != std::string::npos)
    return {};  // not run shifted at all
  const Framing framing = FrameRecords(bytes);
  std::uint64_t at = inc::kHeaderBytes;
  for (std::uint64_t end : framing.recordEnds) {
    traits.insert("type " + std::to_string(bytes[at]));
    at = end;
  }
  return traits;
}

/// Greedy cover: each round takes the case that adds the most traits not yet
/// covered (the first in name order on a tie), until nothing is left to add.
std::set<std::string> SampleCases() {
  std::vector<std::pair<std::string, std::set<std::string>>> cases;
  for (const std::string& name : golden::CaseNames()) cases.emplace_back(name, Traits(name));
  std::set<std::string> covered, sample;
  for (;;) {
    const std::pair<std::string, std::set<std::string>>* best = nullptr;
    std::size_t bestGain = 0;
    for (const auto& entry : cases) {
      std::size_t gain = 0;
      for (const std::string& trait : entry.second) gain += covered.count(trait) == 0 ? 1 : 0;
      if (gain > bestGain) best = &entry, bestGain = gain;
    }
    if (best == nullptr) return sample;
    sample.insert(best->first);
    covered.insert(best->second.begin(), best->second.end());
  }
}

bool RunsSample() {
  if (const char* choice = std::getenv("QUORLAN_SHIFTED_GOLDEN")) return std::string(choice) == "sample";
#ifdef QUORLAN_UNDER_EMULATOR
  return true;
#else
  return false;
#endif
}

class ShiftedGolden : public testing::TestWithParam<std::string> {
 protected:
  // On Windows the registry holds what earlier runs remembered.
  static void SetUpTestSuite() { testsupport::ForgetRememberedValues(); }
};

TEST_P(ShiftedGolden, GivesItsOwnOutputWithRecordsAtEveryWindowEdge) {
  if (RunsSample()) {
    static const std::set<std::string> sample = SampleCases();
    if (sample.count(GetParam()) == 0) GTEST_SKIP() << "not in the sample that runs under an emulator";
  }
  const golden::Case c = golden::LoadCase(GetParam());
  if (c.args.find("-DEBUG") != std::string::npos) GTEST_SKIP() << "-DEBUG writes a comment line per filler";
  const Bytes original = incasm::Assemble(c.input);
  if (original.size() < inc::kHeaderBytes) GTEST_SKIP() << "no records to move";
  if (original.size() > kWindows.scanBytes) GTEST_SKIP() << "a case this large puts its records at the edges itself";
  const Framing framing = FrameRecords(original);
  const bool trailing = framing.exact && c.expectedResult == 0;

  TempDir dir;
  fs::create_directory(dir / "in");
  std::vector<std::string> names;
  for (std::uint64_t end : framing.recordEnds)
    for (const Edge& edge : kEdges)
      for (std::uint64_t before : kBeforeEdge) {
        if (end + 2 + before > edge.offset) continue;
        Bytes file(original.begin(), original.begin() + inc::kHeaderBytes);
        AppendFillers(file, edge.offset - before - end);
        file.insert(file.end(), original.begin() + inc::kHeaderBytes, original.end());
        const std::uint64_t past = edge.offset + edge.windowBytes + inc::kWindowBytesMin;
        if (trailing && file.size() + 2 <= past) AppendFillers(file, past - file.size());
        names.push_back("ends" + std::to_string(end) + "at" + std::to_string(edge.offset - before));
        WriteFile(dir / "in" / (names.back() + ".inc"), file);
      }
  if (names.empty()) GTEST_SKIP() << "no records to move";

  // The whole folder in one run of the program, and the first file alone.
  const std::string report = RunProgram(dir, "-I in -O out " + c.args);
  const std::string outcome = c.expectedResult == 0 ? ": konvertiert" : ": fehlgeschlagen";
  for (const std::string& name : names) {
    EXPECT_NE(report.find(name + ".inc" + outcome), std::string::npos) << name << "\n" << report;
    EXPECT_EQ(ReadFile(dir / "out" / (name + ".apt")), c.expectedApt) << name;
  }
  const std::string single = RunProgram(dir, "-I in/" + names.front() + ".inc -O single.apt " + c.args);
  EXPECT_EQ(single.starts_with("exit 0\n"), c.expectedResult == 0) << single;
  EXPECT_EQ(ReadFile(dir / "single.apt"), c.expectedApt);
}

std::string CaseName(const testing::TestParamInfo<std::string>& info) { return golden::TestName(info.param); }

INSTANTIATE_TEST_SUITE_P(Cases, ShiftedGolden, testing::ValuesIn(golden::CaseNames()), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ShiftedGolden);

}  // namespace

}  // namespace quorlan
