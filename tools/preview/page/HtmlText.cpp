/*
 * Decodes bytes into code points and writes them back as text for HTML or JSON, and turns binary
 * data into base64. HtmlEscape and JsonString run the same loop: NextCodePoint gives a character
 * and moves the index on, then that character is replaced or written out as UTF-8, so the result
 * is well-formed UTF-8 whatever came in. Base64Writer keeps up to two bytes between Write calls,
 * so pieces of any size join into one stream, and it needs Finish to bring out the rest.
 */
#include "tools/preview/page/HtmlText.h"

#include <cstdint>
#include <cstdio>

namespace quorlan::preview {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The code point starting at `at`, advancing it; a byte that does not start
/// a well-formed UTF-8 sequence is taken as Latin-1.
char32_t NextCodePoint(std::string_view bytes, std::size_t& at) {
  // Read as unsigned, because a plain char may be signed and 0xC3 would then compare as a negative
  // number.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char first = byte(at);
  std::size_t length = 0;
  char32_t value = 0;
  if (first < 0x80) {
    ++at;
    return first;
  }
  // 0xC0 and 0xC1 could only begin overlong forms of ASCII, and 0xF5 upwards only values past
  // U+10FFFF; like stray continuation bytes they leave `length` at 0.
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    value = first & 0x1F;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    value = first & 0x0F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    value = first & 0x07;
  }
  if (length == 0 || at + length > bytes.size()) {
    ++at;
    return first;
  }
  for (std::size_t i = 1; i < length; ++i) {
    // Only the first byte is used up on failure; the next call starts at the byte after it, so
    // nothing is skipped.
    if ((byte(at + i) & 0xC0) != 0x80) {
      ++at;
      return first;
    }
    // C3 A9 gives 3 from the first byte, then (3 << 6) | 0x29 = 0xE9.
    value = (value << 6) | (byte(at + i) & 0x3F);
  }
  // Two-byte overlong forms need no test here, since the range of first bytes above starts at
  // 0xC2.
  const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
  if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++at;
    return first;
  }
  at += length;
  return value;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

void AppendEscapedUnit(std::string& out, unsigned unit) {
  char text[8];
  std::snprintf(text, sizeof text, "\\u%04x", unit);
  out += text;
}

}  // namespace

std::string HtmlEscape(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const char32_t c = NextCodePoint(bytes, at);
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default:
        // A carriage return is replaced too.
        if (c < 0x20 && c != '\t' && c != '\n') {
          out += "\xEF\xBF\xBD";  // U+FFFD: control characters have no place in a page
        } else {
          AppendUtf8(out, c);
        }
    }
  }
  return out;
}

std::string JsonString(std::string_view bytes) {
  std::string out = "\"";
  for (std::size_t at = 0; at < bytes.size();) {
    const char32_t c = NextCodePoint(bytes, at);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == '<' || c == '>' || c == '&' || c == 0x2028 || c == 0x2029 || c == 0x7F) {
          AppendEscapedUnit(out, static_cast<unsigned>(c));
        } else {
          AppendUtf8(out, c);
        }
    }
  }
  return out + "\"";
}

void Base64Writer::Emit(const unsigned char* three, std::size_t count) {
  // Bytes past `count` are not read and count as zero. The single byte 0x4D gives the indexes 19
  // and 16, so "TQ==".
  const std::uint32_t bits = (static_cast<std::uint32_t>(three[0]) << 16) |
                             (count > 1 ? static_cast<std::uint32_t>(three[1]) << 8 : 0) |
                             (count > 2 ? static_cast<std::uint32_t>(three[2]) : 0);
  line_.push_back(kAlphabet[(bits >> 18) & 63]);
  line_.push_back(kAlphabet[(bits >> 12) & 63]);
  line_.push_back(count > 1 ? kAlphabet[(bits >> 6) & 63] : '=');
  line_.push_back(count > 2 ? kAlphabet[bits & 63] : '=');
  if (line_.size() >= 1 << 16) {
    out_ << line_;
    line_.clear();
  }
}

void Base64Writer::Write(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    held_[heldCount_++] = bytes[i];
    if (heldCount_ == 3) {
      Emit(held_, 3);
      heldCount_ = 0;
    }
  }
}

void Base64Writer::Finish() {
  if (heldCount_ > 0) Emit(held_, heldCount_);
  // With nothing held, the writer can begin another run of base64 that decodes on its own, as each
  // part of the program text does.
  heldCount_ = 0;
  out_ << line_;
  line_.clear();
}

}  // namespace quorlan::preview
