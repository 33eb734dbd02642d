#pragma once
// Taking a page of quorlan-preview apart again: its elements by id, base64
// arrays as values, and its program text decoded from either encoding, so
// tests check what the page holds rather than how it was written.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tools/preview/page/PageOutput.h"

namespace quorlan {

namespace pagetest {

/// The page quorlan-preview writes for the file, with quorlan's switches for an INC file.
std::string PageOf(const std::string& path, const std::string& switches = "", preview::DisplayLimits display = {},
                   preview::TextLimits text = {});
/// The page of APT text, written to a file of its own first.
std::string PageOfApt(const std::string& apt, preview::DisplayLimits display = {}, preview::TextLimits text = {});

/// The text of the element with this id; empty when there is none.
std::string Element(const std::string& page, const std::string& id);
bool HasElement(const std::string& page, const std::string& id);

std::string FromBase64(const std::string& text);

template <typename T>
std::vector<T> Array(const std::string& page, const std::string& id) {
  const std::string bytes = FromBase64(Element(page, id));
  std::vector<T> values(bytes.size() / sizeof(T));
  std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
  return values;
}

/// The bytes of a gzip stream's content; fails the test when it is not one.
std::string Gunzip(const std::string& stream);
/// Raw deflate data from `offset` of `stream` on, decoded as far as it goes.
std::string InflateFrom(const std::string& stream, std::size_t offset);

/// The bytes of the program text's stream: its parts (q-text, q-text-1, ...) joined.
std::string TextStream(const std::string& page);
/// The program text as the page holds it, decompressed when it is gzip.
std::string ProgramText(const std::string& page);

std::size_t Count(const std::string& text, const std::string& part);

}  // namespace pagetest

}  // namespace quorlan
