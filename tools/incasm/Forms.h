#pragma once
// Named record forms of the fixture assembler, so fixtures read like
// toolpaths: "FeedPoint 10.5 -2 0.125" instead of typed bytes. A record with
// a payload layout has the form its layout's fields and their form words
// make (inc/*Records.h, tools/incasm/LayoutForms.cpp), a record without a
// payload the bare name; the text records and the event markers have forms
// of their own (tools/incasm/TextForms.cpp).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

void RegisterLayoutForms(FormTable& table);
void RegisterTextForms(FormTable& table);

}  // namespace quorlan::incasm
