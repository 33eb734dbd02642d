#pragma once
// What an options dialog shows in a control and how it takes a typed value
// back, for every toolkit: the Qt dialog of Linux and the Win32 dialog of
// Windows read and refuse values with the same rules and the same words.

#include <optional>
#include <string>
#include <string_view>

#include "app/SwitchTable.h"

namespace quorlan::app {

/// A value the dialog refuses: the broken rule (the message box's text) and
/// which field with which range (its detail line).
struct FieldRefusal {
  std::string text;
  std::string detail;
};

/// The text a control shows for its row's field (UTF-8); a check box's text
/// is "1" or "0". Reals as "%.15g", integers unsigned as the dialog's ranges are.
std::string FieldText(const SwitchRow& row, const context::ConversionSettings& fields);

/// Takes `text` (UTF-8, blanks around it allowed) into the row's field of
/// `fields`; a refused value leaves the field as it was. Check boxes take
/// "1" (checked) or anything else.
std::optional<FieldRefusal> ReadFieldText(const SwitchRow& row, std::string_view text,
                                          context::ConversionSettings& fields);

}  // namespace quorlan::app
