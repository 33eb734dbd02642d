/*
 * Turns fixture text into the bytes of an INC file, one line at a time and in source order.
 * Assemble strips a line's comment, splits it into words and hands them to AssembleLine, which
 * picks the statement by its first word and appends the bytes to one output buffer. Named forms
 * and the record statement build a payload first and go through PutRecord, which settles the
 * length byte; raw and header bytes bypass it. Helpers throw AssembleError without a position, and
 * Assemble adds the line number.
 */
#include "tools/incasm/Assembler.h"

#include <charconv>
#include <map>

#include "inc/ByteFields.h"
#include "inc/IncReader.h"
#include "inc/RecordTypes.h"
#include "tools/incasm/Forms.h"
#include "tools/incasm/Words.h"

namespace quorlan::incasm {
namespace {

using Output = std::vector<std::uint8_t>;

// A '#' inside a quoted part belongs to the text, so the quote state is tracked along the line. If
// a quote is never closed, a later '#' stays in and SplitWords then reports the quote.
std::string StripComment(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && quoted) {
      // Skips the escaped character, so that \" does not end the quoted part.
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == '#' && !quoted) {
      return std::string(line.substr(0, i));
    }
  }
  return std::string(line);
}

/// Splits "key=value" words off; the rest stay positional.
FormArgs SplitArgs(const std::vector<std::string>& words, std::size_t first) {
  std::vector<std::string> positional;
  std::map<std::string, std::string> named;
  // With a key given twice, the last value wins.
  for (std::size_t i = first; i < words.size(); ++i) {
    const std::string& w = words[i];
    // A typed value (text:"a=b") is never a key=value pair: keys are bare names.
    const auto eq = w.find('=');
    // The '=' needs at least one character before it and no quote or colon ahead of it. length=3
    // is a pair; text:"a=b" has its colon at 4 and its '=' at 7, so it stays positional.
    const bool isNamed = eq != std::string::npos && eq > 0 && w.find_first_of("\":") > eq;
    if (isNamed)
      named[w.substr(0, eq)] = w.substr(eq + 1);
    else
      positional.push_back(w);
  }
  return FormArgs(std::move(positional), std::move(named));
}

/// An integer that must fit `bits` bits, signed or unsigned (-1 and 255 are both a u8/i8).
std::int64_t FieldInteger(const std::string& word, int bits) {
  const std::int64_t value = ParseInteger(word);
  // For 8 bits the accepted range is -128..255, the signed and unsigned ranges joined.
  const std::int64_t low = -(std::int64_t{1} << (bits - 1));
  const std::int64_t high = (std::int64_t{1} << bits) - 1;
  if (value < low || value > high)
    throw AssembleError("value out of range for " + std::to_string(bits) + " bits: " + word);
  return value;
}

std::size_t Count(const std::string& word, std::int64_t max) {
  const std::int64_t value = ParseInteger(word);
  // The sign is checked before the cast, since a negative count would become a huge size_t.
  if (value < 0 || value > max) throw AssembleError("count out of range 0.." + std::to_string(max) + ": " + word);
  return static_cast<std::size_t>(value);
}

template <typename T>
void Put(Output& out, T value) {
  // The width written is that of T, so callers cast to the exact field type first.
  std::uint8_t raw[sizeof(T)];
  inc::PutLE(std::span(raw), 0, value);
  out.insert(out.end(), raw, raw + sizeof(T));
}

/// A float given by its bit pattern in hexadecimal, for values a decimal
/// cannot carry: NaN payloads, signalling NaNs.
template <typename Bits>
void PutFloatBits(Output& out, std::string_view word) {
  std::string_view digits = word;
  // from_chars takes no 0x prefix for base 16, so it is removed here. A bare "0x" keeps its x and
  // fails the check below.
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) digits.remove_prefix(2);
  Bits bits = 0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
  // A pattern too wide for Bits comes back as an out-of-range error, and a stray character leaves
  // ptr short of the end.
  if (ec != std::errc() || ptr != digits.data() + digits.size() || digits.empty())
    throw AssembleError("not a " + std::to_string(8 * sizeof(Bits)) + "-bit pattern: " + std::string(word));
  Put(out, bits);
}

// Spaces and underscores only group the digits and are dropped before pairing, so 01_02ff gives 01
// 02 FF. Each call needs whole bytes; raw calls this once per word, so a byte cannot be split over
// two words.
void PutHex(Output& out, std::string_view hex) {
  std::string digits;
  for (char c : hex)
    if (c != ' ' && c != '_') digits.push_back(c);
  if (digits.size() % 2 != 0) throw AssembleError("odd number of hex digits: " + std::string(hex));
  for (std::size_t i = 0; i < digits.size(); i += 2)
    out.push_back(static_cast<std::uint8_t>(ParseInteger("0x" + digits.substr(i, 2))));
}

void PutTypedValue(Output& out, const std::string& word) {
  // The first colon ends the type, so further colons belong to the value.
  const auto colon = word.find(':');
  if (colon == std::string::npos) throw AssembleError("value without a type: " + word);
  const std::string kind = word.substr(0, colon);
  const std::string value = word.substr(colon + 1);
  if (kind == "i8" || kind == "u8") return Put(out, static_cast<std::uint8_t>(FieldInteger(value, 8)));
  if (kind == "i16" || kind == "u16") return Put(out, static_cast<std::uint16_t>(FieldInteger(value, 16)));
  if (kind == "i32" || kind == "u32") return Put(out, static_cast<std::uint32_t>(FieldInteger(value, 32)));
  if (kind == "f32") return Put(out, static_cast<float>(ParseNumber(value)));
  if (kind == "f64") return Put(out, ParseNumber(value));
  if (kind == "f32bits") return PutFloatBits<std::uint32_t>(out, value);
  if (kind == "f64bits") return PutFloatBits<std::uint64_t>(out, value);
  if (kind == "hex") return PutHex(out, value);
  // 510 bytes is the most a length byte can describe: 255 words of 2 bytes.
  if (kind == "zeros") return out.resize(out.size() + Count(value, 510), 0);
  // rfind from position 0 is a prefix test, so both text and text40 land here.
  if (kind.rfind("text", 0) == 0) {
    std::string text = Unquote(value);
    if (kind.size() > 4) {
      // The width is compared with the unescaped text, where \n is one byte. text5:"ABC" gives 41
      // 42 43 00 00.
      const std::size_t width = Count(kind.substr(4), 510);
      if (text.size() > width) throw AssembleError("text longer than its width: " + word);
      text.resize(width, '\0');
    }
    out.insert(out.end(), text.begin(), text.end());
    return;
  }
  throw AssembleError("unknown value type: " + kind);
}

std::uint8_t RecordCode(const std::string& word) {
  // A known name wins; any other word must be a number, which lets a fixture use codes that have
  // no name.
  if (auto code = inc::RecordCodeByName(word)) return *code;
  const std::int64_t code = ParseInteger(word);
  if (code < 0 || code > 255) throw AssembleError("record code out of range: " + word);
  return static_cast<std::uint8_t>(code);
}

/// Appends one record; `lengthWords` overrides the length byte.
void PutRecord(Output& out, std::uint8_t type, Output payload, std::optional<std::int64_t> lengthWords) {
  // Without an override, a payload of 3 bytes is padded to 4 and gets length byte 2; the 510-byte
  // limit keeps the word count within one byte. With an override the payload is neither padded nor
  // measured, so the length byte may disagree with it.
  if (!lengthWords) {
    if (payload.size() % 2 != 0) payload.push_back(0);
    if (payload.size() > 510) throw AssembleError("payload longer than 510 bytes");
    lengthWords = static_cast<std::int64_t>(payload.size() / 2);
  }
  out.push_back(type);
  out.push_back(static_cast<std::uint8_t>(*lengthWords));
  out.insert(out.end(), payload.begin(), payload.end());
}

std::optional<std::int64_t> LengthOverride(const FormArgs& args) {
  // Tests for the key rather than its value, because length=0 is a real override.
  if (!args.Has("length")) return std::nullopt;
  const std::int64_t words = args.Integer("length", 0);
  if (words < 0 || words > 255) throw AssembleError("length out of range 0..255: " + std::to_string(words));
  return words;
}

void AssembleHeader(Output& out, const FormArgs& args) {
  Output header(inc::kHeaderBytes, 0);
  inc::PutLE(std::span(header), 0, static_cast<std::int16_t>(args.Integer("magic", inc::kHeaderMagic)));
  inc::PutLE(std::span(header), 2, static_cast<std::int16_t>(args.Integer("version", inc::kHeaderVersion)));
  const std::int64_t size = args.Integer("size", inc::kHeaderBytes);
  if (size < 0 || size > 4096) throw AssembleError("header size out of range 0..4096: " + std::to_string(size));
  // Resizing comes after the fields are written, so a small size cuts them off (size=2 keeps only
  // the magic) and a larger one adds zeros.
  header.resize(static_cast<std::size_t>(size), 0);
  out.insert(out.end(), header.begin(), header.end());
}

// Declared ahead because AssembleRepeat and AssembleLine call each other, which lets repeats nest.
void AssembleLine(Output& out, const std::vector<std::string>& words);

/// "repeat <count> <statement>": the statement's bytes, count times.
void AssembleRepeat(Output& out, const std::vector<std::string>& words) {
  // Large enough to put records past the reader's windows, small enough
  // that no fixture can exhaust memory.
  constexpr std::uint64_t kRepeatBytesMax = 64u << 20;
  if (words.size() < 3) throw AssembleError("repeat needs a count and a statement");
  std::uint64_t count = 0;
  const auto [end, error] = std::from_chars(words[1].data(), words[1].data() + words[1].size(), count);
  if (error != std::errc() || end != words[1].data() + words[1].size())
    throw AssembleError("repeat count is not a whole number: " + words[1]);
  Output once;
  AssembleLine(once, std::vector<std::string>(words.begin() + 2, words.end()));
  // Dividing avoids the overflow that count * size could have. For a 4-byte statement the largest
  // count is 67108864 / 4 = 16777216.
  if (!once.empty() && count > kRepeatBytesMax / once.size())
    throw AssembleError("repeat gives more than " + std::to_string(kRepeatBytesMax >> 20) + " MiB");
  for (std::uint64_t i = 0; i < count; ++i) out.insert(out.end(), once.begin(), once.end());
}

void AssembleLine(Output& out, const std::vector<std::string>& words) {
  // words must not be empty: Assemble drops blank lines, and AssembleRepeat insists on three
  // words, so its tail holds at least one. The keywords tested here take precedence over a form of
  // the same name.
  const std::string& keyword = words[0];
  if (keyword == "header") return AssembleHeader(out, SplitArgs(words, 1));
  if (keyword == "repeat") return AssembleRepeat(out, words);
  if (keyword == "raw") {
    for (std::size_t i = 1; i < words.size(); ++i) PutHex(out, words[i]);
    return;
  }
  if (keyword == "record") {
    if (words.size() < 2) throw AssembleError("record needs a type");
    FormArgs args = SplitArgs(words, 2);
    Output payload;
    // Values are joined in the order written, with no alignment between them.
    for (std::size_t i = 0; i < args.count(); ++i) PutTypedValue(payload, args.at(i));
    return PutRecord(out, RecordCode(words[1]), std::move(payload), LengthOverride(args));
  }
  const Form* form = RecordForms().Find(keyword);
  if (!form) throw AssembleError("unknown statement: " + keyword);
  FormArgs args = SplitArgs(words, 1);
  // A form may give several records; a length= on the line then applies to each of them.
  for (FormRecord& record : (*form)(args)) PutRecord(out, record.type, std::move(record.payload), LengthOverride(args));
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, inWord = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      word.push_back(c);
      // Takes the character after a backslash along unexamined, so \" does not close the quote.
      // The escapes stay as written here.
      if (c == '\\' && i + 1 < line.size())
        word.push_back(line[++i]);
      else if (c == '"')
        quoted = false;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (inWord) words.push_back(std::move(word));
      // Brings the moved-from string back to a known empty state before the next word.
      word.clear();
      inWord = false;
    } else {
      if (c == '"') quoted = true;
      word.push_back(c);
      inWord = true;
    }
  }
  if (quoted) throw AssembleError("unterminated quote");
  if (inWord) words.push_back(std::move(word));
  return words;
}

std::vector<std::uint8_t> Assemble(std::string_view source) {
  Output out;
  std::size_t lineNumber = 0;
  while (!source.empty()) {
    const auto end = source.find('\n');
    std::string_view line = source.substr(0, end);
    // A last line without a newline leaves source empty, which ends the loop.
    source = end == std::string_view::npos ? std::string_view{} : source.substr(end + 1);
    ++lineNumber;
    try {
      const std::vector<std::string> words = SplitWords(StripComment(line));
      if (!words.empty()) AssembleLine(out, words);
    } catch (const AssembleError& e) {
      throw AssembleError("line " + std::to_string(lineNumber) + ": " + e.what());
    }
  }
  return out;
}

}  // namespace quorlan::incasm
