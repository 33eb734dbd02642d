/*
 * Carries option values from the dialog's copy of the settings into the real ones, driven by the
 * switch table's rows, and derives the proposed output path. ApplyDialogFields walks the table
 * twice, because the second walk must have the last word on fields that two rows can set.
 */
#include "app/DialogFields.h"

#include <filesystem>

#include "app/SwitchTable.h"
#include "platform/Paths.h"

namespace quorlan::app {

namespace {

// A null member pointer means the row has no field of this type, so the caller can try all four
// without looking at the row's kind.
template <typename T>
void Copy(const SwitchField<T>& field, const context::ConversionSettings& from, context::ConversionSettings& to) {
  if (field.setting() != nullptr) to.*field.setting() = from.*field.setting();
}

}  // namespace

context::ConversionSettings DialogDefaults() {
  context::ConversionSettings fields;
  fields.columnWidth = 72;
  return fields;
}

void ApplyDialogFields(const context::ConversionSettings& fields, context::ConversionSettings& settings) {
  for (const SwitchRow& row : Switches()) {
    // A row the dialog does not show keeps what `settings` already holds.
    if (!row.dialog.Shown()) continue;
    Copy(row.flag, fields, settings);
    Copy(row.real, fields, settings);
    Copy(row.integer, fields, settings);
    Copy(row.path, fields, settings);
  }
  // After all boxes, so a clear -W box cannot undo what -M turned on.
  for (const SwitchRow& row : Switches())
    if (row.dialog.Shown() && row.alsoFlag.setting() != nullptr && fields.*row.flag.setting())
      settings.*row.alsoFlag.setting() = true;
}

std::string ProposedAptPath(const std::string& incPath) {
  std::filesystem::path path = platform::PathFromUtf8(incPath);
  // A path ending in a separator has no file name; replace_extension would turn "dir/" into
  // "dir/.apt".
  if (!path.has_filename()) return {};
  path.replace_extension(".apt");
  return platform::Utf8FromPath(path);
}

}  // namespace quorlan::app
