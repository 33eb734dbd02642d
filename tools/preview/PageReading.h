#pragma once
// Taking a page that quorlan-preview wrote apart again: its elements by id,
// its base64 arrays as values, its program text decoded from either
// encoding. For the page check and the tests, which look at what a page
// holds rather than at how it was written.

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace quorlan::preview {

/// The text of the element with this id; empty when there is none.
std::string PageElement(const std::string& page, const std::string& id);
bool PageHasElement(const std::string& page, const std::string& id);

/// The bytes of base64 text, up to its padding or the first byte outside
/// the alphabet.
std::string FromBase64(const std::string& text);

/// A base64 element's values.
template <typename T>
std::vector<T> PageArray(const std::string& page, const std::string& id) {
  const std::string bytes = FromBase64(PageElement(page, id));
  std::vector<T> values(bytes.size() / sizeof(T));
  std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
  return values;
}

/// The content of a gzip stream.
/// @throw std::runtime_error when it is not one whole stream and nothing after it.
std::string Gunzip(const std::string& stream);

/// The bytes of the program text's stream: its parts (q-text, q-text-1, ...) joined.
std::string PageTextStream(const std::string& page);
/// The program text as the page holds it, decompressed when it is gzip.
/// @throw std::runtime_error when the gzip stream is not whole.
std::string PageProgramText(const std::string& page);

}  // namespace quorlan::preview
