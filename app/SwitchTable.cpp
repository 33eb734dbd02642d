/*
 * Holds the one table of command-line switches that the lookup by name, the dialog's rows and the
 * printed form of the settings are all drawn from. Each row ties a switch name to the field it
 * sets, in the conversion settings or in the start-up options, and adds its usage words and, for
 * some, a place in the dialog. The table is built at compile time, and the static_asserts after it
 * stop the build when a row breaks a rule. The functions hand out pointers into the table, which
 * stay valid for the whole program.
 */
#include "app/SwitchTable.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <tuple>

#include "app/UiTexts.h"

namespace quorlan::app {

namespace {

using S = context::ConversionSettings;
using Start = StartupOptions;
constexpr DialogColumn kLeft = DialogColumn::Left;
constexpr DialogColumn kRight = DialogColumn::Right;
constexpr UnsignedRange kPrecisionRange{1, 16};
constexpr UnsignedRange kColumnWidthRange{32, 256};

// Row makers, one per argument kind: the switch's name, its field, its words
// (app/UiTexts.h: the usage line, and the dialog's texts for a switch the
// dialog shows) and its place in the dialog.

constexpr SwitchRow Row(std::string_view name, ArgumentKind kind, const uitext::SwitchWords& words,
                        DialogPlacement dialog) {
  SwitchRow row;
  row.name = name;
  row.kind = kind;
  row.usage = {words.synopsis, words.usage};
  row.dialog = dialog;
  // Placements arrive without texts, and the switch's words fill them in here. A row the dialog
  // does not show keeps its dialog texts empty.
  if (dialog.Shown()) {
    row.dialog.controlText = words.controlText;
    row.dialog.caption = words.caption;
  }
  return row;
}

constexpr SwitchRow Flag(std::string_view name, SwitchField<bool> field, const uitext::SwitchWords& words,
                         DialogPlacement dialog = {}) {
  SwitchRow row = Row(name, ArgumentKind::Flag, words, dialog);
  row.flag = field;
  return row;
}

constexpr SwitchRow FlagWith(std::string_view name, SwitchField<bool> field, SwitchField<bool> second,
                             const uitext::SwitchWords& words, DialogPlacement dialog = {}) {
  SwitchRow row = Flag(name, field, words, dialog);
  // For a switch that turns on two settings: -M sets reverseLcs and worldCoordinates together.
  row.alsoFlag = second;
  return row;
}

constexpr SwitchRow Real(std::string_view name, SwitchField<double> field, const uitext::SwitchWords& words,
                         DialogPlacement dialog = {}) {
  SwitchRow row = Row(name, ArgumentKind::Real, words, dialog);
  row.real = field;
  return row;
}

constexpr SwitchRow Integer(std::string_view name, SwitchField<std::int32_t> field, const uitext::SwitchWords& words,
                            DialogPlacement dialog = {}) {
  SwitchRow row = Row(name, ArgumentKind::Integer, words, dialog);
  row.integer = field;
  return row;
}

constexpr SwitchRow Path(std::string_view name, SwitchField<std::string> field, const uitext::SwitchWords& words,
                         DialogPlacement dialog = {}) {
  SwitchRow row = Row(name, ArgumentKind::Path, words, dialog);
  row.path = field;
  return row;
}

// Placement makers: column, row, exchange rank, the control's object name.

constexpr DialogPlacement Box(DialogColumn column, int row, int rank, std::string_view objectName) {
  // The two empty values are the control text and the caption, which Row fills in.
  return {DialogControl::CheckBox, objectName, {}, {}, column, row, rank};
}

constexpr DialogPlacement Edit(DialogColumn column, int row, int rank, std::string_view objectName,
                               UnsignedRange range = {0, 0}) {
  // The default range {0, 0} is accepted for the edits of real numbers, -F and -R; on an integer
  // row DialogRowIsComplete refuses it, so those must pass a range.
  return {DialogControl::Edit, objectName, {}, {}, column, row, rank, range};
}

constexpr DialogPlacement PathEdit(int row, int rank, FileKind browse, std::string_view objectName) {
  return {DialogControl::PathEdit, objectName, {}, {}, kLeft, row, rank, {0, 0}, browse};
}

// The order of the rows matters for the value switches only: a plain
// argument goes to the first of them that waits for one, in table order.
// The exchange ranks follow the dialog's data exchange: both paths, both
// angle limits, the boxes, then the precisions and the width. Only the edits'
// order can be seen (the first refused value is the one reported).
constexpr SwitchRow kTable[] = {
    Flag("W", &S::worldCoordinates, uitext::kWorldCoordinates, Box(kLeft, 0, 4, "worldCoordinates")),
    FlagWith("M", &S::reverseLcs, &S::worldCoordinates, uitext::kReverseLcs, Box(kLeft, 1, 8, "reverseLcs")),
    Flag("5", &S::toolAxisVectors, uitext::kToolAxisVectors, Box(kLeft, 2, 5, "toolAxisVectors")),
    Flag("X", &S::quadrantMotion, uitext::kQuadrantMotion, Box(kLeft, 8, 10, "quadrantMotion")),
    Flag("B", &S::rowStartEnd, uitext::kRowStartEnd, Box(kLeft, 5, 7, "rowStartEnd")),
    Flag("N", &S::rapidFormat, uitext::kRapidFormat, Box(kRight, 2, 6, "rapidFormat")),
    Flag("OP", &S::operationInfo, uitext::kOperationInfo, Box(kLeft, 3, 9, "operationInfo")),
    Flag("TOOLINFO", &S::toolInfo, uitext::kToolInfo, Box(kLeft, 6, 11, "toolInfo")),
    Flag("CVIEW", &S::cviewInfo, uitext::kCviewInfo, Box(kRight, 3, 15, "cviewInfo")),
    Flag("EVENT", &S::eventData, uitext::kEventData, Box(kRight, 4, 16, "eventData")),
    Flag("DEBUG", &S::debugData, uitext::kDebugData, Box(kRight, 5, 17, "debugData")),
    Flag("TC", &S::turningCycleData, uitext::kTurningCycleData, Box(kRight, 6, 18, "turningCycleData")),
    Flag("C", &S::warnOverwrite, uitext::kWarnOverwrite, Box(kRight, 0, 12, "warnOverwrite")),
    Flag("FAR", &S::feedAfterRapid, uitext::kFeedAfterRapid, Box(kRight, 1, 13, "feedAfterRapid")),
    Flag("P", &S::nextToolSelect, uitext::kNextToolSelect, Box(kLeft, 4, 14, "nextToolSelect")),
    Flag("D", &S::showDialog, uitext::kShowDialog),
    Real("F", &S::feedAngleLimit, uitext::kFeedAngleLimit, Edit(kLeft, 0, 2, "feedAngleLimit")),
    Real("R", &S::rapidAngleLimit, uitext::kRapidAngleLimit, Edit(kLeft, 1, 3, "rapidAngleLimit")),
    Integer("PRECISION", &S::precision, uitext::kPrecision, Edit(kRight, 0, 21, "precision", kPrecisionRange)),
    Integer("VPRECISION", &S::vectorPrecision, uitext::kVectorPrecision,
            Edit(kRight, 1, 22, "vectorPrecision", kPrecisionRange)),
    Path("I", &S::inputPath, uitext::kInputPath, PathEdit(0, 0, FileKind::Input, "inputPath")),
    Path("O", &S::outputPath, uitext::kOutputPath, PathEdit(1, 1, FileKind::Output, "outputPath")),
    Integer("WIDTH", &S::columnWidth, uitext::kColumnWidth, Edit(kRight, 2, 23, "columnWidth", kColumnWidthRange)),
    Flag("TOOLNO", &S::toolNumberFormat, uitext::kToolNumberFormat, Box(kLeft, 7, 19, "toolNumberFormat")),
    Flag("STOCKDEF", &S::stockDefinition, uitext::kStockDefinition, Box(kRight, 7, 20, "stockDefinition")),
    // The start itself.
    Flag("NOSAVE", &Start::noSave, uitext::kNoSave),
    Flag("STATS", &Start::showStatistics, uitext::kStatistics),
    Flag("LINEMAP", &Start::lineMap, uitext::kLineMap),
    Integer("J", &Start::jobs, uitext::kJobs),
    Flag("-HELP", &Start::showUsage, uitext::kHelpSwitch),
    Flag("H", &Start::showUsage, {}),
    Flag("?", &Start::showUsage, {}),
    Flag("-VERSION", &Start::showVersion, uitext::kVersionSwitch),
};

// What the compiler checks about the table, so a slip shows at build time
// rather than as a switch that silently does nothing.

constexpr char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// FindSwitch compares exactly and returns the first match, so a lower-case name would be missed by
// an upper-cased search, and a duplicate would hide the later row. Comparing each name with those
// before it covers every pair once. Upper changes ASCII letters only, so "5", "?" and the dash in
// "-HELP" pass.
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
  // The position in kOrder moves on only at the name expected next, so other rows may stand
  // between these. If R stood before F, R would be passed over while F is awaited, and the walk
  // would then wait for R in vain and end at 1 instead of 7.
  constexpr std::string_view kOrder[] = {"F", "R", "PRECISION", "VPRECISION", "I", "O", "WIDTH"};
  std::size_t next = 0;
  for (const SwitchRow& row : kTable)
    if (next < std::size(kOrder) && row.name == kOrder[next]) ++next;
  return next == std::size(kOrder);
}
static_assert(ValueSwitchesKeepTheirOrder(),
              "-F, -R, -PRECISION, -VPRECISION, -I, -O, -WIDTH take values in this order");

constexpr bool FieldsFitTheirKind(const SwitchRow& row) {
  // Each IsSet adds 0 or 1, so the sum is the number of main fields filled. It must be 1, and the
  // switch on the kind then checks that it is the right one. The second flag is left out of the
  // sum because -M fills both; it is only allowed beside a first flag.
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
  // Alternative spellings such as -H and -? have no synopsis, and then they may not have a usage
  // text either.
  if (synopsis.empty()) return row.usage.text.empty();
  // The table's names leave out the first dash, so the row "-HELP" needs a synopsis that begins
  // with --HELP, in upper or lower case. The size is tested first so that the loop cannot read
  // past the end.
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
  // A maximum of 0 is what a forgotten range looks like: {1, 16} passes, {0, 0} does not.
  if (row.kind == ArgumentKind::Integer && (d.range.min > d.range.max || d.range.max == 0)) return false;
  return true;
}
static_assert(std::all_of(std::begin(kTable), std::end(kTable), DialogRowIsComplete),
              "a dialog control fits its switch's kind, has its texts and edits a settings field");

constexpr bool DialogCellsAndRanksAreDistinct() {
  int shown = 0;
  for (const SwitchRow& row : kTable) shown += row.dialog.Shown();
  // There are as many ranks to try as rows shown, so one holder for each rank rules out gaps,
  // duplicates and ranks beyond the end. The 24 rows shown now need the ranks 0 to 23; a new
  // dialog row must take 24 or move others up.
  for (int rank = 0; rank < shown; ++rank) {
    int holders = 0;
    for (const SwitchRow& row : kTable) holders += row.dialog.Shown() && row.dialog.exchangeRank == rank;
    if (holders != 1) return false;
  }
  for (std::size_t i = 0; i < std::size(kTable); ++i)
    for (std::size_t j = 0; j < i; ++j) {
      const DialogPlacement& a = kTable[i].dialog;
      const DialogPlacement& b = kTable[j].dialog;
      // Cells are compared only between controls of the same kind, as each kind has its own block:
      // the box of -W and the edit of -F both use row 0 on the left.
      if (a.Shown() && a.control == b.control && a.column == b.column && a.row == b.row) return false;
      if (a.Shown() && b.Shown() && a.objectName == b.objectName) return false;
    }
  return true;
}
static_assert(DialogCellsAndRanksAreDistinct(),
              "dialog controls: exchange ranks 0..n-1 once each, one control per cell, distinct object names");

// Ranks the blocks for the tab order: paths first, then edits, then check boxes.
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
  // The tuples compare the block, then the column, then the row, so one column is finished before
  // the next begins. The path of -I thus comes before the box of -W, although -W is first in the
  // table. No two rows tie, because cells are distinct within a block, so std::sort gives one
  // fixed order without being stable.
  std::sort(placed.begin(), placed.end(), [](const SwitchRow* a, const SwitchRow* b) {
    return std::tuple(BlockOrder(a->dialog.control), a->dialog.column, a->dialog.row) <
           std::tuple(BlockOrder(b->dialog.control), b->dialog.column, b->dialog.row);
  });
  return placed;
}

// Expects the name upper-cased and without its first dash: "W" finds -W and "-HELP" finds --HELP,
// while "w" gives null.
const SwitchRow* FindSwitch(std::string_view upperName) {
  for (const SwitchRow& row : kTable)
    if (row.name == upperName) return &row;
  return nullptr;
}

void SetFlag(const SwitchRow& row, context::ConversionSettings& settings, StartupOptions& startup) {
  // Only rows of kind Flag may be passed, since the other kinds leave this field unset. A flag is
  // only ever turned on here, so repeating a switch changes nothing.
  row.flag.In(settings, startup) = true;
  if (row.alsoFlag.IsSet()) row.alsoFlag.In(settings, startup) = true;
}

// Writes the settings back as switches in table order. Flags appear only when they are on, numbers
// appear with any value, and paths are left out. The fields are read, not the original command
// line: after -M alone the line holds both -W and -M, because that switch sets both fields.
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
        // A null setting() marks a row that belongs to the start-up options, such as -NOSAVE; it
        // has no field in `settings` to read and is skipped.
        if (row.flag.setting() != nullptr && settings.*row.flag.setting()) add(row.name);
        break;
      case ArgumentKind::Real:
        if (row.real.setting() != nullptr) {
          // to_chars gives the shortest digits that read back as the same double, with a point in
          // every locale. It writes no terminating zero, so the length has to come from `end`.
          const auto [end, ec] = std::to_chars(number, number + sizeof number, settings.*row.real.setting());
          add(row.name, ec == std::errc() ? std::string_view(number, static_cast<std::size_t>(end - number)) : "?");
        }
        break;
      case ArgumentKind::Integer:
        // The temporary string lives until the call returns, and `add` copies the characters into
        // the line before that, so the view stays valid.
        if (row.integer.setting() != nullptr) add(row.name, std::to_string(settings.*row.integer.setting()));
        break;
      case ArgumentKind::Path: break;
    }
  }
  return line;
}

}  // namespace quorlan::app
