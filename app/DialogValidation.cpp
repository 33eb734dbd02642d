/*
 * Converts between a settings field and the text of its control, picking the conversion by the
 * row's kind. FieldText formats; ReadFieldText parses, checks the range and either stores the
 * value or returns the texts of a refusal. The number parsers work on a local and write their
 * target only on success, which is what keeps a refused field unchanged.
 */
#include "app/DialogValidation.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "app/UiTexts.h"

namespace quorlan::app {

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  // Text of blanks only would make the substr below start at npos, which throws.
  if (first == std::string_view::npos) return {};
  // For "  12 " the first kept index is 2 and the last 3, so the length is 3 - 2 + 1 = 2.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A real in the classic notation ("12.5", "+3", "1e3"), whatever the locale.
bool ParseReal(std::string_view text, double& value) {
  text = Trimmed(text);
  // from_chars does not accept a leading plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return false;
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops quietly at the first character it cannot use, so "12.5x" and "1,5" are
  // refused only because `end` is not the end of the text.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = number;
  return true;
}

// Digits only, within 32 bits.
bool ParseUnsigned(std::string_view text, std::uint32_t& value) {
  const std::string_view digits = Trimmed(text);
  // Ten digits are enough for 4294967295 and keep the 64-bit sum below from overflowing.
  if (digits.empty() || digits.size() > 10) return false;
  std::uint64_t number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + static_cast<std::uint64_t>(c - '0');
  }
  // 4294967296 also has ten digits, so the length test lets it through and this one stops it.
  if (number > std::numeric_limits<std::uint32_t>::max()) return false;
  value = static_cast<std::uint32_t>(number);
  return true;
}

// The caption without its colon names the field.
std::string FieldDetail(const DialogPlacement& placement, const std::string& allowed) {
  std::string_view label = placement.caption;
  if (label.ends_with(':')) label.remove_suffix(1);
  return uitext::FieldDetail(label, placement.controlText, allowed);
}

std::string WithRange(std::string_view pattern, const UnsignedRange& range) {
  std::string text(pattern);
  // Replaces the first occurrence of each mark; a pattern without the mark stays as it is.
  for (const auto& [mark, value] : {std::pair{"%1", range.min}, std::pair{"%2", range.max}})
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, 2, std::to_string(value));
  return text;
}

}  // namespace

std::string FieldText(const SwitchRow& row, const context::ConversionSettings& fields) {
  switch (row.kind) {
    case ArgumentKind::Flag: return fields.*row.flag.setting() ? "1" : "0";
    case ArgumentKind::Real: {
      char text[64];
      // Fifteen digits show 0.1 as "0.1"; seventeen would show 0.10000000000000001.
      std::snprintf(text, sizeof text, "%.15g", fields.*row.real.setting());
      return text;
    }
    // The field is signed but shown unsigned, so a stored -1 appears as 4294967295; the cast in
    // ReadFieldText is the way back.
    case ArgumentKind::Integer: return std::to_string(static_cast<std::uint32_t>(fields.*row.integer.setting()));
    case ArgumentKind::Path: return fields.*row.path.setting();
  }
  return {};
}

std::optional<FieldRefusal> ReadFieldText(const SwitchRow& row, std::string_view text,
                                          context::ConversionSettings& fields) {
  const DialogPlacement& d = row.dialog;
  switch (row.kind) {
    case ArgumentKind::Flag: fields.*row.flag.setting() = text == "1"; break;
    case ArgumentKind::Path: fields.*row.path.setting() = std::string(text); break;
    case ArgumentKind::Real:
      if (!ParseReal(text, fields.*row.real.setting()))
        return FieldRefusal{uitext::kEnterNumber, FieldDetail(d, uitext::kAnyNumberAllowed)};
      break;
    case ArgumentKind::Integer: {
      // Built before parsing because both refusals below use it.
      const std::string detail = FieldDetail(d, WithRange(uitext::kIntegersAllowed, d.range));
      std::uint32_t value = 0;
      if (!ParseUnsigned(text, value)) return FieldRefusal{uitext::kEnterPositiveInteger, detail};
      if (value < d.range.min || value > d.range.max)
        return FieldRefusal{WithRange(uitext::kEnterIntegerBetween, d.range), detail};
      fields.*row.integer.setting() = static_cast<std::int32_t>(value);
      break;
    }
  }
  return std::nullopt;
}

}  // namespace quorlan::app
