// The INC mapping hands back the pages the conversion has passed, and the
// bytes read the same afterwards.

#include <gtest/gtest.h>

#include <numeric>

#include "tests/support/TestSupport.h"
#include "tools/preview/IncMapping.h"

namespace {

using preview::IncMapping;

TEST(IncMapping, PagesBehindThePositionAreHandedBackAndReadAgainUnchanged) {
  testsupport::TempDir dir;
  std::vector<std::uint8_t> content(40u << 20);
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<std::uint8_t>(i * 7 + i / 4096);
  testsupport::WriteFile(dir / "big.inc", content);

  IncMapping mapping((dir / "big.inc").string());
  ASSERT_EQ(mapping.bytes().size(), content.size());
  std::uint64_t sum = 0;
  for (std::uint64_t at = 0; at < content.size(); at += 1u << 20) {
    sum += mapping.bytes()[at + 4099];  // touch a page, as the conversion does
    mapping.PassedTo(at);
  }
  EXPECT_GT(sum, 0u);
  const std::uint64_t end = content.size();
  mapping.PassedTo(end);
  EXPECT_GE(mapping.released(), end - IncMapping::kKeepBehind - IncMapping::kReleaseStep);
  EXPECT_LE(mapping.released(), end - IncMapping::kKeepBehind);
  // Looking back after the release still sees the file.
  EXPECT_TRUE(std::equal(content.begin(), content.end(), mapping.bytes().begin()));
}

TEST(IncMapping, NothingIsHandedBackBeforeTheFirstStep) {
  testsupport::TempDir dir;
  testsupport::WriteFile(dir / "small.inc", std::string(1000, 'x'));
  IncMapping mapping((dir / "small.inc").string());
  mapping.PassedTo(1000);
  EXPECT_EQ(mapping.released(), 0u);
  EXPECT_EQ(mapping.bytes()[999], 'x');
}

TEST(IncMapping, MissingFileNamesTheFileAndTheReason) {
  try {
    IncMapping mapping("/nonexistent/part.inc");
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Unable to open INC file \"/nonexistent/part.inc\": No such file or directory");
  }
}

}  // namespace
