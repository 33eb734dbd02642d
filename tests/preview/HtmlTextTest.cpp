// Text from the input on its way into the page: escaped for HTML, JSON that
// no byte sequence can turn into markup, and base64 in pieces of any size.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/preview/page/HtmlText.h"

namespace quorlan {

namespace {

using preview::Base64Writer;
using preview::HtmlEscape;
using preview::JsonString;

TEST(HtmlText, HtmlEscapeTable) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"plain", "plain"},
      {"</script><script>alert(1)</script>", "&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"<!-- x -->", "&lt;!-- x --&gt;"},
      {"a & b \"c\" 'd'", "a &amp; b &quot;c&quot; &#39;d&#39;"},
      {"\xC3\xA4rger", "\xC3\xA4rger"},  // UTF-8 stays
      {"\xE4rger", "\xC3\xA4rger"},      // a Latin-1 byte becomes its character
      {"bell\x07", "bell\xEF\xBF\xBD"},  // control characters become U+FFFD
      {std::string("nul\0x", 5), "nul\xEF\xBF\xBDx"},
  };
  for (const auto& c : cases) EXPECT_EQ(HtmlEscape(c.in), c.out) << c.in;
}

TEST(HtmlText, JsonStringsCannotCloseAScriptOrOpenAComment) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"", "\"\""},
      {"</script><script>alert(1)</script>",
       "\"\\u003c/script\\u003e\\u003cscript\\u003ealert(1)\\u003c/script\\u003e\""},
      {"<!--", "\"\\u003c!--\""},
      {"a&b", "\"a\\u0026b\""},
      {"quote \" back \\", "\"quote \\\" back \\\\\""},
      {"line\nfeed\ttab\r", "\"line\\nfeed\\ttab\\u000d\""},
      {"\xE2\x80\xA8 and \xE2\x80\xA9", "\"\\u2028 and \\u2029\""},  // line ends to old JavaScript
      {"\xE4\xF6\xFC", "\"\xC3\xA4\xC3\xB6\xC3\xBC\""},              // Latin-1 umlauts
      {"\xC3\xA4", "\"\xC3\xA4\""},                                  // UTF-8 stays
      {"\xE0\x80\x80", "\"\xC3\xA0\xC2\x80\xC2\x80\""},              // an overlong form is three Latin-1 bytes
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},                  // outside the BMP stays whole
      {"\x7F", "\"\\u007f\""},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonString(c.in), c.out) << c.in;
}

TEST(HtmlText, JsonOfEveryByteHasNoAngleBracketOrAmpersand) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string json = JsonString(all + all);
  EXPECT_EQ(json.find('<'), std::string::npos);
  EXPECT_EQ(json.find('>'), std::string::npos);
  EXPECT_EQ(json.find('&'), std::string::npos);
}

std::string Base64(const std::string& bytes, std::size_t piece) {
  std::ostringstream out;
  Base64Writer writer(out);
  for (std::size_t at = 0; at < bytes.size(); at += piece)
    writer.Write(bytes.data() + at, std::min(piece, bytes.size() - at));
  writer.Finish();
  return out.str();
}

TEST(HtmlText, Base64OfTheStandardVectorsInPiecesOfAnySize) {
  // RFC 4648, section 10.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"", ""},
               {"f", "Zg=="},
               {"fo", "Zm8="},
               {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="},
               {"fooba", "Zm9vYmE="},
               {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases)
    for (std::size_t piece : {1, 2, 4, 100}) EXPECT_EQ(Base64(c.in, piece), c.out) << c.in << " by " << piece;
  // Bytes above 0x7F and a length past the writer's own buffer.
  std::string many;
  for (int i = 0; i < 300000; ++i) many.push_back(static_cast<char>(0xFB));
  const std::string encoded = Base64(many, 7777);
  ASSERT_EQ(encoded.size(), 400000u);
  EXPECT_EQ(encoded.substr(0, 8), "+/v7+/v7");
}

}  // namespace

}  // namespace quorlan
