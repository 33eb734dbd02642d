/*
 * Writes a conversion's messages and one redrawn progress line to a stream, and asks the overwrite
 * question on the terminal. ProgressStarted has to come first, since it resets the percent and the
 * clock that later calls measure against. Percent and notes share that one line: lineOpen_ means a
 * newline is still owed, noteShown_ that the next position update must erase a note.
 */
#include "app/TerminalFrontEnd.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <string>

#include "app/UiTexts.h"
#include "platform/Terminal.h"

namespace quorlan::app {

namespace {

constexpr const char* kCaption = uitext::kProgressCaption;

std::string Lower(std::string text) {
  // The unsigned char parameter keeps UTF-8 bytes above 127 non-negative; std::tolower is
  // undefined for negative values other than EOF.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  // For " ja\r" first is 1 and the last kept character is at 2, so the length is 2 - 1 + 1 = 2.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void TerminalObserver::ShowMessage(const std::string& text) {
  EndProgressLine();
  out_ << text << std::endl;
}

// A look ahead that ends this soon is not worth a word.
constexpr auto kLookAheadQuietTime = std::chrono::milliseconds(500);

void TerminalObserver::ProgressStarted(std::uint64_t length) {
  percent_ = ProgressPercent{};
  percent_.SetRange(0, static_cast<std::int64_t>(length));
  started_ = std::chrono::steady_clock::now();
}

void TerminalObserver::ProgressPosition(std::uint64_t position) {
  if (!showProgress_) return;
  // When Update returns false nothing is redrawn, unless a note still covers the percent and has
  // to be replaced.
  if (!percent_.Update(static_cast<std::int64_t>(position)) && !noteShown_) return;
  // '\r' goes back to the line's start; the percent only grows, so the new
  // text covers the old one, unless a note stood there.
  if (noteShown_) {
    DrawLine(std::string(kCaption) + ' ' + percent_.text());
    noteShown_ = false;
    return;
  }
  out_ << '\r' << kCaption << ' ' << percent_.text() << std::flush;
  lineOpen_ = true;
}

void TerminalObserver::DrawLine(const std::string& text) {
  out_ << '\r' << text << "\x1b[K" << std::flush;  // erase to the end of the line
  lineOpen_ = true;
}

void TerminalObserver::LookingAhead(std::uint64_t position) {
  if (!showProgress_ || std::chrono::steady_clock::now() - started_ < kLookAheadQuietTime) return;
  DrawLine(std::string(kCaption) + ' ' +
           uitext::LookingAheadNote(ProgressPercent::Text(percent_.PercentOf(static_cast<std::int64_t>(position)))));
  noteShown_ = true;
}

void TerminalObserver::ManySteps(std::uint64_t recordOffset, std::uint64_t done, std::uint64_t total) {
  // The call with done at 0 writes the warning on a line of its own, even when no progress is
  // drawn.
  if (done == 0) {
    EndProgressLine();
    out_ << uitext::ManyStepsWarning(recordOffset, total) << std::endl;
  }
  if (!showProgress_) return;
  DrawLine(std::string(kCaption) + ' ' + percent_.text() + " - " + uitext::ManyStepsNote(done, total));
  noteShown_ = true;
}

void TerminalObserver::ProgressFinished() { EndProgressLine(); }

void TerminalObserver::EndProgressLine() {
  // With no line open nothing is written, so ShowMessage and ProgressFinished can both call this
  // without leaving blank lines.
  if (!lineOpen_) return;
  out_ << '\n' << std::flush;
  lineOpen_ = false;
}

bool AskOverwriteOnTerminal(std::istream& in, std::ostream& out, bool inIsTerminal) {
  out << uitext::kOverwriteQuestion << uitext::kYesNo << std::flush;
  if (!inIsTerminal) {
    out << uitext::kNoTerminalToAnswer << std::flush;
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    // Trimming also drops the '\r' of a CRLF line; an empty line matches neither list and is asked
    // again.
    const std::string answer = Lower(Trimmed(line));
    if (std::ranges::find(uitext::kYesAnswers, answer) != uitext::kYesAnswers.end()) return true;
    if (std::ranges::find(uitext::kNoAnswers, answer) != uitext::kNoAnswers.end()) return false;
    out << uitext::kAnswerAgain << std::flush;
  }
  // The end of input leaves the cursor behind the question.
  out << '\n' << std::flush;
  return false;
}

TerminalFrontEnd::TerminalFrontEnd() : observer_(std::cerr, platform::StandardErrorIsTerminal()) {}

bool TerminalFrontEnd::ConfirmOverwrite(const std::string&) {
  return AskOverwriteOnTerminal(std::cin, std::cerr, platform::StandardInputIsTerminal());
}

}  // namespace quorlan::app
