#pragma once
// Every command-line switch in one table: its name, the field it sets, the
// kind of argument it takes, its usage line and where the options dialog shows
// it. The parser, the usage text and the dialog all read this table, so a new
// switch is the field it sets plus one row here.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/FileKind.h"
#include "app/StartupOptions.h"
#include "context/ConversionSettings.h"

namespace quorlan::app {

/// Where a switch puts its value: a field of the conversion settings, or of
/// this start's own options (help, version, -NOSAVE).
template <typename T>
class SwitchField {
 public:
  using SettingsMember = T context::ConversionSettings::*;
  using StartupMember = T StartupOptions::*;

  constexpr SwitchField() = default;
  // Implicit, so a table row names the member directly: &ConversionSettings::toolInfo.
  constexpr SwitchField(SettingsMember field) : setting_(field) {}
  constexpr SwitchField(StartupMember field) : startup_(field) {}

  constexpr bool IsSet() const { return setting_ != nullptr || startup_ != nullptr; }
  /// The settings member, or null for a field of the start-up options.
  constexpr SettingsMember setting() const { return setting_; }

  T& In(context::ConversionSettings& settings, StartupOptions& startup) const {
    return setting_ != nullptr ? settings.*setting_ : startup.*startup_;
  }

 private:
  SettingsMember setting_ = nullptr;
  StartupMember startup_ = nullptr;
};

enum class ArgumentKind {
  Flag,     // no argument: its field (and, like -M, perhaps a second one) becomes true
  Real,     // the next plain argument, read as "%lf"
  Integer,  // the next plain argument, read as "%d"; beyond 32 bits it is clamped
  Path,     // the next plain argument, taken whole
};

/// One line of the usage text: "-PRECISION <n>" and what it does. An empty
/// synopsis keeps an alias (-h beside --help) out of the list.
struct UsageLine {
  std::string_view synopsis;
  std::string_view text;
};

/// The control a switch gets in the options dialog. The kind of switch
/// decides which: flags get check boxes, reals and integers short edits,
/// paths long edits with a "..." button.
enum class DialogControl { None, CheckBox, Edit, PathEdit };
enum class DialogColumn { Left, Right };

struct UnsignedRange {
  std::uint32_t min;
  std::uint32_t max;
};

struct DialogPlacement {
  DialogControl control = DialogControl::None;  // None: command line only
  std::string_view objectName;                  // how tests and accessibility tools find the control
  std::string_view controlText;                 // the box's own text, or the switch label before an edit
  std::string_view caption;                     // the German text beside it
  DialogColumn column = DialogColumn::Left;
  int row = 0;                        // top to bottom within its block and column
  int exchangeRank = -1;              // place in the order the values are taken from the controls
  UnsignedRange range{0, 0};          // integer edits: what the dialog accepts
  FileKind browse = FileKind::Input;  // path edits: what the "..." button chooses

  constexpr bool Shown() const { return control != DialogControl::None; }
};

struct SwitchRow {
  std::string_view name;  // as typed after '-' or '/', in upper case (compared after upper-casing)
  ArgumentKind kind = ArgumentKind::Flag;
  SwitchField<bool> flag;
  SwitchField<bool> alsoFlag;  // a second field the flag turns on
  SwitchField<double> real;
  SwitchField<std::int32_t> integer;
  SwitchField<std::string> path;
  UsageLine usage;
  DialogPlacement dialog;

  constexpr bool TakesValue() const { return kind != ArgumentKind::Flag; }
};

/// Every switch. The value switches are tested in this order when a plain
/// argument arrives, so "-R -F 10 20" gives -F 10 and -R 20.
std::span<const SwitchRow> Switches();

/// The rows the options dialog shows, in its tab order: block by block (paths,
/// then the short edits, then the boxes), column by column, top to bottom.
std::vector<const SwitchRow*> DialogRowsInTabOrder();

/// The row called `upperName` (already upper-cased), or null.
const SwitchRow* FindSwitch(std::string_view upperName);

/// The settings of a conversion as the switches that give them, in the
/// table's order: every flag that is on, every value switch with its value,
/// no paths ("-W -F 360 -R 360 -PRECISION 6 -VPRECISION 10 -WIDTH 120").
std::string SettingsAsSwitches(const context::ConversionSettings& settings);

/// A flag row's effect: its field, and its second field if it has one, become true.
void SetFlag(const SwitchRow& row, context::ConversionSettings& settings, StartupOptions& startup);

}  // namespace quorlan::app
