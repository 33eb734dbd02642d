// The start-up sequence: remembered values, command line, dialog or batch,
// overwrite question, one conversion, remembered values written back.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

#include "app/BatchRun.h"
#include "app/CQuorlanApp.h"
#include "tests/support/MemoryStore.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

using testsupport::MemoryStore;

// Runs the start-up sequence without a screen, a terminal or a real settings store. The scripted
// front end answers the dialog and the overwrite question from fields that a test sets before the
// start, and it records what it was asked and shown. StartupRun joins it with a store in memory
// and two string streams, runs the application once and keeps the results; Files supplies an INC
// file and a path for the APT file. The tests then compare exit status, streams, stored values and
// the files on disk.
class ScriptedFrontEnd : public app::IStartupFrontEnd {
 public:
  app::DialogOutcome RunOptionsDialog(context::ConversionSettings& settings) override {
    ++dialogs;
    // Copied before the edits, so it holds what the application handed to the dialog and not what
    // the user made of it.
    shownInDialog = settings;
    // The edits are made for a cancelled dialog too, which lets a test show that they are then not
    // used. A dialog that cannot open changes nothing.
    if (dialogEdits && dialogOutcome != app::DialogOutcome::Unavailable) dialogEdits(settings);
    return dialogOutcome;
  }
  bool ConfirmOverwrite(const std::string& path) override {
    ++questions;
    askedAbout = path;
    return overwriteAnswer;
  }
  // This text turns up again at the end of the expected error line, after "lässt sich nicht
  // öffnen: ".
  std::string WhyNoDialog() const override { return "kein Bildschirm im Test"; }
  context::IConversionObserver& Observer(bool dialogBranch) override {
    observedFromDialog = dialogBranch;
    return observer;
  }
  // Keeps one entry for each call, so a call with an empty list would differ from no call.
  void ShowRunWarnings(const std::vector<std::string>& lines) override { shownWarnings.push_back(lines); }

  app::DialogOutcome dialogOutcome = app::DialogOutcome::Accepted;
  std::function<void(context::ConversionSettings&)> dialogEdits;
  // The answer is No unless a test says otherwise, so an unexpected question shows as a declined
  // run.
  bool overwriteAnswer = false;
  int dialogs = 0;
  int questions = 0;
  std::string askedAbout;
  context::ConversionSettings shownInDialog;
  // Stays empty until the application asks for an observer, which tells "never asked" from "asked
  // for a batch run".
  std::optional<bool> observedFromDialog;
  std::vector<std::vector<std::string>> shownWarnings;
  context::CollectingObserver observer;
};

// The order of the members matters: both paths are built from dir, which must therefore be
// initialised first. Only the INC file is written; the APT file does not exist until a run or a
// test creates it.
struct Files {
  TempDir dir;
  std::string inc = (dir / "part.inc").string();
  std::string apt = (dir / "part.apt").string();
  Files() { WriteFile(inc, incasm::Assemble("header\n")); }
};

struct StartupRun {
  MemoryStore store;
  ScriptedFrontEnd ui;
  std::ostringstream output;
  std::ostringstream errors;
  // Differs from the 0 and 1 that the tests name, so a run that was never started does not look
  // finished.
  int status = -99;
  bool attempted = false;
  context::ConversionSettings settings;

  // The application lives only inside this call, so its state is copied into the struct before it
  // goes.
  void Start(const std::vector<std::string>& arguments) {
    app::CQuorlanApp app(store, ui, output, errors);
    status = app.InitInstance(arguments);
    attempted = app.conversionAttempted();
    settings = app.settings();
  }
};

// The last two statements of a complete APT file; the tests take them as the sign that a
// conversion ran to its end.
const std::string kEnd = "END\r\nFINI\r\n";

bool EndsWith(const std::string& text, const std::string& tail) {
  // The length is compared first because the sizes are unsigned: for a text shorter than the tail
  // the subtraction would wrap to a huge position, and compare would throw.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

TEST(StartupSequence, WithoutArgumentsTheDialogShowsTheRememberedValues) {
  StartupRun run;
  run.store.values = {{"Precision", 3}, {"Vector Precision", 7}, {"Width", 20}};
  // Cancelling ends the run right after the dialog, so no INC file is needed.
  run.ui.dialogOutcome = app::DialogOutcome::Cancelled;
  run.Start({});
  ASSERT_EQ(run.ui.dialogs, 1);
  EXPECT_EQ(run.ui.shownInDialog.precision, 3);
  EXPECT_EQ(run.ui.shownInDialog.vectorPrecision, 7);
  EXPECT_EQ(run.ui.shownInDialog.columnWidth, 120);  // a remembered width below 32
  EXPECT_TRUE(run.ui.shownInDialog.inputPath.empty());
  EXPECT_FALSE(run.ui.shownInDialog.worldCoordinates);
}

TEST(StartupSequence, CommandLineDecidesBetweenDialogAndBatch) {
  struct Case {
    std::vector<std::string> arguments;
    bool dialog;
    std::string input, output;
  };
  // Batch needs both paths and no -D. One missing path opens the dialog with the other already
  // filled in, and switches such as -W alone do not count as a path.
  const Case cases[] = {
      {{"-I", "a.inc", "-O", "a.apt"}, false, "a.inc", "a.apt"},
      {{"-I", "a.inc", "-O", "a.apt", "-D"}, true, "a.inc", "a.apt"},
      {{"-I", "a.inc"}, true, "a.inc", ""},
      {{"-O", "a.apt"}, true, "", "a.apt"},
      {{"-W", "-PRECISION", "4"}, true, "", ""},
  };
  // Each row gets its own run, since the counters and stored values would otherwise carry over.
  for (const Case& c : cases) {
    StartupRun run;
    run.ui.dialogOutcome = app::DialogOutcome::Cancelled;
    run.Start(c.arguments);
    SCOPED_TRACE(c.arguments.size());
    EXPECT_EQ(run.ui.dialogs, c.dialog ? 1 : 0);
    EXPECT_EQ(run.settings.inputPath, c.input);
    EXPECT_EQ(run.settings.outputPath, c.output);
    if (c.dialog) {
      EXPECT_EQ(run.ui.shownInDialog.inputPath, c.input);
    }
  }
}

// A file dropped on the program or opened with it arrives as one plain
// argument: the dialog opens with it and the APT file proposed beside it.
TEST(StartupSequence, AFileGivenAloneOpensTheDialogWithItAndItsAptFile) {
  // Nothing is written to this folder, so the INC path is taken without the file being there. The
  // proposed name swaps the ending ".INC" for ".apt" and keeps the space in "Teil 1".
  TempDir dir;
  const std::string inc = (dir / "Teil 1.INC").string();
  const std::string apt = (dir / "Teil 1.apt").string();
  const std::string folder = dir.path().string();
  struct Case {
    std::vector<std::string> arguments;
    std::string input, output;
    bool worldCoordinates;
  };
  const Case cases[] = {
      {{inc}, inc, apt, false},
      {{"-W", inc}, inc, apt, true},
      {{inc, "-O", "other.apt"}, inc, "other.apt", false},
      {{"-I", "x.inc", inc}, "x.inc", "", false},  // -I named the INC file; the plain one stays unused
      {{inc, "b.inc"}, "", "", false},             // two plain arguments: neither is taken
      {{folder}, "", "", false},                   // a folder is no INC file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front() + " ... (" + std::to_string(c.arguments.size()) + ")");
    StartupRun run;
    run.ui.dialogOutcome = app::DialogOutcome::Cancelled;
    run.Start(c.arguments);
    // The values shown in the dialog mean nothing if it was not opened, so the row stops here.
    ASSERT_EQ(run.ui.dialogs, 1);
    EXPECT_EQ(run.ui.shownInDialog.inputPath, c.input);
    EXPECT_EQ(run.ui.shownInDialog.outputPath, c.output);
    EXPECT_EQ(run.ui.shownInDialog.worldCoordinates, c.worldCoordinates);
    // A plain argument that stays unused is dropped without a warning.
    EXPECT_EQ(run.errors.str(), "");
  }
}

// Standard error is where a batch run's warnings go; a run from the dialog
// shows them as well, since its console may be gone.
TEST(StartupSequence, ARunFromTheDialogShowsItsWarnings) {
  for (const bool dialog : {true, false}) {
    SCOPED_TRACE(dialog ? "dialog" : "batch");
    Files files;
    // Replaces the header-only file from the constructor. Two records of the same unknown type
    // must give one warning with the count 2, not two warnings.
    WriteFile(files.inc, incasm::Assemble("header\nrecord 250 hex:0102\nrecord 250 hex:0102\n"));
    StartupRun run;
    std::vector<std::string> arguments{"-I", files.inc, "-O", files.apt, "-NOSAVE"};
    // Both paths are given, so only -D leads this run to the dialog.
    if (dialog) arguments.push_back("-D");
    run.Start(arguments);
    EXPECT_EQ(run.status, app::kExitConverted);
    const std::string line =
        "quorlan: Warnung: 2 Einträge unbekannten Typs übersprungen (2 x Typ 250); -DEBUG schreibt sie als "
        "Kommentare in die APT-Datei";
    EXPECT_EQ(run.errors.str(), line + "\n");
    // The dialog run makes one call with one line; the batch run makes no call at all, not even
    // one with an empty list.
    EXPECT_EQ(run.ui.shownWarnings,
              dialog ? std::vector<std::vector<std::string>>{{line}} : std::vector<std::vector<std::string>>{});
  }
}

TEST(StartupSequence, DialogOkConvertsAndRemembersTheDialogValues) {
  Files files;
  StartupRun run;
  // The lambda holds the files by reference and runs inside Start, while they still exist.
  run.ui.dialogEdits = [&](context::ConversionSettings& s) {
    s.inputPath = files.inc;
    s.outputPath = files.apt;
    s.precision = 5;
    s.vectorPrecision = 9;
    s.columnWidth = 80;
  };
  // No argument is given, so paths and formats can only come from the edits above.
  run.Start({});
  EXPECT_EQ(run.status, app::kExitConverted);
  EXPECT_TRUE(EndsWith(ReadFile(files.apt), kEnd));
  EXPECT_EQ(run.ui.observedFromDialog, std::optional<bool>(true));
  // Comparing the whole map shows that these three numbers are stored and the paths are not.
  EXPECT_EQ(run.store.values, (std::map<std::string, int>{{"Precision", 5}, {"Vector Precision", 9}, {"Width", 80}}));
}

TEST(StartupSequence, NothingConvertedAndNothingRememberedWhenTheUserDeclines) {
  struct Case {
    const char* what;
    app::DialogOutcome outcome;
    bool emptyOutput;
    int status;
    const char* errors;
  };
  const Case cases[] = {
      {"cancelled", app::DialogOutcome::Cancelled, false, app::kExitDeclined, ""},
      {"OK with an empty path", app::DialogOutcome::Accepted, true, app::kExitUsage, ""},
      {"no display", app::DialogOutcome::Unavailable, false, app::kExitUsage,
       "quorlan: Fehler: -I <Eingabe.INC> und -O <Ausgabe.APT> fehlen, und der Optionsdialog lässt sich nicht "
       "öffnen: kein Bildschirm im Test.\nAufruf: quorlan -I"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Files files;
    StartupRun run;
    run.ui.dialogOutcome = c.outcome;
    // In the cancelled row both paths are filled in and would be enough for a conversion, so it is
    // the outcome that must stop the run. With an unavailable dialog this is not called.
    run.ui.dialogEdits = [&](context::ConversionSettings& s) {
      s.inputPath = files.inc;
      s.outputPath = c.emptyOutput ? "" : files.apt;
    };
    // The precision gives the run something to remember; zero writes below show that it was not
    // kept.
    run.Start({"-PRECISION", "3"});
    EXPECT_EQ(run.status, c.status);
    EXPECT_FALSE(run.attempted);
    EXPECT_FALSE(std::filesystem::exists(files.apt));
    EXPECT_EQ(run.store.writes, 0);
    // Tests for a prefix, so the usage text after the message need not be repeated. An empty
    // expected text matches anything, so the first two rows demand nothing of the errors.
    EXPECT_EQ(run.errors.str().rfind(c.errors, 0), 0u) << run.errors.str();
  }
}

TEST(StartupSequence, BatchFailureStillRemembersTheValues) {
  TempDir dir;
  StartupRun run;
  // The INC file is never created, which makes the conversion fail after it was begun. That is why
  // the run counts as attempted, unlike a declined one.
  run.Start({"-I", (dir / "missing.inc").string(), "-O", (dir / "out.apt").string(), "-PRECISION", "3"});
  EXPECT_EQ(run.status, app::kExitFailed);
  EXPECT_TRUE(run.attempted);
  EXPECT_FALSE(run.ui.observer.messages.empty());
  EXPECT_EQ(run.ui.observedFromDialog, std::optional<bool>(false));
  // Indexing inserts 0 for a missing key, so a value that was not stored fails the comparison
  // instead of throwing.
  EXPECT_EQ(run.store.values["Precision"], 3);
  // The width was not on the command line; the default of 120 is written back as well.
  EXPECT_EQ(run.store.values["Width"], 120);
}

TEST(StartupSequence, BatchOverwriteQuestion) {
  struct Case {
    const char* what;
    bool warn;
    bool exists;
    bool answer;
    int questions;
    bool converted;
  };
  // The question needs both -C and an existing file. In the last two rows the prepared answer is
  // No, so a question asked there would also stop the conversion.
  const Case cases[] = {
      {"-C, file exists, Nein", true, true, false, 1, false},
      {"-C, file exists, Ja", true, true, true, 1, true},
      {"-C, no file", true, false, false, 0, true},
      {"no -C, file exists", false, true, false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Files files;
    // This text does not end with the closing statements, so the check on the file's end tells an
    // untouched file from a converted one.
    if (c.exists) WriteFile(files.apt, std::string("keep me"));
    StartupRun run;
    run.ui.overwriteAnswer = c.answer;
    std::vector<std::string> arguments{"-I", files.inc, "-O", files.apt};
    if (c.warn) arguments.push_back("-C");
    run.Start(arguments);
    EXPECT_EQ(run.ui.questions, c.questions);
    if (c.questions) {
      EXPECT_EQ(run.ui.askedAbout, files.apt);
    }
    EXPECT_EQ(run.status, c.converted ? app::kExitConverted : app::kExitDeclined);
    EXPECT_EQ(run.attempted, c.converted);
    // One write each for the precision, the vector precision and the width.
    EXPECT_EQ(run.store.writes, c.converted ? 3 : 0);
    EXPECT_EQ(EndsWith(ReadFile(files.apt), kEnd), c.converted);
    EXPECT_EQ(run.errors.str(),
              c.converted ? "" : "quorlan: nichts konvertiert, \"" + files.apt + "\" bleibt unverändert.\n");
  }
}

TEST(StartupSequence, TheDialogBranchLeavesTheOverwriteQuestionToTheDialog) {
  Files files;
  WriteFile(files.apt, std::string("old"));
  StartupRun run;
  // The scripted dialog accepts without edits, so the paths from the command line are used. The
  // overwrite answer is still No, so asking here would change the status too.
  run.Start({"-I", files.inc, "-O", files.apt, "-C", "-D"});
  EXPECT_EQ(run.ui.questions, 0);
  EXPECT_EQ(run.status, app::kExitConverted);
}

TEST(StartupSequence, TheUsageTextSaysFirstWhatIsMissing) {
  struct Case {
    std::vector<std::string> arguments;
    std::string what;
  };
  // The message names the missing paths, with a plural verb when both are absent. With both given,
  // -D is the only reason to need the dialog, and the text says that instead.
  const Case cases[] = {
      {{}, "-I <Eingabe.INC> und -O <Ausgabe.APT> fehlen, und der Optionsdialog"},
      {{"-O", "a.apt"}, "-I <Eingabe.INC> fehlt, und der Optionsdialog"},
      {{"-I", "a.inc", "-W"}, "-O <Ausgabe.APT> fehlt, und der Optionsdialog"},
      {{"-I", "a.inc", "-O", "a.apt", "-D"}, "-D verlangt den Optionsdialog, aber er"},
  };
  for (const Case& c : cases) {
    StartupRun run;
    run.ui.dialogOutcome = app::DialogOutcome::Unavailable;
    run.Start(c.arguments);
    EXPECT_EQ(run.status, app::kExitUsage);
    // Compares the whole output, so the complete usage text has to follow the error line and
    // nothing may come after it.
    EXPECT_EQ(run.errors.str(),
              "quorlan: Fehler: " + c.what + " lässt sich nicht öffnen: kein Bildschirm im Test.\n" + app::UsageText());
    EXPECT_EQ(run.output.str(), "");
  }
}

TEST(StartupSequence, HelpAndVersionAnswerOnTheOutputAndDoNothingElse) {
  struct Case {
    std::vector<std::string> arguments;
    std::string output;
  };
  Files files;
  // Three of the rows carry switches that would otherwise start a batch run, open the dialog or
  // store a precision, so these rows show that help and version come first.
  const Case cases[] = {
      {{"--help"}, app::UsageText()},
      {{"/?", "-I", files.inc, "-O", files.apt}, app::UsageText()},
      {{"-h", "-D"}, app::UsageText()},
      {{"--version", "-I", files.inc, "-O", files.apt, "-PRECISION", "3"}, app::VersionLine()},
  };
  for (const Case& c : cases) {
    StartupRun run;
    run.Start(c.arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.str(), c.output);
    EXPECT_EQ(run.errors.str(), "");
    EXPECT_EQ(run.ui.dialogs, 0);
    EXPECT_FALSE(run.attempted);
    EXPECT_EQ(run.store.writes, 0);
  }
  // The rows share one set of files, so a single check after the loop covers them all.
  EXPECT_FALSE(std::filesystem::exists(files.apt));
  EXPECT_TRUE(app::VersionLine().starts_with("quorlan 1.")) << app::VersionLine();
}

TEST(StartupSequence, NoSaveConvertsButRemembersNothing) {
  for (bool dialog : {false, true}) {
    SCOPED_TRACE(dialog ? "dialog" : "batch");
    Files files;
    StartupRun run;
    // The switch is also taken with a slash and in lower case. The precision would be stored if it
    // had no effect.
    std::vector<std::string> arguments{"-I", files.inc, "-O", files.apt, "-PRECISION", "3", "/nosave"};
    if (dialog) arguments.push_back("-D");
    run.Start(arguments);
    EXPECT_EQ(run.status, app::kExitConverted);
    EXPECT_TRUE(EndsWith(ReadFile(files.apt), kEnd));
    EXPECT_EQ(run.store.writes, 0);
  }
}

TEST(StartupSequence, CommandLineWarningsGoToTheErrorsAndTheRunGoesOn) {
  Files files;
  StartupRun run;
  // The unknown switch stands before -I and must not swallow it as its value. -WIDTH is last and
  // has no value, so the width keeps its default of 120, as the stored value shows.
  run.Start({"-FOOBAR", "-I", files.inc, "-O", files.apt, "-WIDTH"});
  EXPECT_EQ(run.status, app::kExitConverted);
  EXPECT_EQ(run.errors.str(),
            "quorlan: Warnung: unbekannter Schalter -FOOBAR wird ignoriert\n"
            "quorlan: Warnung: -WIDTH ohne Wert am Ende der Befehlszeile wird ignoriert\n");
  EXPECT_EQ(run.output.str(), "");
  EXPECT_EQ(run.store.values["Width"], 120);
}

namespace {

/// Remembered values that cannot be written back.
class ReadOnlyStore : public testsupport::MemoryStore {
 public:
  // Throws at the first value to be written, which comes after the conversion.
  void Save(const std::string&, int) override { throw std::runtime_error("the settings file is read-only"); }
};

}  // namespace

TEST(StartupSequence, AFailureAfterTheConversionIsSaidNotSwallowed) {
  Files files;
  ReadOnlyStore store;
  ScriptedFrontEnd ui;
  std::ostringstream output, errors;
  // Built by hand because StartupRun owns a plain MemoryStore and could not hold the read-only
  // one.
  app::CQuorlanApp app(store, ui, output, errors);
  // The exception must not leave InitInstance: it becomes the status 1 and an error line with the
  // exception's own text.
  EXPECT_EQ(app.InitInstance({"-I", files.inc, "-O", files.apt}), 1);
  EXPECT_EQ(errors.str(), "quorlan: Fehler: the settings file is read-only\n");
}

}  // namespace quorlan
