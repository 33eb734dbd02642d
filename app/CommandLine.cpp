#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// sscanf with "%lf" and "%d": leading blanks, then a number prefix; the field
// keeps its value when nothing is read.
void ScanDouble(const std::string& text, double& field) {
  double value;
  if (std::sscanf(text.c_str(), "%lf", &value) == 1) field = value;
}

void ScanInt(const std::string& text, std::int32_t& field) {
  // As "%d", but a number too large for an int is clamped instead of being
  // undefined behaviour.
  const char* start = text.c_str();
  char* end = nullptr;
  const long long value = std::strtoll(start, &end, 10);
  if (end == start) return;
  field = static_cast<std::int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

bool CQuorlanCommandLineInfo::IsSwitch(const std::string& argument) {
  if (argument.empty()) return false;
  if (argument[0] == '-') return true;
  // '/' introduces a switch too (/TOOLINFO), but here absolute paths begin with
  // it as well: only a known switch name after it makes it a switch.
  static const char* const kNames[] = {
      "W",   "M", "5", "X", "B", "N",         "OP",         "TOOLINFO", "CVIEW", "EVENT", "DEBUG",  "TC",      "C",
      "FAR", "P", "D", "F", "R", "PRECISION", "VPRECISION", "I",        "O",     "WIDTH", "TOOLNO", "STOCKDEF"};
  if (argument[0] != '/') return false;
  const std::string name = Upper(argument.substr(1));
  return std::any_of(std::begin(kNames), std::end(kNames), [&](const char* n) { return name == n; });
}

void CQuorlanCommandLineInfo::ParseParam(const std::string& text, bool isSwitch) {
  ConversionSettings& s = settings_;
  if (isSwitch) {
    const std::string name = Upper(text);
    if (name == "W")
      s.worldCoordinates = true;
    else if (name == "M")
      s.worldCoordinates = s.reverseLcs = true;
    else if (name == "5")
      s.toolAxisVectors = true;
    else if (name == "X")
      s.quadrantMotion = true;
    else if (name == "B")
      s.rowStartEnd = true;
    else if (name == "N")
      s.rapidFormat = true;
    else if (name == "OP")
      s.operationInfo = true;
    else if (name == "TOOLINFO")
      s.toolInfo = true;
    else if (name == "CVIEW")
      s.cviewInfo = true;
    else if (name == "EVENT")
      s.eventData = true;
    else if (name == "DEBUG")
      s.debugData = true;
    else if (name == "TC")
      s.turningCycleData = true;
    else if (name == "C")
      s.warnOverwrite = true;
    else if (name == "FAR")
      s.feedAfterRapid = true;
    else if (name == "P")
      s.nextToolSelect = true;
    else if (name == "D")
      s.showDialog = true;
    else if (name == "F")
      pending_[kFeedAngle] = true;
    else if (name == "R")
      pending_[kRapidAngle] = true;
    else if (name == "PRECISION")
      pending_[kPrecision] = true;
    else if (name == "VPRECISION")
      pending_[kVectorPrecision] = true;
    else if (name == "I")
      pending_[kInput] = true;
    else if (name == "O")
      pending_[kOutput] = true;
    else if (name == "WIDTH")
      pending_[kWidth] = true;
    else if (name == "TOOLNO")
      s.toolNumberFormat = true;
    else if (name == "STOCKDEF")
      s.stockDefinition = true;
    return;
  }
  // The marks are tested in this fixed order, not in the order the switches came.
  for (int mark = 0; mark < kPendingCount; ++mark) {
    if (!pending_[mark]) continue;
    pending_[mark] = false;
    switch (mark) {
      case kFeedAngle: ScanDouble(text, s.feedAngleLimit); break;
      case kRapidAngle: ScanDouble(text, s.rapidAngleLimit); break;
      case kPrecision: ScanInt(text, s.precision); break;
      case kVectorPrecision: ScanInt(text, s.vectorPrecision); break;
      case kInput: s.inputPath = text; break;
      case kOutput: s.outputPath = text; break;
      case kWidth: ScanInt(text, s.columnWidth); break;
    }
    return;
  }
  documentNames_.push_back(text);
}

void CQuorlanCommandLineInfo::ParseCommandLine(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    const bool isSwitch = IsSwitch(argument);
    ParseParam(isSwitch ? argument.substr(1) : argument, isSwitch);
  }
}
