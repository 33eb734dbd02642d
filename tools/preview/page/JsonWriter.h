#pragma once
// Builds JSON text value by value, with the commas and nesting kept by the
// writer instead of by string concatenation. Strings go through JsonString
// (HtmlText.h), so the text is safe inside a <script> element; numbers that
// are not finite become null.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorlan::preview {

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  /// The key of the next value inside an object.
  JsonWriter& Key(std::string_view key);

  JsonWriter& String(std::string_view text);
  /// Up to ten significant digits; NaN and infinities as null.
  JsonWriter& Number(double value);
  JsonWriter& Integer(std::int64_t value);
  JsonWriter& Unsigned(std::uint64_t value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

  /// The text so far; whole once every object and array is ended.
  const std::string& text() const { return text_; }

 private:
  void BeforeValue();

  std::string text_;
  std::vector<bool> first_;  // per open object or array: no value yet
  bool afterKey_ = false;
};

}  // namespace quorlan::preview
