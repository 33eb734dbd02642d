#include "app/TerminalFrontEnd.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <string>

namespace {

const char kCaption[] = "ORVANTE INC zu APT Dateiformat Konvertierung...";
const char kOverwriteQuestion[] = "Apt Datei existiert schon.\nOK zum Überschreiben?";

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void TerminalObserver::ShowMessage(const std::string& text) {
  EndProgressLine();
  out_ << text << std::endl;
}

void TerminalObserver::ProgressStarted(std::uint64_t length) {
  percent_ = ProgressPercent{};
  percent_.SetRange(0, static_cast<std::int64_t>(length));
}

void TerminalObserver::ProgressPosition(std::uint64_t position) {
  if (!showProgress_ || !percent_.Update(static_cast<std::int64_t>(position))) return;
  // '\r' goes back to the line's start; the percent only grows, so the new
  // text always covers the old one.
  out_ << '\r' << kCaption << ' ' << percent_.text() << std::flush;
  lineOpen_ = true;
}

void TerminalObserver::ProgressFinished() { EndProgressLine(); }

void TerminalObserver::EndProgressLine() {
  if (!lineOpen_) return;
  out_ << '\n' << std::flush;
  lineOpen_ = false;
}

bool AskOverwriteOnTerminal(std::istream& in, std::ostream& out, bool inIsTerminal) {
  out << kOverwriteQuestion << " (j/n) " << std::flush;
  if (!inIsTerminal) {
    out << "\nKeine Eingabe möglich (die Standardeingabe ist kein Terminal): Nein, die Datei bleibt unverändert.\n"
        << std::flush;
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    const std::string answer = Lower(Trimmed(line));
    if (answer == "j" || answer == "ja" || answer == "y" || answer == "yes") return true;
    if (answer == "n" || answer == "nein" || answer == "no") return false;
    out << "Bitte j (ja) oder n (nein) eingeben. OK zum Überschreiben? (j/n) " << std::flush;
  }
  // The end of input leaves the cursor behind the question.
  out << '\n' << std::flush;
  return false;
}

bool StandardInputIsTerminal() { return isatty(STDIN_FILENO) == 1; }
bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

TerminalFrontEnd::TerminalFrontEnd() : observer_(std::cerr, StandardErrorIsTerminal()) {}

bool TerminalFrontEnd::ConfirmOverwrite(const std::string&) {
  return AskOverwriteOnTerminal(std::cin, std::cerr, StandardInputIsTerminal());
}
