/*
 * Finds elements in a page by plain text search and decodes what they hold, without parsing the
 * HTML. The program text passes through three steps: PageTextStream decodes and joins its parts,
 * PageProgramText looks in q-meta for the encoding, and Gunzip unpacks the stream if that says
 * gzip.
 */
#include "tools/preview/PageReading.h"

#include <zlib.h>

#include <stdexcept>

namespace quorlan::preview {

std::string PageElement(const std::string& page, const std::string& id) {
  // The id must be the tag's last attribute, written exactly so. The closing quote keeps "q-text"
  // from matching "q-text-1".
  const std::string open = "id=\"" + id + "\">";
  const std::size_t at = page.find(open);
  if (at == std::string::npos) return {};
  const std::size_t from = at + open.size();
  return page.substr(from, page.find("</script>", from) - from);
}

bool PageHasElement(const std::string& page, const std::string& id) {
  return page.find("id=\"" + id + "\">") != std::string::npos;
}

std::string FromBase64(const std::string& text) {
  static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  unsigned bits = 0;
  int count = 0;
  for (const char c : text) {
    const std::size_t value = kAlphabet.find(c);
    // Padding and line breaks both end the decoding. "TWE=" gives 18 bits, thus "Ma", and the 2
    // bits left over are dropped.
    if (value == std::string_view::npos) break;
    bits = (bits << 6) | static_cast<unsigned>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes.push_back(static_cast<char>((bits >> count) & 0xFF));
    }
  }
  return bytes;
}

std::string Gunzip(const std::string& stream) {
  z_stream z{};
  // 16 + 15: a gzip wrapper only, the largest window.
  if (inflateInit2(&z, 16 + 15) != Z_OK) throw std::runtime_error("zlib cannot inflate");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
  z.avail_in = static_cast<uInt>(stream.size());
  std::string out;
  std::vector<char> buffer(1 << 20);
  int status = Z_OK;
  while (status == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buffer.data());
    z.avail_out = static_cast<uInt>(buffer.size());
    status = inflate(&z, Z_NO_FLUSH);
    out.append(buffer.data(), buffer.size() - z.avail_out);
  }
  // A stream cut short ends the loop with another status; bytes after the end leave avail_in above
  // 0.
  const bool whole = status == Z_STREAM_END && z.avail_in == 0;
  inflateEnd(&z);
  if (!whole) throw std::runtime_error("the text is not one whole gzip stream");
  return out;
}

std::string PageTextStream(const std::string& page) {
  std::string stream = FromBase64(PageElement(page, "q-text"));
  // Parts are decoded one by one, since padding at the end of one would stop the decoding of a
  // joined text. The first missing number ends the search.
  for (int part = 1; PageHasElement(page, "q-text-" + std::to_string(part)); ++part)
    stream += FromBase64(PageElement(page, "q-text-" + std::to_string(part)));
  return stream;
}

std::string PageProgramText(const std::string& page) {
  const std::string stream = PageTextStream(page);
  return PageElement(page, "q-meta").find("\"encoding\":\"gzip\"") != std::string::npos ? Gunzip(stream) : stream;
}

}  // namespace quorlan::preview
