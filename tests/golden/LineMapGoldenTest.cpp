// The line map against the APT file it describes, line by line, for every
// golden case, as its switches give it and once more with -WIDTH 40, which
// breaks most statements: the opening lines (banner, PARTNO/, UNITS/) belong
// to no record, every line after them to exactly one row, in order, up to END
// and FINI (or to the end of the file when the run failed), and no row begins
// inside a statement that the line before it continues.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/LineMapFile.h"
#include "driver/RunConversion.h"
#include "tests/golden/GoldenCases.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

using namespace testsupport;

namespace {

struct Row {
  std::uint64_t first = 0, last = 0;
};

/// The file's lines; every line of an APT file ends in CR LF.
std::vector<std::string> AptLines(const std::string& apt) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < apt.size()) {
    const std::size_t end = apt.find("\r\n", at);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a last line without CR LF: " << apt.substr(at);
      break;
    }
    lines.push_back(apt.substr(at, end - at));
    EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos) << "a line end that is not CR LF";
    at = end + 2;
  }
  return lines;
}

std::vector<Row> MapRows(const std::string& map) {
  std::vector<Row> rows;
  const std::vector<std::string> lines = AptLines(map);  // the map's lines end in CR LF too
  for (const std::string& line : lines) {
    if (line.starts_with("#")) continue;
    const std::size_t tab = line.find('\t');
    rows.push_back({std::stoull(line.substr(0, tab)), std::stoull(line.substr(tab + 1))});
  }
  return rows;
}

void ExpectMapMatchesApt(const golden::Case& c, const std::string& args) {
  TempDir dir;
  context::ConversionSettings settings = SettingsFromArgs(args);
  settings.inputPath = (dir / "input.inc").string();
  settings.outputPath = (dir / "output.apt").string();
  WriteFile(settings.inputPath, incasm::Assemble(c.input));
  context::CollectingObserver observer;
  app::LineMapWriter map(observer, settings);
  const int result = driver::RunConversion(settings, map);
  ASSERT_EQ(map.Finish(result == 0), "");
  if (!std::filesystem::exists(settings.outputPath)) return;  // nothing written, nothing mapped
  const std::vector<std::string> apt = AptLines(ReadFile(settings.outputPath));
  const std::vector<Row> rows = MapRows(ReadFile(app::LineMapPath(settings.outputPath)));

  // The opening ends with UNITS/, the closing is END and FINI after a run that converted.
  std::uint64_t opening = 0;
  while (opening < apt.size() && !apt[opening].starts_with("UNITS/")) ++opening;
  if (opening < apt.size()) ++opening;
  const bool closed = result == 0;
  if (closed) {
    ASSERT_GE(apt.size(), 2u);
    EXPECT_EQ(apt[apt.size() - 2], "END");
    EXPECT_EQ(apt.back(), "FINI");
  }
  const std::uint64_t closing = closed ? 2 : 0;
  if (rows.empty()) {
    EXPECT_EQ(apt.size(), std::min<std::uint64_t>(opening, apt.size()) + closing);
    return;
  }
  EXPECT_EQ(rows.front().first, opening + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_LE(rows[i].first, rows[i].last) << "row " << i;
    if (i > 0) {
      EXPECT_EQ(rows[i].first, rows[i - 1].last + 1) << "row " << i;
    }
    // The line before a row ends a statement.
    ASSERT_LE(rows[i].first - 1, apt.size());
    const std::string& before = apt[rows[i].first - 2];
    EXPECT_FALSE(before.ends_with("$") && !before.starts_with("$$")) << "row " << i << " after: " << before;
  }
  EXPECT_EQ(rows.back().last + closing, apt.size());
}

class LineMapGolden : public testing::TestWithParam<std::string> {};

TEST_P(LineMapGolden, EveryLineOfTheAptFileBelongsToItsRow) {
  const golden::Case c = golden::LoadCase(GetParam());
  ExpectMapMatchesApt(c, c.args);
}

TEST_P(LineMapGolden, EveryLineBelongsToItsRowAlsoWhenBrokenAtWidth40) {
  const golden::Case c = golden::LoadCase(GetParam());
  ExpectMapMatchesApt(c, c.args + " -WIDTH 40");
}

std::string CaseName(const testing::TestParamInfo<std::string>& info) { return golden::TestName(info.param); }

INSTANTIATE_TEST_SUITE_P(Cases, LineMapGolden, testing::ValuesIn(golden::CaseNames()), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LineMapGolden);

}  // namespace

}  // namespace quorlan
