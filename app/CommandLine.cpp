#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/UiTexts.h"

namespace quorlan::app {

namespace {

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// sscanf with "%lf" and "%d": leading blanks, then a number prefix; the field
// keeps its value when nothing is read.
bool ScanDouble(const std::string& text, double& field) {
  double value;
  if (std::sscanf(text.c_str(), "%lf", &value) != 1) return false;
  field = value;
  return true;
}

bool ScanInt(const std::string& text, std::int32_t& field) {
  // As "%d", but a number too large for an int is clamped instead of being
  // undefined behaviour.
  const char* start = text.c_str();
  char* end = nullptr;
  const long long value = std::strtoll(start, &end, 10);
  if (end == start) return false;
  field = static_cast<std::int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
  return true;
}

std::string SwitchText(const SwitchRow& row) { return "-" + std::string(row.name); }

}  // namespace

CQuorlanCommandLineInfo::CQuorlanCommandLineInfo(context::ConversionSettings& settings)
    : CQuorlanCommandLineInfo(settings, ownStartup_) {}

CQuorlanCommandLineInfo::CQuorlanCommandLineInfo(context::ConversionSettings& settings, StartupOptions& startup)
    : settings_(settings), startup_(startup), pending_(Switches().size()) {}

bool CQuorlanCommandLineInfo::IsSwitch(const std::string& argument) {
  if (argument.empty()) return false;
  if (argument[0] == '-') return true;
  // '/' introduces a switch too (/TOOLINFO), but here absolute paths begin with
  // it as well: only a known switch name after it makes it a switch.
  return argument[0] == '/' && FindSwitch(Upper(argument.substr(1))) != nullptr;
}

void CQuorlanCommandLineInfo::ParseParam(const std::string& text, bool isSwitch) {
  // Only the argument right after a value switch counts as "the next one".
  const std::size_t previous = std::exchange(lastValueSwitch_, kNone);
  if (isSwitch) {
    if (previous != kNone && pending_[previous].waiting) pending_[previous].followedBy = typed_.value_or("-" + text);
    const SwitchRow* row = FindSwitch(Upper(text));
    if (row == nullptr) {
      warnings_.push_back(uitext::WarningPrefix() + uitext::UnknownSwitch(typed_.value_or("-" + text)));
    } else if (row->TakesValue()) {
      lastValueSwitch_ = static_cast<std::size_t>(row - Switches().data());
      pending_[lastValueSwitch_] = Pending{true, {}};
    } else {
      SetFlag(*row, settings_, startup_);
    }
    return;
  }
  // The marks are tested in the table's order, not in the order the switches
  // came; a mark is cleared whether or not its value could be read.
  const std::span<const SwitchRow> rows = Switches();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!pending_[i].waiting) continue;
    pending_[i] = Pending{};
    TakeValue(rows[i], text);
    return;
  }
  documentNames_.push_back(text);
}

void CQuorlanCommandLineInfo::TakeValue(const SwitchRow& row, const std::string& text) {
  const char* expected = nullptr;
  switch (row.kind) {
    case ArgumentKind::Real:
      if (!ScanDouble(text, row.real.In(settings_, startup_))) expected = uitext::kNotANumber;
      break;
    case ArgumentKind::Integer:
      if (!ScanInt(text, row.integer.In(settings_, startup_))) expected = uitext::kNotAnInteger;
      break;
    case ArgumentKind::Path: row.path.In(settings_, startup_) = text; break;
    case ArgumentKind::Flag: break;
  }
  if (expected != nullptr)
    warnings_.push_back(uitext::WarningPrefix() + uitext::ValueIgnored(text, SwitchText(row), expected));
}

void CQuorlanCommandLineInfo::ParseCommandLine(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    const bool isSwitch = IsSwitch(argument);
    typed_ = argument;
    ParseParam(isSwitch ? argument.substr(1) : argument, isSwitch);
  }
  typed_.reset();
  WarnAboutWaitingSwitches();
}

void CQuorlanCommandLineInfo::WarnAboutWaitingSwitches() {
  const std::span<const SwitchRow> rows = Switches();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Pending& mark = pending_[i];
    if (!mark.waiting) continue;
    warnings_.push_back(uitext::WarningPrefix() + uitext::ValueMissing(SwitchText(rows[i]), mark.followedBy));
  }
}

}  // namespace quorlan::app
