#pragma once
// Text from the input file on its way into the page. It stays text: in HTML
// it is escaped, and data inside a <script> element is JSON whose strings
// escape '<', '>', '&', U+2028 and U+2029 (so nothing in it can end the
// element or open a comment), or base64, whose alphabet has none of them.
// Bytes that are not UTF-8 are read as Latin-1, as older CAM texts are.

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace quorlan::preview {

/// `text` for an HTML text node or attribute value.
std::string HtmlEscape(std::string_view bytes);

/// A JSON string literal, quotes included, safe inside a <script> element.
std::string JsonString(std::string_view bytes);

/// Writes base64 of bytes handed to it in pieces of any size.
class Base64Writer {
 public:
  explicit Base64Writer(std::ostream& out) : out_(out) {}
  void Write(const void* data, std::size_t size);
  /// Writes the last bytes with their padding.
  void Finish();

 private:
  void Emit(const unsigned char* three, std::size_t count);

  std::ostream& out_;
  unsigned char held_[3] = {};
  std::size_t heldCount_ = 0;
  std::string line_;
};

}  // namespace quorlan::preview
