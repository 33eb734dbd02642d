/*
 * Appends words to one growing line, each with its own leading space, so the order of calls is the
 * order of words in the text. Real numbers all pass through AppendValue, which records a failure
 * in lost_ and lets the chain go on; callers need no check between words, because the loss shows
 * when Line() is asked at the end.
 */
#include "tools/incdump/FormWords.h"

#include "tools/incdump/ValueText.h"

namespace quorlan::incdump {

void FormWords::Word(std::string_view word) {
  line_ += ' ';
  line_ += word;
}

template <typename Real>
void FormWords::AppendValue(Real value) {
  if (!AppendNumber(line_, value)) lost_ = true;
}

FormWords& FormWords::Number(float value) {
  line_ += ' ';
  AppendValue(value);
  return *this;
}

FormWords& FormWords::Number(double value) {
  line_ += ' ';
  AppendValue(value);
  return *this;
}

void FormWords::KeyStart(std::string_view key) {
  line_ += ' ';
  line_ += key;
  line_ += '=';
}

FormWords& FormWords::Integer(std::int64_t value) {
  Word(std::to_string(value));
  return *this;
}

FormWords& FormWords::Point(const Vector3f& point) { return Number(point.x).Number(point.y).Number(point.z); }

// Quotes the bytes as given, trailing NULs included, where KeyText strips them first.
FormWords& FormWords::Text(inc::Bytes bytes) {
  Word(QuotedText(bytes));
  return *this;
}

FormWords& FormWords::Key(std::string_view key, float value) {
  KeyStart(key);
  AppendValue(value);
  return *this;
}

FormWords& FormWords::Key(std::string_view key, double value) {
  KeyStart(key);
  AppendValue(value);
  return *this;
}

FormWords& FormWords::KeyInteger(std::string_view key, std::int64_t value) {
  Word(std::string(key) + "=" + std::to_string(value));
  return *this;
}

FormWords& FormWords::Key(std::string_view key, const Vector3f& value) {
  const float values[] = {value.x, value.y, value.z};
  return KeyFloats(key, values);
}

FormWords& FormWords::Key(std::string_view key, const Vector3& value) {
  const double values[] = {value.x, value.y, value.z};
  return KeyDoubles(key, values);
}

FormWords& FormWords::KeyFloats(std::string_view key, std::span<const float> values) {
  KeyStart(key);
  for (const float value : values) {
    if (line_.back() != '=') line_ += ',';
    AppendValue(value);
  }
  return *this;
}

FormWords& FormWords::KeyDoubles(std::string_view key, std::span<const double> values) {
  KeyStart(key);
  for (const double value : values) {
    if (line_.back() != '=') line_ += ',';
    AppendValue(value);
  }
  return *this;
}

FormWords& FormWords::KeyText(std::string_view key, inc::Bytes field) {
  Word(std::string(key) + "=" + QuotedText(WithoutTrailingNuls(field)));
  return *this;
}

// lost_ is never cleared, so one failed number discards the whole line, words added after it
// included.
std::optional<std::string> FormWords::Line() const {
  if (lost_) return std::nullopt;
  return line_;
}

}  // namespace quorlan::incdump
