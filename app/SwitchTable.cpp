#include "app/SwitchTable.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <tuple>

namespace quorlan::app {

namespace {

using S = context::ConversionSettings;
using Start = StartupOptions;
constexpr DialogColumn kLeft = DialogColumn::Left;
constexpr DialogColumn kRight = DialogColumn::Right;
constexpr UnsignedRange kPrecisionRange{1, 16};
constexpr UnsignedRange kColumnWidthRange{32, 256};

// Row makers, one per argument kind.

constexpr SwitchRow Flag(std::string_view name, SwitchField<bool> field, UsageLine usage, DialogPlacement dialog = {}) {
  SwitchRow row;
  row.name = name;
  row.kind = ArgumentKind::Flag;
  row.flag = field;
  row.usage = usage;
  row.dialog = dialog;
  return row;
}

constexpr SwitchRow FlagWith(std::string_view name, SwitchField<bool> field, SwitchField<bool> second, UsageLine usage,
                             DialogPlacement dialog = {}) {
  SwitchRow row = Flag(name, field, usage, dialog);
  row.alsoFlag = second;
  return row;
}

constexpr SwitchRow Real(std::string_view name, SwitchField<double> field, UsageLine usage,
                         DialogPlacement dialog = {}) {
  SwitchRow row;
  row.name = name;
  row.kind = ArgumentKind::Real;
  row.real = field;
  row.usage = usage;
  row.dialog = dialog;
  return row;
}

constexpr SwitchRow Integer(std::string_view name, SwitchField<std::int32_t> field, UsageLine usage,
                            DialogPlacement dialog = {}) {
  SwitchRow row;
  row.name = name;
  row.kind = ArgumentKind::Integer;
  row.integer = field;
  row.usage = usage;
  row.dialog = dialog;
  return row;
}

constexpr SwitchRow Path(std::string_view name, SwitchField<std::string> field, UsageLine usage,
                         DialogPlacement dialog = {}) {
  SwitchRow row;
  row.name = name;
  row.kind = ArgumentKind::Path;
  row.path = field;
  row.usage = usage;
  row.dialog = dialog;
  return row;
}

// Placement makers: column, row, exchange rank, then the texts.

constexpr DialogPlacement Box(DialogColumn column, int row, int rank, std::string_view objectName,
                              std::string_view boxText, std::string_view caption) {
  return {DialogControl::CheckBox, objectName, boxText, caption, column, row, rank};
}

constexpr DialogPlacement Edit(DialogColumn column, int row, int rank, std::string_view objectName,
                               std::string_view label, std::string_view caption, UnsignedRange range = {0, 0}) {
  return {DialogControl::Edit, objectName, label, caption, column, row, rank, range};
}

constexpr DialogPlacement PathEdit(int row, int rank, FileKind browse, std::string_view objectName,
                                   std::string_view label, std::string_view caption) {
  return {DialogControl::PathEdit, objectName, label, caption, kLeft, row, rank, {0, 0}, browse};
}

// The order of the rows matters for the value switches only: a plain
// argument goes to the first of them that waits for one, in table order.
// The exchange ranks follow the dialog's data exchange: both paths, both
// angle limits, the boxes, then the precisions and the width. Only the edits'
// order can be seen (the first refused value is the one reported).
constexpr SwitchRow kTable[] = {
    Flag("W", &S::worldCoordinates, {"-W", "Ausgabe in Weltkoordinaten"},
         Box(kLeft, 0, 4, "worldCoordinates", "-W", "Ausgabe in Weltkoordinaten")),
    FlagWith("M", &S::reverseLcs, &S::worldCoordinates, {"-M", "LCS Umkehren (schaltet -W ein)"},
             Box(kLeft, 1, 8, "reverseLcs", "-M", "LCS Umkehren (Erfordert -W)")),
    Flag("5", &S::toolAxisVectors, {"-5", "Ausgabe Werkzeugachsen Vektoren"},
         Box(kLeft, 2, 5, "toolAxisVectors", "-5", "Ausgabe Werkzeugachsen Vektoren")),
    Flag("X", &S::quadrantMotion, {"-X", "Bewegung einfügen, wenn der Vektor Quadranten überfährt"},
         Box(kLeft, 8, 10, "quadrantMotion", "-X", "wenn vektor quadranten überfährt Beweg.einf.")),
    Flag("B", &S::rowStartEnd, {"-B", "Ausgabe ROW/START, ROW/END"},
         Box(kLeft, 5, 7, "rowStartEnd", "-B", "Ausgabe ROW/START, ROW/END")),
    Flag("N", &S::rapidFormat, {"-N", "Ausgabe RAPD0/RAPD1 Format"},
         Box(kRight, 2, 6, "rapidFormat", "-N", "Ausgabe RAPID0/RAPID1 Format")),
    Flag("OP", &S::operationInfo, {"-OP", "Ausgabe Operationsinformationen"},
         Box(kLeft, 3, 9, "operationInfo", "-OP", "Ausgabe Operationsinformationen")),
    Flag("TOOLINFO", &S::toolInfo, {"-TOOLINFO", "Ausgabe Werkzeuginformation"},
         Box(kLeft, 6, 11, "toolInfo", "-TOOLINFO", "Ausgabe Werkzeuginformation")),
    Flag("CVIEW", &S::cviewInfo, {"-CVIEW", "Ausgabe K-Ansicht Nummer und Name"},
         Box(kRight, 3, 15, "cviewInfo", "-CVIEW", "Ausgabe K-Ans. Nummer und Name")),
    Flag("EVENT", &S::eventData, {"-EVENT", "Ausgabe Event Daten"},
         Box(kRight, 4, 16, "eventData", "-EVENT", "Ausgabe Event Daten")),
    Flag("DEBUG", &S::debugData, {"-DEBUG", "Ausgabe Debug Daten"},
         Box(kRight, 5, 17, "debugData", "-DEBUG", "Ausgabe Debug Daten")),
    Flag("TC", &S::turningCycleData, {"-TC", "Ausgabe Drehen Zyklusdaten"},
         Box(kRight, 6, 18, "turningCycleData", "-TC", "Ausgabe Drehen Zyklusdaten")),
    Flag("C", &S::warnOverwrite, {"-C", "Warnen, wenn die Ausgabedatei bereits existiert"},
         Box(kRight, 0, 12, "warnOverwrite", "-C", "Warnen wenn Ausgabedatei bereits existiert")),
    Flag("FAR", &S::feedAfterRapid, {"-FAR", "Vorschubwert nach jedem Eilgang erzwingen"},
         Box(kRight, 1, 13, "feedAfterRapid", "-FAR", "Erzwinge Vorschubwert nach jedem Eilgang")),
    Flag("P", &S::nextToolSelect, {"-P", "Ausgabe nächste Werkzeug Vorwahl"},
         Box(kLeft, 4, 14, "nextToolSelect", "-P", "Ausgabe nächste Werkzeug Vorwahl")),
    Flag("D", &S::showDialog, {"-D", "Optionsdialog immer zeigen"}),
    Real("F", &S::feedAngleLimit, {"-F <Grad>", "Vorschub Winkelbegrenzung (Standard 360)"},
         Edit(kLeft, 0, 2, "feedAngleLimit", "-F", "Vorschub Winkelbegrenz.:")),
    Real("R", &S::rapidAngleLimit, {"-R <Grad>", "Eilgang Winkelbegrenzung (Standard 360)"},
         Edit(kLeft, 1, 3, "rapidAngleLimit", "-R", "Eilgang Winkelbegrenz.:")),
    Integer("PRECISION", &S::precision, {"-PRECISION <n>", "Dezimalpräzision (Standard 6, wird gemerkt)"},
            Edit(kRight, 0, 21, "precision", "-DPrecision", "Dezimalpräzision:", kPrecisionRange)),
    Integer("VPRECISION", &S::vectorPrecision, {"-VPRECISION <n>", "Vektorpräzision (Standard 10, wird gemerkt)"},
            Edit(kRight, 1, 22, "vectorPrecision", "-VPrecision", "Vektorpräzision:", kPrecisionRange)),
    Path("I", &S::inputPath, {"-I <Datei>", "Eingabe INC Datei"},
         PathEdit(0, 0, FileKind::Input, "inputPath", "-I", "Eingabe INC Datei:")),
    Path("O", &S::outputPath, {"-O <Datei>", "Ausgabe APT Datei"},
         PathEdit(1, 1, FileKind::Output, "outputPath", "-O", "Ausgabe APT Datei:")),
    Integer("WIDTH", &S::columnWidth, {"-WIDTH <n>", "Spalten Breite (Standard 120, wird gemerkt)"},
            Edit(kRight, 2, 23, "columnWidth", "-WIDTH", "Spalten Breite:", kColumnWidthRange)),
    Flag("TOOLNO", &S::toolNumberFormat, {"-TOOLNO", "Werkzeug Nr. Format verwenden (erzwingt -TOOLINFO)"},
         Box(kLeft, 7, 19, "toolNumberFormat", "-TOOLNO", "Verwende Werkzg. Nr. Format (forces -TOOLINFO)")),
    Flag("STOCKDEF", &S::stockDefinition, {"-STOCKDEF", "Rohteildefinition ausgeben"},
         Box(kRight, 7, 20, "stockDefinition", "-StockDef", "Rohteildefinition Ausgeben")),
    // The start itself.
    Flag("NOSAVE", &Start::noSave, {"-NOSAVE", "Präzisionen und Breite dieses Laufs nicht merken"}),
    Flag("STATS", &Start::showStatistics, {"-STATS", "Nach dem Lauf Einträge, Anweisungen, Werkzeuge und Zeit zeigen"}),
    Flag("LINEMAP", &Start::lineMap,
         {"-LINEMAP", "Neben die APT-Datei <APT-Datei>.linemap: welcher INC-Eintrag welche Zeilen schrieb"}),
    Integer("J", &Start::jobs, {"-J <n>", "Ordner: so viele Dateien gleichzeitig (Standard: Anzahl der Kerne)"}),
    Flag("-HELP", &Start::showUsage, {"--help, -h, -?", "Diesen Text zeigen"}),
    Flag("H", &Start::showUsage, {}),
    Flag("?", &Start::showUsage, {}),
    Flag("-VERSION", &Start::showVersion, {"--version", "Die Version zeigen"}),
};

// What the compiler checks about the table, so a slip shows at build time
// rather than as a switch that silently does nothing.

constexpr char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr bool NamesAreUpperCaseAndUnique() {
  for (std::size_t i = 0; i < std::size(kTable); ++i) {
    const std::string_view name = kTable[i].name;
    if (name.empty()) return false;
    for (char c : name)
      if (Upper(c) != c) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (kTable[j].name == name) return false;
  }
  return true;
}
static_assert(NamesAreUpperCaseAndUnique(), "switch names are compared upper-cased: write them so, each once");

// Scripts rely on "-R -F 10 20" giving -F 10: these seven keep their order,
// wherever later value switches are added.
constexpr bool ValueSwitchesKeepTheirOrder() {
  constexpr std::string_view kOrder[] = {"F", "R", "PRECISION", "VPRECISION", "I", "O", "WIDTH"};
  std::size_t next = 0;
  for (const SwitchRow& row : kTable)
    if (next < std::size(kOrder) && row.name == kOrder[next]) ++next;
  return next == std::size(kOrder);
}
static_assert(ValueSwitchesKeepTheirOrder(),
              "-F, -R, -PRECISION, -VPRECISION, -I, -O, -WIDTH take values in this order");

constexpr bool FieldsFitTheirKind(const SwitchRow& row) {
  const int set = row.flag.IsSet() + row.real.IsSet() + row.integer.IsSet() + row.path.IsSet();
  if (set != 1 || (row.alsoFlag.IsSet() && !row.flag.IsSet())) return false;
  switch (row.kind) {
    case ArgumentKind::Flag: return row.flag.IsSet();
    case ArgumentKind::Real: return row.real.IsSet();
    case ArgumentKind::Integer: return row.integer.IsSet();
    case ArgumentKind::Path: return row.path.IsSet();
  }
  return false;
}
static_assert(std::all_of(std::begin(kTable), std::end(kTable), FieldsFitTheirKind),
              "each row sets exactly the field its argument kind needs");

constexpr bool UsageNamesTheSwitch(const SwitchRow& row) {
  const std::string_view synopsis = row.usage.synopsis;
  if (synopsis.empty()) return row.usage.text.empty();
  if (synopsis.size() < row.name.size() + 1 || synopsis[0] != '-') return false;
  for (std::size_t i = 0; i < row.name.size(); ++i)
    if (Upper(synopsis[i + 1]) != row.name[i]) return false;
  return true;
}
static_assert(std::all_of(std::begin(kTable), std::end(kTable), UsageNamesTheSwitch),
              "a usage line starts with its own switch");

constexpr DialogControl ControlFor(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::Flag: return DialogControl::CheckBox;
    case ArgumentKind::Real:
    case ArgumentKind::Integer: return DialogControl::Edit;
    case ArgumentKind::Path: return DialogControl::PathEdit;
  }
  return DialogControl::None;
}

constexpr bool DialogRowIsComplete(const SwitchRow& row) {
  const DialogPlacement& d = row.dialog;
  if (!d.Shown()) return true;
  if (d.control != ControlFor(row.kind) || d.objectName.empty() || d.controlText.empty() || d.caption.empty())
    return false;
  // The dialog edits the conversion settings only.
  const bool settingsField = row.flag.setting() || row.real.setting() || row.integer.setting() || row.path.setting();
  if (!settingsField || (row.alsoFlag.IsSet() && !row.alsoFlag.setting())) return false;
  if (row.kind == ArgumentKind::Integer && (d.range.min > d.range.max || d.range.max == 0)) return false;
  return true;
}
static_assert(std::all_of(std::begin(kTable), std::end(kTable), DialogRowIsComplete),
              "a dialog control fits its switch's kind, has its texts and edits a settings field");

constexpr bool DialogCellsAndRanksAreDistinct() {
  int shown = 0;
  for (const SwitchRow& row : kTable) shown += row.dialog.Shown();
  for (int rank = 0; rank < shown; ++rank) {
    int holders = 0;
    for (const SwitchRow& row : kTable) holders += row.dialog.Shown() && row.dialog.exchangeRank == rank;
    if (holders != 1) return false;
  }
  for (std::size_t i = 0; i < std::size(kTable); ++i)
    for (std::size_t j = 0; j < i; ++j) {
      const DialogPlacement& a = kTable[i].dialog;
      const DialogPlacement& b = kTable[j].dialog;
      if (a.Shown() && a.control == b.control && a.column == b.column && a.row == b.row) return false;
      if (a.Shown() && b.Shown() && a.objectName == b.objectName) return false;
    }
  return true;
}
static_assert(DialogCellsAndRanksAreDistinct(),
              "dialog controls: exchange ranks 0..n-1 once each, one control per cell, distinct object names");

int BlockOrder(DialogControl control) {
  switch (control) {
    case DialogControl::PathEdit: return 0;
    case DialogControl::Edit: return 1;
    case DialogControl::CheckBox: return 2;
    case DialogControl::None: break;
  }
  return 3;
}

}  // namespace

std::span<const SwitchRow> Switches() { return kTable; }

std::vector<const SwitchRow*> DialogRowsInTabOrder() {
  std::vector<const SwitchRow*> placed;
  for (const SwitchRow& row : kTable)
    if (row.dialog.Shown()) placed.push_back(&row);
  std::sort(placed.begin(), placed.end(), [](const SwitchRow* a, const SwitchRow* b) {
    return std::tuple(BlockOrder(a->dialog.control), a->dialog.column, a->dialog.row) <
           std::tuple(BlockOrder(b->dialog.control), b->dialog.column, b->dialog.row);
  });
  return placed;
}

const SwitchRow* FindSwitch(std::string_view upperName) {
  for (const SwitchRow& row : kTable)
    if (row.name == upperName) return &row;
  return nullptr;
}

void SetFlag(const SwitchRow& row, context::ConversionSettings& settings, StartupOptions& startup) {
  row.flag.In(settings, startup) = true;
  if (row.alsoFlag.IsSet()) row.alsoFlag.In(settings, startup) = true;
}

std::string SettingsAsSwitches(const context::ConversionSettings& settings) {
  std::string line;
  const auto add = [&](std::string_view name, std::string_view value = {}) {
    if (!line.empty()) line += ' ';
    line.append("-").append(name);
    if (!value.empty()) line.append(" ").append(value);
  };
  for (const SwitchRow& row : kTable) {
    char number[32];
    switch (row.kind) {
      case ArgumentKind::Flag:
        if (row.flag.setting() != nullptr && settings.*row.flag.setting()) add(row.name);
        break;
      case ArgumentKind::Real:
        if (row.real.setting() != nullptr) {
          const auto [end, ec] = std::to_chars(number, number + sizeof number, settings.*row.real.setting());
          add(row.name, ec == std::errc() ? std::string_view(number, static_cast<std::size_t>(end - number)) : "?");
        }
        break;
      case ArgumentKind::Integer:
        if (row.integer.setting() != nullptr) add(row.name, std::to_string(settings.*row.integer.setting()));
        break;
      case ArgumentKind::Path: break;
    }
  }
  return line;
}

}  // namespace quorlan::app
