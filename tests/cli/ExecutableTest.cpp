// The real program, started as a user starts it: exit statuses, messages on
// standard error, the usage text, and the remembered values in the user's
// configuration folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/ProgramRun.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

#ifdef QUORLAN_EXECUTABLE

namespace fs = std::filesystem;
using testsupport::CrLf;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

using programrun::Remembered;
using programrun::Start;
using programrun::Started;
using programrun::WriteRemembered;

// The whole output for an input that holds a header and no records.
const std::string kHeaderOnlyApt = testsupport::Opening() + CrLf({"END", "FINI"});
#ifdef QUORLAN_EXECUTABLE_HAS_DIALOG
// The reason that ends the first error line depends on whether the options dialog was built in.
// The line feed is included so that the test can compare right up to the end of that line.
const std::string kNoDisplay = "keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).\n";
#else
const std::string kNoDisplay = "dieses Programm ist ohne Optionsdialog gebaut.\n";
#endif
const std::string kMessage104 = "Ungültiges Format beim Lesen der INC Einträge vorgefunden!\n";

TEST(Executable, ConvertsInBatchModeAndRemembersTheValues) {
  TempDir dir;
  WriteFile(dir / "part.inc", incasm::Assemble("header"));
  const Started run = Start(dir, {"-I", "part.inc", "-o", (dir / "part.apt").string(), "/PRECISION", "4"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(ReadFile(dir / "part.apt"), kHeaderOnlyApt);
  // The three values are written although only the precision was given; the other two are their
  // defaults. The space in the name appears as %20.
  EXPECT_EQ(Remembered(dir), "Precision=4;Vector%20Precision=10;Width=120;");
}

TEST(Executable, AFailedConversionExitsWithOneShowsWhyAndStillRemembersTheValues) {
  // The three runs share this folder, so each one starts with the values the run before it
  // remembered. The tests below depend on that order.
  TempDir dir;
  const Started missing = Start(dir, {"-I", "nowhere.inc", "-O", "out.apt", "-PRECISION", "3", "-WIDTH", "44"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.errors, "Unable to open INC file \"nowhere.inc\": " + testsupport::MissingFileReason() + "\n");
  // An input that cannot be opened leaves no output file behind. The wrong header below is found
  // later, when the output already exists, so there an empty file remains.
  EXPECT_FALSE(fs::exists(dir / "out.apt"));
  EXPECT_EQ(Remembered(dir), "Precision=3;Vector%20Precision=10;Width=44;");

  WriteFile(dir / "bad.inc", incasm::Assemble("header version=301"));
  const Started wrongHeader = Start(dir, {"-I", "bad.inc", "-O", "out.apt", "-VPRECISION", "8"});
  EXPECT_EQ(wrongHeader.status, 1);
  EXPECT_EQ(wrongHeader.errors, kMessage104 + "Ort: Byte 0, Dateikopf (94 Bytes), Kennung oder Version falsch\n");
  EXPECT_EQ(ReadFile(dir / "out.apt"), "");
  // Only the vector precision was given this time; 3 and 44 come from the failed run before.
  EXPECT_EQ(Remembered(dir), "Precision=3;Vector%20Precision=8;Width=44;");

  // The first record has an unknown type and is skipped with a warning; the second has 14 bytes
  // instead of 12 and ends the conversion. The width goes back to 120 because the remembered 44
  // would still apply.
  WriteFile(dir / "cut.inc", incasm::Assemble("header\nrecord 250 hex:0102\nrecord FeedPoint zeros:14"));
  const Started invalid = Start(dir, {"-I", "cut.inc", "-O", "out.apt", "-DEBUG", "-WIDTH", "120"});
  EXPECT_EQ(invalid.status, 1);
  EXPECT_EQ(invalid.errors,
            "Invalid INC record encountered\nOrt: Byte 98, Eintrag 2, Typ 1 (FeedPoint), Länge 14 statt 12 Bytes\n"
            "quorlan: Warnung: 1 Eintrag unbekannten Typs übersprungen (1 x Typ 250); sie stehen als Kommentare in "
            "der APT-Datei\n");
  // What was written before the failure stays in the file, so the closing END and FINI are absent.
  EXPECT_EQ(ReadFile(dir / "out.apt"), testsupport::Opening() + CrLf({"$$ Unrecognized INC record #250, Size 2"}));
}

TEST(Executable, RefusesToWriteOverItsInput) {
  TempDir dir;
  const std::vector<std::uint8_t> inc = incasm::Assemble("header");
  WriteFile(dir / "part.inc", inc);
  // The two spellings differ, so comparing the path texts would not reveal that they name the same
  // file.
  const Started run = Start(dir, {"-I", "part.inc", "-O", "./part.inc"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, "The APT file \"./part.inc\" is the INC file \"part.inc\"; nothing was converted.\n");
  EXPECT_EQ(ReadFile(dir / "part.inc"), std::string(inc.begin(), inc.end()));
}

TEST(Executable, WithoutBothPathsAndWithoutADisplayItShowsTheUsage) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows always has a desktop: without both paths the dialog opens (tests/win32 drives it)";
#endif
  TempDir dir;
  // No path, only the input, and only the output together with a flag: each lacks at least one of
  // the two paths. Status 2 sets this apart from a failed conversion, which gives 1.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, {"-I", "part.inc"}, {"-O", "part.apt", "-W"}}) {
    const Started run = Start(dir, arguments);
    EXPECT_EQ(run.status, 2);
    // If there is no line feed, npos + 1 wraps to 0 and the first line is empty, so the checks
    // below fail instead of reading out of range.
    const std::string firstLine = run.errors.substr(0, run.errors.find('\n') + 1);
    EXPECT_TRUE(firstLine.starts_with("quorlan: Fehler: ")) << run.errors;
    EXPECT_TRUE(firstLine.ends_with(kNoDisplay)) << run.errors;
    EXPECT_TRUE(run.errors.substr(firstLine.size()).starts_with("Aufruf: quorlan -I <Eingabe.INC> -O <Ausgabe.APT>"))
        << run.errors;
    EXPECT_NE(run.errors.find("-STOCKDEF"), std::string::npos);
    EXPECT_EQ(run.output, "");
  }
  EXPECT_EQ(Remembered(dir), "none") << "nothing converted, nothing remembered";
  EXPECT_FALSE(fs::exists(dir / "part.apt"));
}

TEST(Executable, ARememberedWidthBelow32Gives120AndTheCommandLineWins) {
  TempDir dir;
  WriteFile(dir / "part.inc", incasm::Assemble("header\nFeedPoint 1234.5 2345.5 3456.5"));
  const std::string opening = CrLf(
      {"$$ ORVANTE INC to APT Translator $Revision: 184 $ ", "PARTNO/0", "UNITS/INCH", "MULTAX/OFF", "FEDRAT/IPM,2"});
  const std::string at120 = opening + CrLf({"GOTO/1234.5,2345.5,3456.5", "END", "FINI"});
  // GOTO/ and the first two numbers with their commas take 19 characters, and the $ fills column
  // 20. The opening is the same for both widths, so its longer lines are not broken at 20.
  const std::string at20 = opening + CrLf({"GOTO/1234.5,2345.5,$", "3456.5", "END", "FINI"});

  WriteRemembered(dir, "Width=20\nPrecision=5\n");
  EXPECT_EQ(Start(dir, {"-I", "part.inc", "-O", "part.apt"}).status, 0);
  EXPECT_EQ(ReadFile(dir / "part.apt"), at120);
  // The replaced width is saved as 120, while the stored precision of 5 is kept.
  EXPECT_EQ(Remembered(dir), "Precision=5;Vector%20Precision=10;Width=120;");

  WriteRemembered(dir, "Width=-7\n");
  EXPECT_EQ(Start(dir, {"-I", "part.inc", "-O", "part.apt"}).status, 0);
  EXPECT_EQ(ReadFile(dir / "part.apt"), at120);

  EXPECT_EQ(Start(dir, {"-I", "part.inc", "-O", "part.apt", "-WIDTH", "20"}).status, 0);
  EXPECT_EQ(ReadFile(dir / "part.apt"), at20);
  // The precision is back at its default of 6 because the second WriteRemembered replaced the file
  // that held 5. The width of 20 is saved as given.
  EXPECT_EQ(Remembered(dir), "Precision=6;Vector%20Precision=10;Width=20;");
}

}  // namespace

#endif  // QUORLAN_EXECUTABLE

}  // namespace quorlan
