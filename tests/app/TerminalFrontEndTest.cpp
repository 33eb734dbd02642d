// Batch runs on the terminal: the progress line, messages and the overwrite
// question.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "app/TerminalFrontEnd.h"
#include "tests/support/TestSupport.h"

namespace quorlan {

namespace {

// Checks the terminal side of a batch run through string streams, byte for byte. One half drives
// an observer through a conversion and compares the progress line, messages and warnings it draws;
// the other feeds typed answers to the overwrite question. In both, a flag passed by the test says
// whether a terminal is there, and without one no progress line is drawn and no answer is read.
// Count serves to check the number of lines in a longer text.
int Count(const std::string& text, char c) { return static_cast<int>(std::count(text.begin(), text.end(), c)); }

// The leading carriage return puts the cursor back to the start, so each drawing covers the one
// before. The percent follows directly and no line feed is sent until the line is done.
const char kLine[] = "\rORVANTE INC zu APT Dateiformat Konvertierung... ";

}  // namespace

TEST(TerminalObserver, ProgressLineIsRedrawnOnlyWhenThePercentChanges) {
  std::ostringstream out;
  app::TerminalObserver observer(out, true);
  // With a total of 1000 the percent is the position divided by 10 and cut off: 96 and 97 both
  // give 9. The start itself draws nothing.
  observer.ProgressStarted(1000);
  observer.ProgressPosition(96);
  observer.ProgressPosition(97);  // 9% again: nothing drawn
  observer.ProgressPosition(500);
  observer.ProgressPosition(1000);
  observer.ProgressFinished();
  EXPECT_EQ(out.str(), std::string(kLine) + "9%" + kLine + "50%" + kLine + "100%\n");
}

TEST(TerminalObserver, MessagesStartOnAFreshLine) {
  std::ostringstream out;
  app::TerminalObserver observer(out, true);
  observer.ProgressStarted(1000);
  observer.ProgressPosition(300);
  observer.ShowMessage("Invalid INC record encountered");
  // The message has already closed the progress line, so the end adds no second line feed.
  observer.ProgressFinished();
  EXPECT_EQ(out.str(), std::string(kLine) + "30%\nInvalid INC record encountered\n");
}

TEST(TerminalObserver, AMoveOfManyStepsIsWarnedOfOnceAndItsStepsShownInTheLine) {
  std::ostringstream out;
  app::TerminalObserver observer(out, true);
  observer.ProgressStarted(1000);
  observer.ProgressPosition(300);
  observer.ManySteps(120, 0, 200000);
  // The second call for the record at byte 120 only redraws the count; the warning is not
  // repeated.
  observer.ManySteps(120, 65536, 200000);
  observer.ProgressPosition(301);  // the same percent: drawn again over the note
  observer.ProgressFinished();
  const std::string warning =
      "quorlan: Warnung: die Bewegung des Eintrags bei Byte 120 wird in 200000 Schritte geteilt; die APT-Datei "
      "wird entsprechend gross\n";
  // The escape sequence clears the rest of the line. Without it the short "30%" drawn last would
  // leave the end of the longer note standing.
  EXPECT_EQ(out.str(), std::string(kLine) + "30%\n" + warning + kLine +
                           "30% - Bewegung in 200000 Schritten: 0 geschrieben\x1b[K" + kLine +
                           "30% - Bewegung in 200000 Schritten: 65536 geschrieben\x1b[K" + kLine + "30%\x1b[K\n");
}

TEST(TerminalObserver, WithoutATerminalAManyStepsMoveGivesTheWarningAlone) {
  std::ostringstream out;
  app::TerminalObserver observer(out, false);
  observer.ProgressStarted(1000);
  observer.ManySteps(7, 0, 100001);
  observer.ManySteps(7, 65536, 100001);
  // Looking ahead leaves no trace in the output either when there is no terminal.
  observer.LookingAhead(900);
  observer.ProgressFinished();
  EXPECT_EQ(out.str(),
            "quorlan: Warnung: die Bewegung des Eintrags bei Byte 7 wird in 100001 Schritte geteilt; die APT-Datei "
            "wird entsprechend gross\n");
}

TEST(TerminalObserver, NoProgressLineWhenStandardErrorIsNoTerminal) {
  std::ostringstream out;
  app::TerminalObserver observer(out, false);
  observer.ProgressStarted(1000);
  observer.ProgressPosition(500);
  observer.ShowMessage("Unable to open apt stream");
  observer.ProgressFinished();
  EXPECT_EQ(out.str(), "Unable to open apt stream\n");
}

TEST(TerminalOverwriteQuestion, AnswersFromTheTerminal) {
  const std::string question = "Apt Datei existiert schon.\nOK zum Überschreiben? (j/n) ";
  const std::string again = "Bitte j (ja) oder n (nein) eingeben. OK zum Überschreiben? (j/n) ";
  struct Case {
    const char* input;
    bool answer;
    int asked;        // how often the question was put
    bool endOfInput;  // the input ran out before an answer
  };
  // Answers are compared as whole words, without regard to case or to blanks, tabs and a carriage
  // return around them, so "jein", "yess" and "jaa" are asked again. "JA" counts without a line
  // end. In the last row "o", "k" and the empty line are refused and "y" ends the asking at the
  // fourth question, with "n" left unread.
  const Case cases[] = {
      {"j\n", true, 1, false},         {"J\n", true, 1, false},           {" ja \n", true, 1, false},
      {"JA", true, 1, false},          {"y\n", true, 1, false},           {"Yes\r\n", true, 1, false},
      {"\tYES\n", true, 1, false},     {"n\n", false, 1, false},          {"nein\n", false, 1, false},
      {"No\n", false, 1, false},       {" N \n", false, 1, false},        {"", false, 1, true},
      {"\n", false, 2, true},          {"jein\nja\n", true, 2, false},    {"vielleicht\nx\nno\n", false, 3, false},
      {"yess\njaa\n", false, 3, true}, {"o\nk\n\ny\nn\n", true, 4, false}};
  for (const Case& c : cases) {
    std::istringstream in(c.input);
    std::ostringstream out;
    EXPECT_EQ(app::AskOverwriteOnTerminal(in, out, true), c.answer) << c.input;
    std::string expected = question;
    // Starts at 1 because the first question has its own, longer text.
    for (int i = 1; i < c.asked; ++i) expected += again;
    if (c.endOfInput) expected += "\n";  // closes the question's line
    EXPECT_EQ(out.str(), expected) << c.input;
  }
}

TEST(TerminalOverwriteQuestion, WithoutTerminalTheAnswerIsNoAndSaysSo) {
  // The input holds a yes, so the answer No shows that it was not used.
  std::istringstream in("j\n");
  std::ostringstream out;
  EXPECT_FALSE(app::AskOverwriteOnTerminal(in, out, false));
  EXPECT_NE(out.str().find("kein Terminal"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Nein"), std::string::npos);
  EXPECT_EQ(in.tellg(), 0) << "nothing may be read from a non-terminal";
  EXPECT_EQ(Count(out.str(), '\n'), 3);
}

}  // namespace quorlan
