#pragma once
// Named record forms of the fixture assembler, so fixtures read like
// toolpaths: "FeedPoint 10.5 -2 0.125" instead of typed bytes. Each record
// family registers its forms from its own file.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "inc/Field.h"

namespace quorlan::incasm {

/// The arguments of one form line: positional words and key=value pairs.
class FormArgs {
 public:
  FormArgs(std::vector<std::string> positional, std::map<std::string, std::string> named)
      : positional_(std::move(positional)), named_(std::move(named)) {}

  std::size_t count() const { return positional_.size(); }
  const std::string& at(std::size_t i) const;
  double Number(std::size_t i) const;
  std::int64_t Integer(std::size_t i) const;
  std::string Text(std::size_t i) const;  ///< a quoted word, unquoted and unescaped

  bool Has(const std::string& key) const { return named_.count(key) != 0; }
  double Number(const std::string& key, double fallback) const;
  std::int64_t Integer(const std::string& key, std::int64_t fallback) const;
  std::string Text(const std::string& key, const std::string& fallback) const;
  /// "x,y,z" as three numbers.
  std::vector<double> Numbers(const std::string& key, std::vector<double> fallback) const;
  /// As above, but exactly `count` numbers, else an error naming the key.
  std::vector<double> Numbers(const std::string& key, std::vector<double> fallback, std::size_t count) const;

 private:
  std::vector<std::string> positional_;
  std::map<std::string, std::string> named_;
};

/// Builds a payload field by field through the record layouts' fields
/// (inc/*Records.h).
class PayloadBuilder {
 public:
  explicit PayloadBuilder(std::size_t size) : bytes_(size, 0) {}
  /// A number into a field of the layout, converted as a C cast would (so
  /// -1 and 65535 give the same 16 bits).
  template <typename T, typename V>
  requires std::is_arithmetic_v<T> PayloadBuilder& Put(const inc::Field<T>& field, V value) {
    field.Put(bytes_, static_cast<T>(value));
    return *this;
  }
  /// Three numbers into a Vector3f or Vector3 field.
  template <typename T>
  PayloadBuilder& Put(const inc::Field<T>& field, const std::vector<double>& v) {
    using Component = decltype(T{}.x);
    field.Put(bytes_,
              T{static_cast<Component>(v.at(0)), static_cast<Component>(v.at(1)), static_cast<Component>(v.at(2))});
    return *this;
  }
  template <std::size_t Width>
  PayloadBuilder& Put(const inc::Field<inc::Text<Width>>& field, std::string_view text) {
    field.Put(bytes_, text);
    return *this;
  }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

struct FormRecord {
  std::uint8_t type = 0;
  std::vector<std::uint8_t> payload;
};

/// A form turns its arguments into one record (or several, for sequences).
using Form = std::function<std::vector<FormRecord>(const FormArgs& args)>;

class FormTable {
 public:
  /// The form of a record type, named as the record table names the type.
  void Add(std::uint8_t type, Form form);
  /// The form of an EventMarker code, named by its event word ("LDIN_S").
  void AddEvent(std::uint8_t code);
  const Form* Find(const std::string& name) const;

 private:
  std::map<std::string, Form> forms_;
};

/// Every family's forms, built once.
const FormTable& RecordForms();

void RegisterMotionForms(FormTable& table);
void RegisterToolForms(FormTable& table);
void RegisterControlForms(FormTable& table);
void RegisterCycleForms(FormTable& table);
void RegisterSetupForms(FormTable& table);
void RegisterTextForms(FormTable& table);

}  // namespace quorlan::incasm
