// The conversion run: which files it opens, what it refuses, what it leaves
// on disk and what it reports.

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/RunConversion.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace fs = std::filesystem;
using testsupport::CrLf;
using testsupport::NamesIn;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

const std::string kOldApt = "an APT file from an earlier run\r\n";

struct RunOutcome {
  int result;
  std::string messages;
};

// Runs one conversion in this process and returns its status with the text the observer collected.
// The observer dies with the call, so its text is copied into the outcome.
RunOutcome Convert(const std::string& input, const std::string& output) {
  context::ConversionSettings settings;
  settings.columnWidth = 120;
  settings.inputPath = input;
  settings.outputPath = output;
  context::CollectingObserver observer;
  const int result = driver::RunConversion(settings, observer);
  return {result, observer.messages};
}

TEST(RunConversion, AMissingInputIsReportedByNameAndReasonAndTouchesNoApt) {
  TempDir dir;
  const std::string missing = (dir / "nowhere.inc").string();
  WriteFile(dir / "old.apt", kOldApt);
  // The same missing input runs twice: against an existing APT, which must keep its bytes, and
  // against a new name, which must not appear. Both hold only if the input is checked before the
  // output is opened.
  const RunOutcome existing = Convert(missing, (dir / "old.apt").string());
  EXPECT_EQ(existing.result, -1);
  EXPECT_EQ(existing.messages,
            "Unable to open INC file \"" + missing + "\": " + testsupport::MissingFileReason() + "\n");
  EXPECT_EQ(ReadFile(dir / "old.apt"), kOldApt);

  const RunOutcome fresh = Convert(missing, (dir / "new.apt").string());
  EXPECT_EQ(fresh.result, -1);
  EXPECT_FALSE(fs::exists(dir / "new.apt"));
}

TEST(RunConversion, AnInputThatCannotBeReadIsReportedAndTouchesNoApt) {
  TempDir dir;
  // The path exists, so the missing-file reason does not fit; the folder must be reported as one,
  // in the same words on both platforms.
  fs::create_directory(dir / "folder.inc");
  WriteFile(dir / "old.apt", kOldApt);
  const RunOutcome run = Convert((dir / "folder.inc").string(), (dir / "old.apt").string());
  EXPECT_EQ(run.result, -1);
  EXPECT_EQ(run.messages, "Unable to open INC file \"" + (dir / "folder.inc").string() + "\": Is a directory\n");
  EXPECT_EQ(ReadFile(dir / "old.apt"), kOldApt);
}

// A pipe that nobody writes to: a named pipe on Windows, a FIFO on Linux.
class Pipe {
 public:
  explicit Pipe(const TempDir& dir) {
#ifdef _WIN32
    (void)dir;
    // Windows pipe names live in a namespace of their own, not in a folder, so the temporary
    // folder goes unused and the process id keeps test processes running at once from meeting on
    // one name.
    path_ = "\\\\.\\pipe\\quorlan-input-" + std::to_string(::GetCurrentProcessId());
    server_ = ::CreateNamedPipeA(path_.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
    made_ = server_ != INVALID_HANDLE_VALUE;
#else
    path_ = (dir / "pipe.inc").string();
    // Opening a FIFO for reading normally blocks until some process opens it for writing. None
    // does here, so a run that simply opened the path would hang.
    made_ = mkfifo(path_.c_str(), 0600) == 0;
#endif
  }
#ifdef _WIN32
  // The named pipe lasts only while a handle to it is open, so the object must outlive the
  // conversion that is given its path.
  ~Pipe() { ::CloseHandle(server_); }
#endif
  const std::string& path() const { return path_; }
  bool made() const { return made_; }

 private:
  std::string path_;
  bool made_ = false;
#ifdef _WIN32
  HANDLE server_;
#endif
};

TEST(RunConversion, AnInputThatIsNoRegularFileIsRefusedWithoutWaitingOnIt) {
  TempDir dir;
  const Pipe fifo(dir);
  // Without a pipe the path would merely be missing and the run would give another reason, so the
  // test stops here.
  ASSERT_TRUE(fifo.made());
  const std::string& pipe = fifo.path();
  const RunOutcome run = Convert(pipe, (dir / "out.apt").string());
  EXPECT_EQ(run.result, -1);
  EXPECT_EQ(run.messages, "Unable to open INC file \"" + pipe + "\": Not a regular file\n");
  EXPECT_FALSE(fs::exists(dir / "out.apt"));
}

TEST(RunConversion, AnEmptyInputFileIsAWrongHeader) {
  TempDir dir;
  // An empty file can be opened, so the run fails only at the header, with 0 of its 94 bytes
  // present.
  WriteFile(dir / "empty.inc", std::string());
  const RunOutcome run = Convert((dir / "empty.inc").string(), (dir / "out.apt").string());
  EXPECT_EQ(run.result, -1);
  EXPECT_EQ(run.messages,
            "Ungültiges Format beim Lesen der INC Einträge vorgefunden!\n"
            "Ort: Byte 0, Dateikopf (94 Bytes), abgeschnitten: 0 von 94 Bytes vorhanden\n");
  EXPECT_EQ(ReadFile(dir / "out.apt"), "");
}

TEST(RunConversion, AWrongHeaderEmptiesAnExistingApt) {
  TempDir dir;
  WriteFile(dir / "in.inc", incasm::Assemble("header version=301\nrecord 250 hex:0102"));
  WriteFile(dir / "out.apt", kOldApt);
  const RunOutcome run = Convert((dir / "in.inc").string(), (dir / "out.apt").string());
  EXPECT_EQ(run.result, -1);
  EXPECT_EQ(run.messages,
            "Ungültiges Format beim Lesen der INC Einträge vorgefunden!\n"
            "Ort: Byte 0, Dateikopf (94 Bytes), Kennung oder Version falsch\n");
  // Unlike an input that cannot be opened, a wrong header costs the old APT its contents: the file
  // stays, empty.
  EXPECT_EQ(ReadFile(dir / "out.apt"), "");
}

TEST(RunConversion, AnOutputFolderThatDoesNotExistCannotBeOpened) {
  TempDir dir;
  WriteFile(dir / "in.inc", incasm::Assemble("header"));
  const RunOutcome run = Convert((dir / "in.inc").string(), (dir / "missing" / "out.apt").string());
  EXPECT_EQ(run.result, -1);
  EXPECT_EQ(run.messages, "Unable to open apt stream\n");
  // The run neither creates the missing folder nor leaves a partial file beside the input.
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"in.inc"});
}

TEST(RunConversion, AnOutputThatIsTheInputIsRefusedBeforeAnythingIsWritten) {
  TempDir dir;
  fs::create_directory(dir / "sub");
  const std::vector<std::uint8_t> inc = incasm::Assemble("header\nrecord 250 hex:0102");
  const fs::path input = dir / "part.inc";
  WriteFile(input, inc);
  // A hard link is a second name for the same file, so no comparison of path text, however
  // normalised, can find it out.
  fs::create_hard_link(input, dir / "hard.apt");
  std::vector<std::string> spellings = {input.string(), (dir / "sub" / ".." / "part.inc").string(),
                                        (dir / "." / "part.inc").string(), (dir / "hard.apt").string()};
#ifdef _WIN32
  // A symbolic link needs a privilege on Windows that a test cannot count on
  // (and wine makes none): the hard link stands for both kinds.
  const fs::path link = dir / "hard.apt";
  const std::vector<std::string> names = {"hard.apt", "part.inc", "sub"};
#else
  const fs::path link = dir / "link.apt";
  fs::create_symlink(input, link);
  spellings.push_back(link.string());
  const std::vector<std::string> names = {"hard.apt", "link.apt", "part.inc", "sub"};
#endif
  for (const std::string& output : spellings) {
    const RunOutcome run = Convert(input.string(), output);
    EXPECT_EQ(run.result, -1) << output;
    EXPECT_EQ(run.messages,
              "The APT file \"" + output + "\" is the INC file \"" + input.string() + "\"; nothing was converted.\n");
    // Opening the output for writing would have emptied the input before it was read; the
    // unchanged bytes show that the refusal comes first.
    EXPECT_EQ(ReadFile(input), std::string(inc.begin(), inc.end())) << output;
  }
  // The same through a link on the input side.
  const RunOutcome viaLink = Convert(link.string(), input.string());
  EXPECT_EQ(viaLink.result, -1);
  EXPECT_EQ(ReadFile(input), std::string(inc.begin(), inc.end()));
  EXPECT_EQ(NamesIn(dir.path()), names);
}

TEST(RunConversion, AConvertedFileIsCompleteOnDiskAndAnExistingAptIsReplaced) {
  TempDir dir;
  WriteFile(dir / "in.inc", incasm::Assemble("header"));
  WriteFile(dir / "out.apt", kOldApt + kOldApt + kOldApt);
  const RunOutcome run = Convert((dir / "in.inc").string(), (dir / "out.apt").string());
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.messages, "");
  // A header without records gives only the opening lines, END and FINI. Comparing the whole file
  // shows that nothing of the three old copies remains behind them.
  EXPECT_EQ(ReadFile(dir / "out.apt"), testsupport::Opening() + CrLf({"END", "FINI"}));
}

}  // namespace

namespace {

/// An observer that fails as the environment can while the records are
/// converted: `failure` is thrown at the second record.
class FailingEnvironment : public context::CollectingObserver {
 public:
  explicit FailingEnvironment(std::function<void()> failure) : failure_(std::move(failure)) {}
  void ProgressPosition(std::uint64_t) override {
    // The first call passes, and the second throws through the converter that made it. A failure
    // that returned instead would let the run go on, since later counts no longer equal 2.
    if (++records_ == 2) failure_();
  }

 private:
  std::function<void()> failure_;
  int records_ = 0;
};

std::string MessagesOfAFailingEnvironment(std::function<void()> failure) {
  TempDir dir;
  WriteFile(dir / "part.inc", incasm::Assemble("header\nFeedPoint 1 0 0\nFeedPoint 2 0 0\nFeedPoint 3 0 0\n"));
  context::ConversionSettings settings;
  settings.inputPath = (dir / "part.inc").string();
  settings.outputPath = (dir / "part.apt").string();
  FailingEnvironment observer(std::move(failure));
  // This is an EXPECT because a fatal ASSERT needs a function returning void, and this one returns
  // the messages.
  EXPECT_EQ(driver::RunConversion(settings, observer), -1);
  return observer.messages;
}

// A failure of the machine, not of the INC file, names no place in the file:
// the second record is fine, and "Ort:" would send the user looking there.
TEST(RunConversion, AFailureThatIsNotTheIncFilesHasNoPlace) {
  const std::string noSpace = "Unable to hold back text in a temporary file: write: No space left on device";
  // The lambda may hold noSpace by reference because it is called before the statement ends. The
  // exception's own text becomes the message, while bad_alloc below gets a fixed sentence.
  EXPECT_EQ(MessagesOfAFailingEnvironment([&] { throw std::runtime_error(noSpace); }), noSpace + "\n");
  EXPECT_EQ(MessagesOfAFailingEnvironment([] { throw std::bad_alloc(); }), "Not enough memory for the conversion\n");
}

// A value no statement can take is the record's fault and names it, from
// whichever writer or handler finds it.
TEST(RunConversion, AnInvalidValueNamesItsRecord) {
  // The places follow from the record lengths. The header fills bytes 0 to 93, so record 1 starts
  // at 94. FeedPoint takes 14 bytes, which puts Operation at 108; Stop takes 2, which puts
  // StockSetup at 96; RotaryAxis takes 54, which puts FeedPointAxisNormal at 148.
  const struct {
    const char* records;
    const char* args;
    const char* messages;
  } cases[] = {
      {"FeedPoint 1 0 0\nOperation 99\n", "",
       "Operation type is out of range.\nOrt: Byte 108, Eintrag 2, Typ 243 (Operation)\n"},
      {"LatheToolDefinition orientation=9\n", "-TOOLINFO",
       "Invalid groove orientation\nOrt: Byte 94, Eintrag 1, Typ 10 (LatheToolDefinition)\n"},
      {"Stop\nStockSetup kind=4\n", "-STOCKDEF",
       "Invalid stock record encountered\nOrt: Byte 96, Eintrag 2, Typ 230 (StockSetup)\n"},
      {"RotaryAxis kind=3 point=0,0,0 direction=0,0,1\nFeedPointAxisNormal 1 1 0 axis=-1,0,0 normal=0,0,1\n", "-X",
       "Quad vector outside of tolerance\nOrt: Byte 148, Eintrag 2, Typ 115 (FeedPointAxisNormal)\n"},
  };
  for (const auto& c : cases) {
    const testsupport::ConversionOutcome outcome =
        testsupport::ConvertFixture(std::string("header\n") + c.records, c.args);
    EXPECT_EQ(outcome.result, -1) << c.records;
    EXPECT_EQ(outcome.messages, c.messages) << c.records;
  }
}

}  // namespace

}  // namespace quorlan
