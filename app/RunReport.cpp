/*
 * Turns a run's summary into text: warning lines, their message-box form and the statistics table.
 * Several summaries can first be merged with AddSummary, and the sum is then reported like a
 * single run. The functions keep no state between calls and print nothing themselves.
 */
#include "app/RunReport.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

#include "app/UiTexts.h"
#include "inc/RecordTypes.h"

namespace quorlan::app {

namespace {

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Characters, not bytes: the labels are UTF-8 ("Einträge").
std::size_t Columns(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Pads by visible columns so that the values line up. "Einträge" counts as 8 although UTF-8 stores
// 9 bytes; with the indent of 2 it gets 18 spaces. A label that reaches column 28 still gets one
// space.
std::string Row(std::string_view label, const std::string& value) {
  constexpr std::size_t kValueColumn = 28;
  const std::string line = "  " + std::string(label);
  return line + std::string(kValueColumn > Columns(line) ? kValueColumn - Columns(line) : 1, ' ') + value + "\n";
}

}  // namespace

std::string_view RecordFamilyName(std::uint8_t code) {
  using enum inc::RecordFamily;
  // The indices tie each family to its position in kRecordFamilies, so reordering those texts
  // means changing them here too. Position 6 also serves a family value without a case.
  switch (inc::RecordType(code).family) {
    case Motion: return uitext::kRecordFamilies[0];
    case Tools: return uitext::kRecordFamilies[1];
    case Cycles: return uitext::kRecordFamilies[2];
    case Setup: return uitext::kRecordFamilies[3];
    case Texts: return uitext::kRecordFamilies[4];
    case Control: return uitext::kRecordFamilies[5];
    case Unknown: break;
  }
  return uitext::kRecordFamilies[6];
}

std::vector<std::string> WarningLines(const context::ConversionSummary& summary, bool debugComments,
                                      std::string_view file) {
  const std::string prefix = uitext::WarningPrefix(file);
  std::vector<std::string> lines;
  if (!summary.unknownTypes.empty()) {
    std::uint64_t total = 0;
    std::string types;
    // The total counts records, not types: two codes with 3 and 2 records give 5 and a list of two
    // entries.
    for (const auto& [code, count] : summary.unknownTypes) {
      total += count;
      types += (types.empty() ? "" : ", ") + uitext::UnknownTypeCount(count, code);
    }
    lines.push_back(prefix + uitext::UnknownTypesSkipped(total, types, debugComments));
  }
  if (summary.ignoredToolChanges > 0) {
    lines.push_back(prefix + uitext::ToolChangesIgnored(summary.ignoredToolChanges));
  }
  return lines;
}

void AddSummary(context::ConversionSummary& total, const context::ConversionSummary& more) {
  total.inputBytes += more.inputBytes;
  total.recordsRead += more.recordsRead;
  for (std::size_t i = 0; i < total.recordsByType.size(); ++i) total.recordsByType[i] += more.recordsByType[i];
  // A code that `total` does not have yet starts at 0.
  for (const auto& [code, count] : more.unknownTypes) total.unknownTypes[code] += count;
  total.ignoredToolChanges += more.ignoredToolChanges;
  total.toolNumbers.insert(more.toolNumbers.begin(), more.toolNumbers.end());
  total.statements += more.statements;
}

std::string StatisticsTable(const context::ConversionSummary& summary, double seconds) {
  // Keyed by the family's text, so all record types of one family add up in one row.
  std::map<std::string_view, std::uint64_t> byFamily;
  for (std::size_t code = 0; code < summary.recordsByType.size(); ++code)
    if (summary.recordsByType[code] > 0)
      byFamily[RecordFamilyName(static_cast<std::uint8_t>(code))] += summary.recordsByType[code];
  std::string table = uitext::kStatisticsHead;
  table += Row(uitext::kRecordsRead, std::to_string(summary.recordsRead));
  // Follows the order of the text list, since the map would sort by name; a family without records
  // gets no row.
  for (std::string_view family : uitext::kRecordFamilies)
    if (byFamily.contains(family)) table += Row("  " + std::string(family), std::to_string(byFamily[family]));
  table += Row(uitext::kStatementsWritten, std::to_string(summary.statements));
  table += Row(uitext::kToolsUsed, std::to_string(summary.toolNumbers.size()));
  table += Row(uitext::kTime, Fixed(seconds, 3) + " s");
  const double megabytes = static_cast<double>(summary.inputBytes) / 1e6;
  // A run of zero seconds shows "-" instead of dividing by zero; 5000000 bytes in 2 seconds give
  // 2.5 MB/s.
  table += Row(uitext::kThroughput, seconds > 0 ? Fixed(megabytes / seconds, 1) + " MB/s" : std::string("-"));
  return table;
}

std::string WarningBoxText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += "\n\n";
    // A line without the prefix passes unchanged.
    text += line.starts_with(uitext::kWarningPrefix) ? line.substr(uitext::kWarningPrefix.size()) : line;
  }
  return text;
}

}  // namespace quorlan::app
