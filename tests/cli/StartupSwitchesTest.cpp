// The real program for what surrounds a conversion: warnings about ignored
// switches, -NOSAVE, --help and --version, a display that does not answer,
// and the overwrite question answered on a terminal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Version.h"
#include "tests/cli/ProgramRun.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

#ifdef QUORLAN_EXECUTABLE

using programrun::Remembered;
using programrun::Start;
using programrun::Started;
using programrun::StartOnTerminal;
using programrun::WriteRemembered;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// One move whose coordinates show the decimal precision in use.
void WritePart(const TempDir& dir) {
  // The digits round up at the precisions tested, so rounding can be told from cutting off: 6
  // decimals give 1.234568, 4 give 1.2346 and 3 give 1.235.
  WriteFile(dir / "part.inc", incasm::Assemble("header\nFeedPoint 1.23456789 2 3"));
}

// Counts matches that do not overlap, as the search resumes behind the last one. `part` must not
// be empty, or the search would never advance.
int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// Keeps the newline. Text without one gives an empty string, because npos + 1 wraps to 0, so an
// unfinished line cannot pass for a whole one.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n') + 1); }

}  // namespace

// The plain run sets the standard: the noisy run has the same input and the same -5, so a
// difference between the two files could come only from the switches that should be ignored.
TEST(StartupSwitches, IgnoredSwitchesAreReportedOnStandardErrorAndChangeNeitherFileNorStatus) {
  TempDir dir;
  WritePart(dir);
  const Started plain = Start(dir, {"-I", "part.inc", "-O", "plain.apt", "-5"});
  ASSERT_EQ(plain.status, 0);
  ASSERT_EQ(plain.errors, "");
  // Six decimals apply without -PRECISION, which shows below that "abc" left the precision as it
  // was.
  ASSERT_NE(ReadFile(dir / "plain.apt").find("GOTO/1.234568,2,3"), std::string::npos);

  // "-WIDTH -5": -5 is a switch of its own, so -WIDTH is left without a value.
  const Started noisy =
      Start(dir, {"-FOOBAR", "-I", "part.inc", "-O", "noisy.apt", "-PRECISION", "abc", "-F", "x", "-WIDTH", "-5"});
  EXPECT_EQ(noisy.status, 0);
  // Comparing the whole text also fixes the order, that of the arguments, and rules out further
  // lines: "abc" and "x" are used up as values and not reported again as unknown.
  EXPECT_EQ(noisy.errors,
            "quorlan: Warnung: unbekannter Schalter -FOOBAR wird ignoriert\n"
            "quorlan: Warnung: Wert \"abc\" für -PRECISION ist keine ganze Zahl und wird ignoriert\n"
            "quorlan: Warnung: Wert \"x\" für -F ist keine Zahl und wird ignoriert\n"
            "quorlan: Warnung: -WIDTH ohne Wert wird ignoriert (das nächste Argument -5 ist selbst ein Schalter)\n");
  EXPECT_EQ(noisy.output, "");
  EXPECT_EQ(ReadFile(dir / "noisy.apt"), ReadFile(dir / "plain.apt"));

  // A failed conversion keeps its status; the warning comes first.
  const Started failed = Start(dir, {"-I", "missing.inc", "-O", "x.apt", "-PRECISION"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.errors,
            "quorlan: Warnung: -PRECISION ohne Wert am Ende der Befehlszeile wird ignoriert\n"
            "Unable to open INC file \"missing.inc\": " +
                testsupport::MissingFileReason() + "\n");
}

TEST(StartupSwitches, NoSaveConvertsWithTheValuesButLeavesTheRememberedOnesAlone) {
  TempDir dir;
  WritePart(dir);
  WriteRemembered(dir, "Precision=5\nWidth=80\n");
  const Started run = Start(dir, {"-I", "part.inc", "-O", "part.apt", "-PRECISION", "3", "-nosave"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_NE(ReadFile(dir / "part.apt").find("GOTO/1.235,2,3"), std::string::npos);
  // No vector precision was written above, so its absence shows that the run saved nothing, not
  // just that Precision is still 5.
  EXPECT_EQ(Remembered(dir), "Precision=5;Width=80;");

  // Without it the same run changes them, and the next run starts from them.
  ASSERT_EQ(Start(dir, {"-I", "part.inc", "-O", "part.apt", "-PRECISION", "3"}).status, 0);
  // A saving run also writes the vector precision, which was neither given nor remembered, and
  // keeps the remembered width of 80.
  EXPECT_EQ(Remembered(dir), "Precision=3;Vector%20Precision=10;Width=80;");
  ASSERT_EQ(Start(dir, {"-I", "part.inc", "-O", "later.apt", "/NOSAVE"}).status, 0);
  // This run has no -PRECISION, so the three decimals can come only from the remembered 3; six
  // would give 1.234568. It also covers the switch written with a slash.
  EXPECT_NE(ReadFile(dir / "later.apt").find("GOTO/1.235,2,3"), std::string::npos);
}

TEST(StartupSwitches, HelpAndVersionAnswerOnStandardOutputWithOrWithoutADisplay) {
  TempDir dir;
  // Three surroundings: no display, one that does not answer, and one on which a dialog could
  // really open.
  const std::vector<std::vector<std::string>> displays = {
      {}, {"DISPLAY=:97"}, {"QT_QPA_PLATFORM=offscreen"}};  // offscreen: a dialog would wait for ever
  for (const std::vector<std::string>& display : displays) {
    for (const std::string help : {"--help", "-h", "-?", "/?", "--HELP"}) {
      const Started run = Start(dir, {help}, display);
      SCOPED_TRACE(help + (display.empty() ? "" : " " + display.front()));
      EXPECT_EQ(run.status, 0);
      EXPECT_TRUE(run.output.starts_with("Aufruf: quorlan -I <Eingabe.INC> -O <Ausgabe.APT> [Schalter]\n"));
      for (const char* name : {"-STOCKDEF", "-NOSAVE", "--version", "-WIDTH <n>"})
        EXPECT_NE(run.output.find(name), std::string::npos) << name;
      EXPECT_EQ(run.errors, "");
    }
    const Started version = Start(dir, {"--version"}, display);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, std::string("quorlan ") + kQuorlanVersion + "\n");
    EXPECT_EQ(version.errors, "");
  }
  // The folder is shared by the 18 runs (three surroundings, five spellings of help and one
  // --version), so one look at the end covers them together.
  EXPECT_EQ(Remembered(dir), "none");
}

TEST(StartupSwitches, ADisplayThatDoesNotAnswerGivesTheUsageInsteadOfAnAbort) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows always has a desktop for the dialog (driven in tests/win32), no display to miss";
#endif
  TempDir dir;
  WritePart(dir);
#ifdef QUORLAN_EXECUTABLE_HAS_DIALOG
  // The reason depends on how the program was built; the first part of the message is the same
  // either way.
  const std::string why = "keine Anzeige erreichbar (DISPLAY=:97 antwortet nicht).\n";
#else
  const std::string why = "dieses Programm ist ohne Optionsdialog gebaut.\n";
#endif
  struct Case {
    std::vector<std::string> arguments;
    std::string what;
  };
  // The first three cases lack one or both files. The last has both and could convert, but -D asks
  // for the dialog.
  const Case cases[] = {
      {{}, "-I <Eingabe.INC> und -O <Ausgabe.APT> fehlen, und der Optionsdialog"},
      {{"-I", "part.inc"}, "-O <Ausgabe.APT> fehlt, und der Optionsdialog"},
      {{"-O", "part.apt", "-PRECISION", "3"}, "-I <Eingabe.INC> fehlt, und der Optionsdialog"},
      {{"-I", "part.inc", "-O", "part.apt", "-D"}, "-D verlangt den Optionsdialog, aber er"},
  };
  for (const Case& c : cases) {
    const Started run = Start(dir, c.arguments, {"DISPLAY=:97"});
    EXPECT_EQ(run.status, 2) << c.what;
    EXPECT_EQ(FirstLine(run.errors), "quorlan: Fehler: " + c.what + " lässt sich nicht öffnen: " + why);
    // The usage follows the error on standard error, while --help prints it on standard output.
    EXPECT_TRUE(run.errors.substr(FirstLine(run.errors).size()).starts_with("Aufruf: quorlan -I")) << run.errors;
    EXPECT_EQ(run.errors.find("could not connect"), std::string::npos) << run.errors;
    EXPECT_EQ(run.output, "");
  }
  // The last case named this output and had a readable input, so its absence shows that the
  // program stopped before converting. Likewise the -PRECISION 3 of the third case must not be
  // remembered.
  EXPECT_FALSE(std::filesystem::exists(dir / "part.apt"));
  EXPECT_EQ(Remembered(dir), "none");
}

TEST(StartupSwitches, TheOverwriteQuestionTakesItsAnswerFromTheTerminal) {
  const std::string question = "OK zum Überschreiben? (j/n) ";
  struct Case {
    const char* typed;
    bool overwrite;
    int asked;
  };
  // Answers may have spaces around them and any case, in German or English. "jein" begins with j
  // but is no yes, so the question comes again and "j" settles it: asked is 2. The end of input
  // counts as no, at once or after an unclear answer.
  const Case cases[] = {
      {"ja\n", true, 1},    {"  YES \n", true, 1},  {"y\n", true, 1},
      {"J\n", true, 1},     {"jein\nj\n", true, 2}, {"n\n", false, 1},
      {"Nein\n", false, 1}, {" no\n", false, 1},    {"vielleicht\nNO\n", false, 2},
      {"\x04", false, 1},   {"?\n\x04", false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A new folder for each case, so that neither an overwritten part.apt nor remembered values
    // carry over.
    TempDir dir;
    WritePart(dir);
    WriteFile(dir / "part.apt", std::string("keep me"));
    const Started run = StartOnTerminal(dir, {"-I", "part.inc", "-O", "part.apt", "-C", "-PRECISION", "4"}, c.typed);
    // Declining is not an error: the status is 0 for both answers.
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.errors.starts_with("Apt Datei existiert schon.\n" + question)) << run.errors;
    EXPECT_EQ(Count(run.errors, question), c.asked) << run.errors;
    // Shows that the pseudo-terminal was taken for a terminal, so the answer was really read
    // there.
    EXPECT_EQ(run.errors.find("kein Terminal"), std::string::npos) << run.errors;
    const std::string apt = ReadFile(dir / "part.apt");
    if (c.overwrite) {
      EXPECT_NE(apt.find("GOTO/1.2346,2,3"), std::string::npos) << apt;
      // With nothing remembered before, the given precision is saved together with the values in
      // use for the other two, 10 and 120.
      EXPECT_EQ(Remembered(dir), "Precision=4;Vector%20Precision=10;Width=120;");
    } else {
      EXPECT_EQ(apt, "keep me");
      EXPECT_TRUE(run.errors.ends_with("quorlan: nichts konvertiert, \"part.apt\" bleibt unverändert.\n"))
          << run.errors;
      // A refusal also leaves the given -PRECISION 4 unsaved.
      EXPECT_EQ(Remembered(dir), "none");
    }
  }
}

#endif  // QUORLAN_EXECUTABLE

}  // namespace quorlan
