#pragma once
// One APT-CL statement split into its major word and its comma-separated
// parameters: "GOTO/1,2,3" has the word GOTO and three numbers. Words without
// a slash ("RAPID", "END") have no parameters. Nothing is allocated, so
// tens of millions of statements split cheaply.

#include <array>
#include <cstddef>
#include <string_view>

namespace quorlan::preview {

struct AptParameter {
  bool isNumber = false;
  double number = 0;
  std::string_view word;  ///< the trimmed text as written (also for numbers)
};

class AptStatement {
 public:
  /// Parameters past this many are not kept; no statement the preview reads needs them.
  static constexpr std::size_t kMaxParameters = 24;

  explicit AptStatement(std::string_view text);

  /// The leading letters, digits, "_" and "-", as written ("GOTO",
  /// "CSI_SET_FLUTE_LENGTH"); words joined by spaces before a slash count as
  /// one ("TOOL PATH"). Empty when the text starts with something else.
  std::string_view major() const { return major_; }
  bool HasMajor(std::string_view upperName) const;
  /// Everything after the first slash, trimmed (PARTNO's text).
  std::string_view rest() const { return rest_; }

  std::size_t size() const { return count_; }
  const AptParameter& operator[](std::size_t i) const { return parameters_[i]; }
  /// The leading run of numbers: GOTO/1,2,3 has 3, FEDRAT/IPM,10 has 0.
  std::size_t LeadingNumbers() const;
  /// True when parameter i is the word `upperName` in any letter case.
  bool IsWord(std::size_t i, std::string_view upperName) const;

 private:
  std::string_view major_;
  std::string_view rest_;
  std::array<AptParameter, kMaxParameters> parameters_{};
  std::size_t count_ = 0;
};

/// Compares ASCII text with an upper-case name, ignoring the text's case.
bool EqualsUpper(std::string_view text, std::string_view upperName);

}  // namespace quorlan::preview
