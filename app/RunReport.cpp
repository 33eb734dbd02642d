#include "app/RunReport.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

#include "app/WarningPrefix.h"
#include "inc/RecordTypes.h"

namespace quorlan::app {

namespace {

// The families in the order the table lists them.
constexpr std::array<std::string_view, 7> kFamilies = {"Bewegung", "Werkzeuge",          "Zyklen",   "Einrichtung",
                                                       "Texte",    "Steuerung/Ereignis", "unbekannt"};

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

std::string Row(std::string_view label, const std::string& value) {
  constexpr std::size_t kValueColumn = 28;
  const std::string line = "  " + std::string(label);
  return line + std::string(kValueColumn > Columns(line) ? kValueColumn - Columns(line) : 1, ' ') + value + "\n";
}

}  // namespace

std::string EntryWord(std::uint64_t count) { return count == 1 ? "Eintrag" : "Einträge"; }

std::string_view RecordFamilyName(std::uint8_t code) {
  using enum inc::RecordFamily;
  switch (inc::RecordType(code).family) {
    case Motion: return kFamilies[0];
    case Tools: return kFamilies[1];
    case Cycles: return kFamilies[2];
    case Setup: return kFamilies[3];
    case Texts: return kFamilies[4];
    case Control: return kFamilies[5];
    case Unknown: break;
  }
  return kFamilies[6];
}

std::vector<std::string> WarningLines(const context::ConversionSummary& summary, bool debugComments,
                                      std::string_view file) {
  const std::string prefix = WarningPrefix(file);
  std::vector<std::string> lines;
  if (!summary.unknownTypes.empty()) {
    std::uint64_t total = 0;
    std::string types;
    for (const auto& [code, count] : summary.unknownTypes) {
      total += count;
      types += (types.empty() ? "" : ", ") + std::to_string(count) + " x Typ " + std::to_string(code);
    }
    lines.push_back(prefix + std::to_string(total) + " " + EntryWord(total) + " unbekannten Typs übersprungen (" +
                    types + ")" +
                    (debugComments ? "; sie stehen als Kommentare in der APT-Datei"
                                   : "; -DEBUG schreibt sie als Kommentare in die APT-Datei"));
  }
  if (summary.ignoredToolChanges > 0) {
    const std::uint64_t n = summary.ignoredToolChanges;
    lines.push_back(prefix + std::to_string(n) + (n == 1 ? " Werkzeugwechsel schreibt" : " Werkzeugwechsel schreiben") +
                    " nichts, weil keine Operation davor steht (Operationstyp 0)");
  }
  return lines;
}

void AddSummary(context::ConversionSummary& total, const context::ConversionSummary& more) {
  total.inputBytes += more.inputBytes;
  total.recordsRead += more.recordsRead;
  for (std::size_t i = 0; i < total.recordsByType.size(); ++i) total.recordsByType[i] += more.recordsByType[i];
  for (const auto& [code, count] : more.unknownTypes) total.unknownTypes[code] += count;
  total.ignoredToolChanges += more.ignoredToolChanges;
  total.toolNumbers.insert(more.toolNumbers.begin(), more.toolNumbers.end());
  total.statements += more.statements;
}

std::string StatisticsTable(const context::ConversionSummary& summary, double seconds) {
  std::map<std::string_view, std::uint64_t> byFamily;
  for (std::size_t code = 0; code < summary.recordsByType.size(); ++code)
    if (summary.recordsByType[code] > 0)
      byFamily[RecordFamilyName(static_cast<std::uint8_t>(code))] += summary.recordsByType[code];
  std::string table = "quorlan: Statistik\n";
  table += Row("Einträge gelesen", std::to_string(summary.recordsRead));
  for (std::string_view family : kFamilies)
    if (byFamily.contains(family)) table += Row("  " + std::string(family), std::to_string(byFamily[family]));
  table += Row("Anweisungen geschrieben", std::to_string(summary.statements));
  table += Row("Werkzeuge benutzt", std::to_string(summary.toolNumbers.size()));
  table += Row("Zeit", Fixed(seconds, 3) + " s");
  const double megabytes = static_cast<double>(summary.inputBytes) / 1e6;
  table += Row("Durchsatz", seconds > 0 ? Fixed(megabytes / seconds, 1) + " MB/s" : std::string("-"));
  return table;
}

std::string WarningBoxText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += "\n\n";
    text += line.starts_with(kWarningPrefix) ? line.substr(kWarningPrefix.size()) : line;
  }
  return text;
}

}  // namespace quorlan::app
