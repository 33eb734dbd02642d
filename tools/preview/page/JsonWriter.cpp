/*
 * Appends JSON tokens to one string and works out the commas from its own state. Keys and values
 * first pass through BeforeValue, which looks at `afterKey_` and at the innermost entry of
 * `first_`; a Begin call pushes that entry and an End call pops it, so the two must pair up.
 */
#include "tools/preview/page/JsonWriter.h"

#include <cmath>
#include <cstdio>

#include "tools/preview/page/HtmlText.h"

namespace quorlan::preview {

void JsonWriter::BeforeValue() {
  // The key has already placed the comma: in {"a":1,"b":2} it comes from Key("b").
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_.empty()) {
    if (!first_.back()) text_ += ',';
    first_.back() = false;
  }
}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue();
  text_ += '{';
  first_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  text_ += '}';
  first_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  text_ += '[';
  first_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  text_ += ']';
  first_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  BeforeValue();
  text_ += JsonString(key);
  text_ += ':';
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  BeforeValue();
  text_ += JsonString(text);
  return *this;
}

JsonWriter& JsonWriter::Number(double value) {
  // Tested before BeforeValue, because Null calls that itself; a second call after a key would put
  // a comma between the key and its null.
  if (!std::isfinite(value)) return Null();
  BeforeValue();
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  text_ += buffer;
  return *this;
}

JsonWriter& JsonWriter::Integer(std::int64_t value) {
  BeforeValue();
  text_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Unsigned(std::uint64_t value) {
  BeforeValue();
  text_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}

}  // namespace quorlan::preview
