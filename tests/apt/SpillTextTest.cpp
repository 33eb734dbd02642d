// Held-back text leaves memory beyond a bound and comes back whole, in order.

#include "apt/SpillText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorlan {

namespace {

using apt::SpillText;

std::string Numbered(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + '\0';
  return text;
}

std::vector<std::string> Parts(const apt::SpillText& text, char terminator) {
  std::vector<std::string> parts;
  text.ForEachPart(terminator, [&](std::string_view part) { parts.emplace_back(part); });
  return parts;
}

// Bounds from none at all to more than the text, so the parts cross the
// border between the file and memory and the pieces read back.
TEST(SpillText, ComesBackWholeWhateverTheMemoryBound) {
  const std::string text = Numbered(100000);
  for (const std::size_t bound : {std::size_t{0}, std::size_t{7}, std::size_t{1} << 16, std::size_t{1} << 30}) {
    apt::SpillText held(bound);
    for (std::size_t at = 0; at < text.size(); at += 1000) held.Append(std::string_view(text).substr(at, 1000));
    EXPECT_EQ(held.size(), text.size());
    EXPECT_EQ(held.ToString(), text) << bound;
    const std::vector<std::string> parts = Parts(held, '\0');
    ASSERT_EQ(parts.size(), 100000u) << bound;
    EXPECT_EQ(parts.front(), "line 0");
    EXPECT_EQ(parts[54321], "line 54321");
  }
}

TEST(SpillText, EmptyPartsAndATailWithoutTerminatorAreHandedOn) {
  apt::SpillText held(3);
  held.Append(std::string("\0a\0\0bc", 6));
  EXPECT_EQ(Parts(held, '\0'), (std::vector<std::string>{"", "a", "", "bc"}));
}

TEST(SpillText, ClearStartsAgainAfterSpilling) {
  apt::SpillText held(4);
  held.Append("0123456789");
  held.Clear();
  EXPECT_TRUE(held.empty());
  held.Append("abc");
  held.Append("defgh");
  EXPECT_EQ(held.ToString(), "abcdefgh");
}

}  // namespace

}  // namespace quorlan
