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
#include <vector>

namespace incasm {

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

/// Builds a payload field by field at explicit offsets (little-endian).
class PayloadBuilder {
 public:
  explicit PayloadBuilder(std::size_t size) : bytes_(size, 0) {}
  PayloadBuilder& I8(std::size_t offset, std::int64_t v);
  PayloadBuilder& U8(std::size_t offset, std::int64_t v) { return I8(offset, v); }
  PayloadBuilder& I16(std::size_t offset, std::int64_t v);
  PayloadBuilder& U16(std::size_t offset, std::int64_t v) { return I16(offset, v); }
  PayloadBuilder& I32(std::size_t offset, std::int64_t v);
  PayloadBuilder& U32(std::size_t offset, std::int64_t v) { return I32(offset, v); }
  PayloadBuilder& F32(std::size_t offset, double v);
  PayloadBuilder& F64(std::size_t offset, double v);
  PayloadBuilder& Text(std::size_t offset, std::string_view text, std::size_t width);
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
  void Add(std::string name, Form form) { forms_[std::move(name)] = std::move(form); }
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

}  // namespace incasm
