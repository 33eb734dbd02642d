/*
 * Holds the lookup side of the named record forms: the arguments a form reads and the table that
 * finds a form by name. FormArgs keeps words as text and converts them only when a form asks, so
 * the form decides how each word is read. RecordForms builds the table on first use and hands out
 * the same one afterwards.
 */
#include "tools/incasm/Forms.h"

#include "inc/RecordTypes.h"

#include <cstring>
#include <sstream>

#include "inc/ByteFields.h"
#include "tools/incasm/Assembler.h"
#include "tools/incasm/Words.h"

namespace quorlan::incasm {

const std::string& FormArgs::at(std::size_t i) const {
  // The index counts from 0 and the message from 1: a missing third word reads "expects at least 3
  // arguments".
  if (i >= positional_.size())
    throw AssembleError("expects at least " + std::to_string(i + 1) + " arguments, has " +
                        std::to_string(positional_.size()));
  return positional_[i];
}

double FormArgs::Number(std::size_t i) const { return ParseNumber(at(i)); }
std::int64_t FormArgs::Integer(std::size_t i) const { return ParseInteger(at(i)); }
std::string FormArgs::Text(std::size_t i) const { return Unquote(at(i)); }

double FormArgs::Number(const std::string& key, double fallback) const {
  auto it = named_.find(key);
  // The fallback stands in only for an absent key; a value that is present is parsed.
  return it == named_.end() ? fallback : ParseNumber(it->second);
}

std::int64_t FormArgs::Integer(const std::string& key, std::int64_t fallback) const {
  auto it = named_.find(key);
  return it == named_.end() ? fallback : ParseInteger(it->second);
}

std::string FormArgs::Text(const std::string& key, const std::string& fallback) const {
  auto it = named_.find(key);
  return it == named_.end() ? fallback : Unquote(it->second);
}

std::vector<double> FormArgs::Numbers(const std::string& key, std::vector<double> fallback) const {
  auto it = named_.find(key);
  if (it == named_.end()) return fallback;
  std::vector<double> values;
  std::stringstream parts(it->second);
  std::string part;
  while (std::getline(parts, part, ',')) values.push_back(ParseNumber(part));
  return values;
}

std::vector<double> FormArgs::Numbers(const std::string& key, std::vector<double> fallback, std::size_t count) const {
  std::vector<double> values = Numbers(key, std::move(fallback));
  // The fallback is checked as well, so it must have count numbers itself.
  if (values.size() != count)
    throw AssembleError(key + "= needs " + std::to_string(count) + " numbers, has " + std::to_string(values.size()));
  return values;
}

// Adding a name again replaces its earlier form.
void FormTable::Add(std::uint8_t type, Form form) { forms_[std::string(inc::RecordType(type).name)] = std::move(form); }

void FormTable::AddEvent(std::uint8_t code) {
  // The marker code itself becomes the record type, with an empty payload.
  forms_[std::string(inc::EventMarkerName(code))] = [code](const FormArgs&) {
    return std::vector<FormRecord>{{code, {}}};
  };
}

const Form* FormTable::Find(const std::string& name) const {
  auto it = forms_.find(name);
  return it == forms_.end() ? nullptr : &it->second;
}

const FormTable& RecordForms() {
  static const FormTable table = [] {
    FormTable t;
    // The order matters if both families register one name: the text form, added later, wins.
    RegisterLayoutForms(t);
    RegisterTextForms(t);
    return t;
  }();
  return table;
}

}  // namespace quorlan::incasm
