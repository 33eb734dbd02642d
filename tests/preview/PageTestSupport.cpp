/*
 * Turns toolpath files into page text held in memory and takes such text apart for assertions.
 * PageOfApt writes its text to a temporary file and goes through PageOf, which returns whatever
 * WritePage put into a string stream. InflateFrom and Count need nothing but strings.
 */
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
  // A width of 31 or less becomes 120; 32 and above stays as the switches gave it.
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

std::string InflateFrom(const std::string& data, std::size_t offset) {
  z_stream z{};
  // Negative window bits select raw deflate without a header, so offset must point at the start of
  // a block.
  EXPECT_EQ(inflateInit2(&z, -15), Z_OK);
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
  inflateEnd(&z);
  return out;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  // Moving on by one character counts overlapping hits too: "aa" is found twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace pagetest

}  // namespace quorlan
