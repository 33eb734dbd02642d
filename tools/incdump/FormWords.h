#pragma once
// Builds one named-form line of the fixture language word by word, from
// the values of a payload. A value that no word of a named form can carry
// (a NaN) marks the line lost: the record is then written in the generic
// typed form instead.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "inc/ByteFields.h"
#include "inc/Field.h"

namespace quorlan::incdump {

class FormWords {
 public:
  explicit FormWords(std::string_view formName) : line_(formName) { line_.reserve(96); }

  FormWords& Number(float value);
  FormWords& Number(double value);
  FormWords& Integer(std::int64_t value);
  FormWords& Point(const Vector3f& point);  ///< three positional numbers
  FormWords& Text(inc::Bytes bytes);        ///< one quoted positional word

  FormWords& Key(std::string_view key, float value);
  FormWords& Key(std::string_view key, double value);
  FormWords& KeyInteger(std::string_view key, std::int64_t value);
  FormWords& Key(std::string_view key, const Vector3f& value);
  FormWords& Key(std::string_view key, const Vector3& value);
  /// "key=a,b,..." from floats (the values as floats take them back exactly).
  FormWords& KeyFloats(std::string_view key, std::span<const float> values);
  FormWords& KeyDoubles(std::string_view key, std::span<const double> values);
  /// key="text", the text without the NUL bytes that pad its field.
  FormWords& KeyText(std::string_view key, inc::Bytes field);

  /// The line, or nullopt when a value could not be written.
  std::optional<std::string> Line() const;

 private:
  void Word(std::string_view word);
  void KeyStart(std::string_view key);
  /// The number, or marks the line lost for a NaN.
  template <typename Real>
  void AppendValue(Real value);

  std::string line_;
  bool lost_ = false;
};

}  // namespace quorlan::incdump
