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

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "inc/ByteFields.h"
#include "inc/IncReader.h"
#include "inc/RecordTypes.h"
#include "tests/golden/GoldenCases.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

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

class ShiftedGolden : public testing::TestWithParam<std::string> {
 protected:
  // On Windows the registry holds what earlier runs remembered.
  static void SetUpTestSuite() { testsupport::ForgetRememberedValues(); }
};

TEST_P(ShiftedGolden, GivesItsOwnOutputWithRecordsAtEveryWindowEdge) {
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
