#include "tests/preview/PageTestSupport.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <sstream>

#include "tests/support/TestSupport.h"

namespace quorlan {

namespace pagetest {

std::string PageOf(const std::string& path, const std::string& switches, preview::DisplayLimits display,
                   preview::TextLimits text) {
  preview::PreviewRequest request;
  request.inputPath = path;
  request.conversion = testsupport::SettingsFromArgs(switches);
  if (request.conversion.columnWidth < 32) request.conversion.columnWidth = 120;
  std::ostringstream out;
  preview::WritePage(request, {display, text}, out);
  return out.str();
}

std::string PageOfApt(const std::string& apt, preview::DisplayLimits display, preview::TextLimits text) {
  testsupport::TempDir dir;
  testsupport::WriteFile(dir / "part.apt", apt);
  return PageOf((dir / "part.apt").string(), "", display, text);
}

std::string Element(const std::string& page, const std::string& id) {
  const std::string open = "id=\"" + id + "\">";
  const std::size_t at = page.find(open);
  if (at == std::string::npos) return {};
  const std::size_t from = at + open.size();
  return page.substr(from, page.find("</script>", from) - from);
}

bool HasElement(const std::string& page, const std::string& id) {
  return page.find("id=\"" + id + "\">") != std::string::npos;
}

std::string FromBase64(const std::string& text) {
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  unsigned bits = 0;
  int count = 0;
  for (char c : text) {
    if (c == '=') break;
    bits = (bits << 6) | static_cast<unsigned>(alphabet.find(c));
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes.push_back(static_cast<char>((bits >> count) & 0xFF));
    }
  }
  return bytes;
}

namespace {

/// Inflates with the given window bits; `complete` when the stream must end properly.
std::string Inflate(const std::string& data, std::size_t offset, int windowBits, bool complete) {
  z_stream z{};
  EXPECT_EQ(inflateInit2(&z, windowBits), Z_OK);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + offset));
  z.avail_in = static_cast<uInt>(data.size() - offset);
  std::string out;
  char buffer[1 << 14];
  int status = Z_OK;
  while (status == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    status = inflate(&z, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - z.avail_out);
    if (status == Z_BUF_ERROR && z.avail_in == 0) break;  // raw data cut off: as far as it goes
  }
  if (complete) {
    EXPECT_EQ(status, Z_STREAM_END) << "not a whole gzip stream";
    EXPECT_EQ(z.avail_in, 0u) << "bytes after the gzip stream";
  }
  inflateEnd(&z);
  return out;
}

}  // namespace

std::string Gunzip(const std::string& stream) {
  // 16 + 15: a gzip wrapper only, the largest window.
  return Inflate(stream, 0, 16 + 15, true);
}

std::string InflateFrom(const std::string& stream, std::size_t offset) { return Inflate(stream, offset, -15, false); }

std::string TextStream(const std::string& page) {
  std::string stream = FromBase64(Element(page, "q-text"));
  for (int part = 1; HasElement(page, "q-text-" + std::to_string(part)); ++part)
    stream += FromBase64(Element(page, "q-text-" + std::to_string(part)));
  return stream;
}

std::string ProgramText(const std::string& page) {
  const std::string meta = Element(page, "q-meta");
  const std::string stream = TextStream(page);
  return meta.find("\"encoding\":\"gzip\"") != std::string::npos ? Gunzip(stream) : stream;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace pagetest

}  // namespace quorlan
