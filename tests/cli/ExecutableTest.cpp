// The real program, started as a user starts it: exit statuses, messages on
// standard error, the usage text, and the remembered values in the user's
// configuration folder.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

#ifdef QUORLAN_EXECUTABLE

namespace fs = std::filesystem;
using testsupport::CrLf;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

struct Started {
  int status = -1;
  std::string errors;
};

/// Runs the program in `dir` without any display, with its configuration
/// below dir/config. Arguments are passed in single quotes.
Started Start(const TempDir& dir, const std::vector<std::string>& arguments) {
  std::string command = "cd '" + dir.path().string() +
                        "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME='" +
                        (dir / "config").string() + "' '" + QUORLAN_EXECUTABLE + "'";
  for (const std::string& argument : arguments) command += " '" + argument + "'";
  command += " >stdout.txt 2>stderr.txt </dev/null";
  const int raw = std::system(command.c_str());
  Started started;
  started.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  started.errors = ReadFile(dir / "stderr.txt");
  fs::remove(dir / "stdout.txt");
  fs::remove(dir / "stderr.txt");
  return started;
}

fs::path ConfigFile(const TempDir& dir) { return dir / "config/TALMIRCO/Quorlan.conf"; }

void WriteRemembered(const TempDir& dir, const std::string& lines) {
  fs::create_directories(dir / "config/TALMIRCO");
  WriteFile(ConfigFile(dir), "[Settings]\n" + lines);
}

/// The remembered values as the program wrote them, in a fixed order.
std::string Remembered(const TempDir& dir) {
  if (!fs::exists(ConfigFile(dir))) return "none";
  std::string text = ReadFile(ConfigFile(dir));
  std::string result;
  for (const char* key : {"Precision=", "Vector%20Precision=", "Width="}) {
    const auto at = text.find(std::string("\n") + key);
    if (at == std::string::npos) continue;
    result += text.substr(at + 1, text.find('\n', at + 1) - at - 1) + ";";
  }
  return result;
}

const std::string kHeaderOnlyApt = testsupport::Opening() + CrLf({"END", "FINI"});
const std::string kMessage104 = "Ungültiges Format beim Lesen der INC Einträge vorgefunden!\n";

TEST(Executable, ConvertsInBatchModeAndRemembersTheValues) {
  TempDir dir;
  WriteFile(dir / "part.inc", incasm::Assemble("header"));
  const Started run = Start(dir, {"-I", "part.inc", "-o", (dir / "part.apt").string(), "/PRECISION", "4"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(ReadFile(dir / "part.apt"), kHeaderOnlyApt);
  EXPECT_EQ(Remembered(dir), "Precision=4;Vector%20Precision=10;Width=120;");
}

TEST(Executable, AFailedConversionExitsWithOneShowsWhyAndStillRemembersTheValues) {
  TempDir dir;
  const Started missing = Start(dir, {"-I", "nowhere.inc", "-O", "out.apt", "-PRECISION", "3", "-WIDTH", "44"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.errors, "Unable to open INC file \"nowhere.inc\": No such file or directory\n");
  EXPECT_FALSE(fs::exists(dir / "out.apt"));
  EXPECT_EQ(Remembered(dir), "Precision=3;Vector%20Precision=10;Width=44;");

  WriteFile(dir / "bad.inc", incasm::Assemble("header version=301"));
  const Started wrongHeader = Start(dir, {"-I", "bad.inc", "-O", "out.apt", "-VPRECISION", "8"});
  EXPECT_EQ(wrongHeader.status, 1);
  EXPECT_EQ(wrongHeader.errors, kMessage104);
  EXPECT_EQ(ReadFile(dir / "out.apt"), "");
  EXPECT_EQ(Remembered(dir), "Precision=3;Vector%20Precision=8;Width=44;");

  WriteFile(dir / "cut.inc", incasm::Assemble("header\nrecord 250 hex:0102\nrecord FeedPoint zeros:14"));
  const Started invalid = Start(dir, {"-I", "cut.inc", "-O", "out.apt", "-DEBUG", "-WIDTH", "120"});
  EXPECT_EQ(invalid.status, 1);
  EXPECT_EQ(invalid.errors, "Invalid INC record encountered\n");
  EXPECT_EQ(ReadFile(dir / "out.apt"), testsupport::Opening() + CrLf({"$$ Unrecognized INC record #250, Size 2"}));
}

TEST(Executable, RefusesToWriteOverItsInput) {
  TempDir dir;
  const std::vector<std::uint8_t> inc = incasm::Assemble("header");
  WriteFile(dir / "part.inc", inc);
  const Started run = Start(dir, {"-I", "part.inc", "-O", "./part.inc"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, "The APT file \"./part.inc\" is the INC file \"part.inc\"; nothing was converted.\n");
  EXPECT_EQ(ReadFile(dir / "part.inc"), std::string(inc.begin(), inc.end()));
}

TEST(Executable, WithoutBothPathsAndWithoutADisplayItShowsTheUsage) {
  TempDir dir;
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, {"-I", "part.inc"}, {"-O", "part.apt", "-W"}}) {
    const Started run = Start(dir, arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.errors.starts_with("Aufruf: quorlan -I <Eingabe.INC> -O <Ausgabe.APT>")) << run.errors;
    EXPECT_NE(run.errors.find("-STOCKDEF"), std::string::npos);
  }
  EXPECT_EQ(Remembered(dir), "none") << "nothing converted, nothing remembered";
  EXPECT_FALSE(fs::exists(dir / "part.apt"));
}

TEST(Executable, ARememberedWidthBelow32Gives120AndTheCommandLineWins) {
  TempDir dir;
  WriteFile(dir / "part.inc", incasm::Assemble("header"));
  const std::string bannerAt20 = CrLf({"$$ ORVANTE INC to A$", "PT Translator $Revi$", "sion: 184 $ "});

  WriteRemembered(dir, "Width=20\nPrecision=5\n");
  EXPECT_EQ(Start(dir, {"-I", "part.inc", "-O", "part.apt"}).status, 0);
  EXPECT_EQ(ReadFile(dir / "part.apt"), kHeaderOnlyApt);
  EXPECT_EQ(Remembered(dir), "Precision=5;Vector%20Precision=10;Width=120;");

  WriteRemembered(dir, "Width=-7\n");
  EXPECT_EQ(Start(dir, {"-I", "part.inc", "-O", "part.apt"}).status, 0);
  EXPECT_EQ(ReadFile(dir / "part.apt"), kHeaderOnlyApt);

  EXPECT_EQ(Start(dir, {"-I", "part.inc", "-O", "part.apt", "-WIDTH", "20"}).status, 0);
  EXPECT_EQ(ReadFile(dir / "part.apt"), bannerAt20 + CrLf({"PARTNO/0", "UNITS/INCH", "END", "FINI"}));
  EXPECT_EQ(Remembered(dir), "Precision=6;Vector%20Precision=10;Width=20;");
}

}  // namespace

#endif  // QUORLAN_EXECUTABLE
