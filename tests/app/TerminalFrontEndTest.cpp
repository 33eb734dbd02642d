// Batch runs on the terminal: the progress line, messages and the overwrite
// question.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "app/DisplayCheck.h"
#include "app/TerminalFrontEnd.h"

namespace {

int Count(const std::string& text, char c) { return static_cast<int>(std::count(text.begin(), text.end(), c)); }

const char kLine[] = "\rORVANTE INC zu APT Dateiformat Konvertierung... ";

}  // namespace

TEST(TerminalObserver, ProgressLineIsRedrawnOnlyWhenThePercentChanges) {
  std::ostringstream out;
  TerminalObserver observer(out, true);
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
  TerminalObserver observer(out, true);
  observer.ProgressStarted(1000);
  observer.ProgressPosition(300);
  observer.ShowMessage("Invalid INC record encountered");
  observer.ProgressFinished();
  EXPECT_EQ(out.str(), std::string(kLine) + "30%\nInvalid INC record encountered\n");
}

TEST(TerminalObserver, NoProgressLineWhenStandardErrorIsNoTerminal) {
  std::ostringstream out;
  TerminalObserver observer(out, false);
  observer.ProgressStarted(1000);
  observer.ProgressPosition(500);
  observer.ShowMessage("Unable to open apt stream");
  observer.ProgressFinished();
  EXPECT_EQ(out.str(), "Unable to open apt stream\n");
}

TEST(TerminalOverwriteQuestion, AnswersFromTheTerminal) {
  struct Case {
    const char* input;
    bool answer;
  };
  const Case cases[] = {{"j\n", true},     {"J\n", true}, {" ja \n", true}, {"JA", true},   {"n\n", false},
                        {"nein\n", false}, {"\n", false}, {"", false},      {"y\n", false}, {"jein\n", false}};
  for (const Case& c : cases) {
    std::istringstream in(c.input);
    std::ostringstream out;
    EXPECT_EQ(AskOverwriteOnTerminal(in, out, true), c.answer) << c.input;
    EXPECT_EQ(out.str(), "Apt Datei existiert schon.\nOK zum Überschreiben? (j/n) ");
  }
}

TEST(TerminalOverwriteQuestion, WithoutTerminalTheAnswerIsNoAndSaysSo) {
  std::istringstream in("j\n");
  std::ostringstream out;
  EXPECT_FALSE(AskOverwriteOnTerminal(in, out, false));
  EXPECT_NE(out.str().find("kein Terminal"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Nein"), std::string::npos);
  EXPECT_EQ(in.tellg(), 0) << "nothing may be read from a non-terminal";
  EXPECT_EQ(Count(out.str(), '\n'), 3);
}

namespace {

// Sets the display variables for one test and puts them back afterwards.
class DisplayEnvironment {
 public:
  DisplayEnvironment() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  ~DisplayEnvironment() {
    for (size_t i = 0; i < saved_.size(); ++i)
      saved_[i] ? setenv(kNames[i], saved_[i]->c_str(), 1) : unsetenv(kNames[i]);
  }
  static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

 private:
  std::vector<std::optional<std::string>> saved_;
};

}  // namespace

TEST(DisplayCheck, AnyOfTheDisplayVariablesAllowsTheDialog) {
  struct Case {
    const char* name;
    const char* value;
    bool configured;
  };
  const Case cases[] = {{nullptr, nullptr, false},
                        {"DISPLAY", ":0", true},
                        {"WAYLAND_DISPLAY", "wayland-0", true},
                        {"QT_QPA_PLATFORM", "offscreen", true},
                        {"DISPLAY", "", false}};
  for (const Case& c : cases) {
    DisplayEnvironment environment;
    if (c.name) setenv(c.name, c.value, 1);
    EXPECT_EQ(DisplayConfigured(), c.configured) << (c.name ? c.name : "none");
  }
}
