#include "tools/incdump/FormWords.h"

#include "tools/incdump/ValueText.h"

namespace incdump {

void FormWords::Word(std::string_view word) {
  line_ += ' ';
  line_ += word;
}

std::string FormWords::NumberText(float value) {
  std::optional<std::string> text = FloatNumber(value);
  if (!text) lost_ = true;
  return text.value_or("0");
}

std::string FormWords::NumberText(double value) {
  std::optional<std::string> text = DoubleNumber(value);
  if (!text) lost_ = true;
  return text.value_or("0");
}

FormWords& FormWords::Number(float value) {
  Word(NumberText(value));
  return *this;
}

FormWords& FormWords::Number(double value) {
  Word(NumberText(value));
  return *this;
}

FormWords& FormWords::Integer(std::int64_t value) {
  Word(std::to_string(value));
  return *this;
}

FormWords& FormWords::Point(const inc::Float3& point) { return Number(point.x).Number(point.y).Number(point.z); }

FormWords& FormWords::Text(inc::Bytes bytes) {
  Word(QuotedText(bytes));
  return *this;
}

FormWords& FormWords::Key(std::string_view key, float value) {
  Word(std::string(key) + "=" + NumberText(value));
  return *this;
}

FormWords& FormWords::Key(std::string_view key, double value) {
  Word(std::string(key) + "=" + NumberText(value));
  return *this;
}

FormWords& FormWords::KeyInteger(std::string_view key, std::int64_t value) {
  Word(std::string(key) + "=" + std::to_string(value));
  return *this;
}

FormWords& FormWords::Key(std::string_view key, const inc::Float3& value) {
  return KeyFloats(key, {value.x, value.y, value.z});
}

FormWords& FormWords::Key(std::string_view key, const inc::Double3& value) {
  return KeyDoubles(key, {value.x, value.y, value.z});
}

FormWords& FormWords::KeyFloats(std::string_view key, std::initializer_list<float> values) {
  std::string word = std::string(key) + "=";
  for (const float value : values) word += (word.back() == '=' ? "" : ",") + NumberText(value);
  Word(word);
  return *this;
}

FormWords& FormWords::KeyDoubles(std::string_view key, std::initializer_list<double> values) {
  std::string word = std::string(key) + "=";
  for (const double value : values) word += (word.back() == '=' ? "" : ",") + NumberText(value);
  Word(word);
  return *this;
}

FormWords& FormWords::KeyText(std::string_view key, inc::Bytes field) {
  Word(std::string(key) + "=" + QuotedText(WithoutTrailingNuls(field)));
  return *this;
}

std::optional<std::string> FormWords::Line() const {
  if (lost_) return std::nullopt;
  return line_;
}

}  // namespace incdump
