// The program text of the page: every line in, as it is when short, as a
// gzip stream when long, with restart points from which the lines after them
// decode alone, split into elements that each decode alone, and stopped at
// its bound with the first line left out named.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/preview/PageTestSupport.h"
#include "tools/preview/page/ProgramText.h"

namespace quorlan {

namespace {

using preview::ProgramText;
using preview::TextLimits;

struct Written {
  std::string page;  ///< the elements as they stand in the page
  std::uint64_t cutFrom = 0, stored = 0, streamBytes = 0;
  std::size_t parts = 0;
  std::vector<preview::TextRestart> restarts;
};

Written Write(const std::vector<std::string>& lines, bool compressed, TextLimits limits) {
  std::ostringstream out;
  ProgramText text(out, compressed, limits);
  for (std::size_t i = 0; i < lines.size(); ++i) text.Line(lines[i], i + 1);
  text.Finish();
  return {out.str(), text.cutFrom(), text.linesStored(), text.streamBytes(), text.parts(), text.restarts()};
}

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("GOTO/" + std::to_string(i) + "," + std::to_string(i % 97) + ",-5");
  return lines;
}

std::string Joined(const std::vector<std::string>& lines, std::size_t from = 0, std::size_t to = std::string::npos) {
  std::string text;
  for (std::size_t i = from; i < std::min(to, lines.size()); ++i) text += lines[i] + "\n";
  return text;
}

TEST(ProgramText, AShortTextGoesInAsItIs) {
  const std::vector<std::string> lines{"PARTNO/A", "", "GOTO/1,2,3"};
  const Written w = Write(lines, false, {});
  EXPECT_EQ(w.page.rfind("<script type=\"text/plain\" id=\"q-text\">", 0), 0u);
  EXPECT_EQ(preview::FromBase64(preview::PageElement(w.page, "q-text")), "PARTNO/A\n\nGOTO/1,2,3\n");
  EXPECT_EQ(w.parts, 1u);
  EXPECT_EQ(w.cutFrom, 0u);
  EXPECT_EQ(w.stored, 3u);
  EXPECT_TRUE(w.restarts.empty());
}

TEST(ProgramText, ALongTextIsAGzipStreamThatDecodesFromEachRestartPoint) {
  const std::vector<std::string> lines = Numbered(20000);
  TextLimits limits;
  limits.blockBytes = 10000;
  const Written w = Write(lines, true, limits);
  const std::string stream = preview::PageTextStream(w.page);
  EXPECT_EQ(stream.size(), w.streamBytes);
  EXPECT_EQ(preview::Gunzip(stream), Joined(lines));
  // The same bytes on every system: no time, no name, system "unknown".
  EXPECT_EQ(stream.substr(0, 10), std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10));
  // About one restart point per 10000 bytes of text, each at the start of a
  // line, from which the rest of the text decodes without what came before.
  const std::size_t text = Joined(lines).size();
  ASSERT_GE(w.restarts.size(), text / 10100);
  EXPECT_LE(w.restarts.size(), text / 10000 + 1);
  EXPECT_EQ(w.restarts[0].firstLine, 1u);
  EXPECT_EQ(w.restarts[0].offset, 10u);
  for (std::size_t r = 0; r < w.restarts.size(); ++r) {
    const std::uint64_t first = w.restarts[r].firstLine;
    if (r > 0) {
      EXPECT_GT(first, w.restarts[r - 1].firstLine);
    }
    EXPECT_EQ(pagetest::InflateFrom(stream, w.restarts[r].offset), Joined(lines, first - 1)) << r;
  }
}

TEST(ProgramText, ALongStreamIsSplitIntoPartsThatEachDecodeAlone) {
  const std::vector<std::string> lines = Numbered(3000);
  for (const bool compressed : {false, true}) {
    TextLimits limits;
    limits.partBytes = 1000;  // taken as 999, a multiple of three
    const Written w = Write(lines, compressed, limits);
    EXPECT_EQ(w.parts, (w.streamBytes + 998) / 999) << compressed;
    std::string stream;
    for (std::size_t part = 0; part < w.parts; ++part) {
      const std::string id = ProgramText::PartId(part);
      EXPECT_EQ(id, part == 0 ? "q-text" : "q-text-" + std::to_string(part));
      const std::string base64 = preview::PageElement(w.page, id);
      if (part + 1 < w.parts) {
        EXPECT_EQ(base64.size(), 999u / 3 * 4) << part;
        EXPECT_EQ(base64.find('='), std::string::npos) << part;
      }
      stream += preview::FromBase64(base64);
    }
    EXPECT_FALSE(preview::PageHasElement(w.page, ProgramText::PartId(w.parts)));
    EXPECT_EQ(compressed ? preview::Gunzip(stream) : stream, Joined(lines)) << compressed;
  }
}

TEST(ProgramText, AtItsBoundTheStreamStopsWholeAndSaysWhere) {
  const std::vector<std::string> lines = Numbered(5000);
  for (const bool compressed : {false, true}) {
    TextLimits limits;
    limits.streamBytes = 4000;
    limits.blockBytes = 2000;
    const Written w = Write(lines, compressed, limits);
    ASSERT_GT(w.cutFrom, 1u) << compressed;
    EXPECT_EQ(w.stored, w.cutFrom - 1);
    EXPECT_LE(w.streamBytes, limits.streamBytes);
    const std::string stream = preview::PageTextStream(w.page);
    EXPECT_EQ(compressed ? preview::Gunzip(stream) : stream, Joined(lines, 0, w.cutFrom - 1)) << compressed;
  }
}

}  // namespace

}  // namespace quorlan
