// Folder mode's parts: which files a folder holds for it, how many workers
// run, and the lines that report each file and the whole folder.

#include <gtest/gtest.h>

#include <sstream>

#include "app/FolderRun.h"
#include "platform/Processors.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// Follows folder mode from the listing to the report: FolderJobs pairs each .inc file with its
// .apt file, WorkerCount sets how many workers run, and ConvertFolder works through the jobs with
// a FolderReport, whose Finish gives the totals. FileLine and SummaryLine are checked alone with
// results filled by hand. Where a file must really convert, incasm assembles it from text, and the
// coordinates in the output show which input it came from.
TEST(FolderJobs, TakesRegularIncFilesOfAnyCaseNotRecursingSortedByName) {
  TempDir dir;
  for (const char* name : {"b.inc", "A.INC", "c.Inc", "notes.txt", "d.inc.bak", "inc", ".inc"})
    WriteFile(dir / name, std::string("x"));
  fs::create_directories(dir / "sub");
  WriteFile(dir / "sub/e.inc", std::string("x"));
  // A folder whose name ends in .inc must not become a job.
  fs::create_directories(dir / "folder.inc");
  // The output folder does not exist at this point: pairing the names does not need it.
  const std::vector<app::FolderJob> jobs = app::FolderJobs(dir.path(), dir / "out");
  std::vector<std::string> pairs;
  for (const app::FolderJob& job : jobs)
    pairs.push_back(job.input.filename().string() + ">" + fs::relative(job.output, dir.path()).generic_string());
  // ".inc" alone is a name without an extension.
  EXPECT_EQ(pairs, (std::vector<std::string>{"A.INC>out/A.apt", "b.inc>out/b.apt", "c.Inc>out/c.apt"}));
}

TEST(FolderJobs, TwoFilesForOneAptFileConvertOnlyTheFirst) {
#ifdef _WIN32
  GTEST_SKIP() << "a Windows folder does not tell a.INC from a.inc: it cannot hold both";
#endif
  TempDir dir;
  // The two files differ in their X value, so the finished a.apt shows which of them was
  // converted.
  WriteFile(dir / "a.INC", incasm::Assemble("header\nFeedPoint 1 0 0"));
  WriteFile(dir / "a.inc", incasm::Assemble("header\nFeedPoint 2 0 0"));
  const std::vector<app::FolderJob> jobs = app::FolderJobs(dir.path(), dir / "out");
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_TRUE(jobs[0].sameOutputAs.empty());
  EXPECT_EQ(jobs[1].sameOutputAs, dir / "a.INC");
  // The folder has to be there before the conversion writes a.apt into it.
  fs::create_directories(dir / "out");
  context::ConversionSettings settings;
  settings.columnWidth = 120;
  std::ostringstream out;
  app::FolderReport report(out, jobs.size(), false, false);
  app::ConvertFolder(jobs, settings, 2, report);
  const app::FolderTotals totals = report.Finish();
  EXPECT_EQ(totals.converted, 1u);
  // The second file counts as failed, not as skipped, and its line gives the reason.
  EXPECT_EQ(totals.failed, 1u);
  EXPECT_NE(out.str().find("a.inc: fehlgeschlagen, 0.000 s: a.apt entsteht schon aus a.INC; diese Datei wird nicht "
                           "konvertiert.\n"),
            std::string::npos)
      << out.str();
  // X is 1, the value from a.INC; 2 would mean that the second file had been written as well.
  EXPECT_NE(ReadFile(dir / "out/a.apt").find("GOTO/1,0,0"), std::string::npos);
}

// Without a request, one worker for each core the process may run on.
TEST(FolderJobs, WorkersFollowTheRequestButNeverOutnumberTheFiles) {
  // Asked at run time, as the expected number depends on the machine.
  const unsigned cores = platform::UsableProcessorCount();
  // Zero and negative requests both mean no request. The number of files is the upper limit, so 8
  // workers for 3 files become 3, yet no files at all still give 1. The cases with 1000 files
  // expect the core count itself, which holds on machines with up to 1000 usable cores.
  const struct {
    std::int32_t requested;
    std::size_t files;
    unsigned workers;
  } cases[] = {
      {1, 10, 1}, {2, 10, 2}, {8, 3, 3}, {4, 0, 1}, {0, 1000, cores}, {-3, 1000, cores}, {0, 1, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(app::WorkerCount(c.requested, c.files), c.workers) << c.requested << " " << c.files;
}

TEST(FolderLines, EachOutcomeHasItsLine) {
  const app::FolderJob job{"in/part.inc", "out/part.apt"};
  app::FileResult converted;
  // Makes the line show the record count; the unopened file below leaves this unset and its line
  // has no count.
  converted.reachedRecords = true;
  converted.summary.recordsRead = 12;
  // Shown with three decimals, so 0.0042 becomes 0.004.
  converted.seconds = 0.0042;
  EXPECT_EQ(app::FileLine(job, converted), "part.inc: konvertiert, 12 Einträge, 0.004 s");

  app::FileResult failed = converted;
  failed.outcome = app::FileOutcome::Failed;
  // One record takes the singular "Eintrag".
  failed.summary.recordsRead = 1;
  // Each message ends with a newline; in the report they share one line, joined by "; " and
  // without the last newline.
  failed.messages = "Invalid INC record encountered\nOrt: Byte 94, Eintrag 1, Typ 1 (FeedPoint)\n";
  EXPECT_EQ(app::FileLine(job, failed),
            "part.inc: fehlgeschlagen, 1 Eintrag, 0.004 s: Invalid INC record encountered; Ort: Byte 94, Eintrag 1, "
            "Typ 1 (FeedPoint)");

  app::FileResult unopened;
  unopened.outcome = app::FileOutcome::Failed;
  unopened.messages = "Unable to open INC file \"in/part.inc\": Permission denied\n";
  EXPECT_EQ(app::FileLine(job, unopened),
            "part.inc: fehlgeschlagen, 0.000 s: Unable to open INC file \"in/part.inc\": Permission denied");

  // A skipped file's line has neither count nor time, but names the output that already exists.
  app::FileResult skipped;
  skipped.outcome = app::FileOutcome::Skipped;
  EXPECT_EQ(app::FileLine(job, skipped), "part.inc: übersprungen, part.apt existiert schon (-C)");

  app::FolderTotals totals;
  totals.converted = 7;
  totals.failed = 1;
  totals.skipped = 2;
  EXPECT_EQ(app::SummaryLine(totals, 1.23456), "quorlan: 7 konvertiert, 1 fehlgeschlagen, 2 übersprungen, 1.235 s");
}

TEST(FolderReport, ThePerFileLinesCarryTheWarningsAndTheProgressLineIsRedrawnBelowThem) {
  std::ostringstream out;
  app::FolderReport report(out, 2, true, false);
  app::FileResult result;
  result.reachedRecords = true;
  result.summary.recordsRead = 3;
  result.summary.unknownTypes[250] = 1;
  // The report puts the file's name after the "quorlan: Warnung: " prefix, so the text must begin
  // with exactly that prefix.
  result.warnings = {"quorlan: Warnung: die Bewegung des Eintrags bei Byte 96 wird in 200000 Schritte geteilt"};
  report.FileDone({"a.inc", "a.apt"}, result);
  // The same result serves the second file, so its warnings are cleared; the 3 records stay in it
  // and are counted again below.
  result.summary.unknownTypes.clear();
  result.warnings.clear();
  result.outcome = app::FileOutcome::Skipped;
  report.FileDone({"b.inc", "b.apt"}, result);
  const app::FolderTotals totals = report.Finish();
  // The progress line ends in a carriage return instead of a newline. Blanks and another return
  // then wipe it, so the next file's line starts in column one and the progress is drawn again
  // below.
  EXPECT_EQ(out.str(),
            "a.inc: konvertiert, 3 Einträge, 0.000 s\n"
            "quorlan: Warnung: a.inc: die Bewegung des Eintrags bei Byte 96 wird in 200000 Schritte geteilt\n"
            "quorlan: Warnung: a.inc: 1 Eintrag unbekannten Typs übersprungen (1 x Typ 250); -DEBUG schreibt sie als "
            "Kommentare in die APT-Datei\n"
            "Dateien: 1 von 2\r                \r"
            "b.inc: übersprungen, b.apt existiert schon (-C)\n"
            "Dateien: 2 von 2\r                \r");
  EXPECT_EQ(totals.converted, 1u);
  EXPECT_EQ(totals.skipped, 1u);
  // 3 from each call: the total adds up the records of the skipped result too.
  EXPECT_EQ(totals.summary.recordsRead, 6u);
}

TEST(ConvertFolder, ConvertsEveryJobOnTheWorkersAndSkipsExistingFilesWithC) {
  TempDir dir;
  std::vector<app::FolderJob> jobs;
  // Nine jobs for three workers, so the workers must take more than one job each on average. Every
  // file has its own X value, which reveals an output written under the wrong name.
  for (int i = 0; i < 9; ++i) {
    const std::string name = "p" + std::to_string(i);
    WriteFile(dir / (name + ".inc"), incasm::Assemble("header\nFeedPoint " + std::to_string(i) + " 0 0"));
    jobs.push_back({dir / (name + ".inc"), dir / (name + ".apt")});
  }
  // With warnOverwrite set, the existing file makes job 4 skipped, and its text must remain "alt".
  WriteFile(dir / "p4.apt", std::string("alt"));
  context::ConversionSettings settings;
  settings.columnWidth = 120;
  settings.warnOverwrite = true;
  std::ostringstream out;
  app::FolderReport report(out, jobs.size(), false, false);
  app::ConvertFolder(jobs, settings, 3, report);
  const app::FolderTotals totals = report.Finish();
  EXPECT_EQ(totals.converted, 8u);
  EXPECT_EQ(totals.skipped, 1u);
  EXPECT_EQ(ReadFile(dir / "p4.apt"), "alt");
  // The APT lines end in CR LF, so ReadFile has to return the bytes unchanged for this to match.
  EXPECT_NE(ReadFile(dir / "p7.apt").find("GOTO/7,0,0\r\n"), std::string::npos);
  // Eight converted files with one record each; the skipped one was not read and adds nothing.
  EXPECT_EQ(totals.summary.recordsRead, 8u);
}

}  // namespace

}  // namespace quorlan
