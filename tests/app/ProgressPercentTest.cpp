// The whole-percent rule shared by the progress window and the terminal.

#include <gtest/gtest.h>

#include <cstdint>

#include "app/ProgressPercent.h"

namespace quorlan {

TEST(ProgressPercent, PercentOfPositionInTheFile) {
  struct Case {
    std::int64_t length, position;
    int percent;
    const char* text;
  };
  const std::int64_t k50MB = 50LL * 1024 * 1024;
  const std::int64_t k6GB = 6LL * 1024 * 1024 * 1024;
  const Case cases[] = {
      {1000, 96, 9, "9%"},  // the first record after the 94-byte header
      {1000, 1000, 100, "100%"},
      {1000, 0, 0, "0%"},
      {1000, 999, 99, "99%"},
      {k50MB, k50MB / 2, 50, "50%"},
      {k50MB, k50MB - 1, 99, "99%"},  // truncated, never rounded up
      {k50MB, k50MB / 100 * 37 + 100, 37, "37%"},
      {k6GB, k6GB / 4, 25, "25%"},  // beyond 32 bits
      {k6GB, k6GB, 100, "100%"},
      {0, 0, 100, "100%"},  // an empty file does not divide by zero
  };
  for (const Case& c : cases) {
    app::ProgressPercent progress;
    progress.SetRange(0, c.length);
    EXPECT_TRUE(progress.Update(c.position));
    EXPECT_EQ(progress.percent(), c.percent) << c.length << " " << c.position;
    EXPECT_EQ(progress.text(), c.text);
  }
}

TEST(ProgressPercent, LowerBoundShiftsTheScale) {
  app::ProgressPercent progress;
  progress.SetRange(200, 1200);
  EXPECT_EQ(progress.PercentOf(200), 0);
  EXPECT_EQ(progress.PercentOf(700), 50);
}

TEST(ProgressPercent, ChangesOnlyWhenTheWholePercentChanges) {
  app::ProgressPercent progress;
  progress.SetRange(0, 1000);
  EXPECT_TRUE(progress.Update(96));
  EXPECT_FALSE(progress.Update(97));  // still 9%
  EXPECT_FALSE(progress.Update(99));
  EXPECT_TRUE(progress.Update(100));
  EXPECT_EQ(progress.text(), "10%");
}

TEST(ProgressPercent, AFiftyMegabyteFileStepsThroughEveryPercentOnce) {
  const std::int64_t length = 50LL * 1024 * 1024;
  app::ProgressPercent progress;
  progress.SetRange(0, length);
  int changes = 0;
  for (std::int64_t position = 94; position < length; position += 12) {
    const int before = progress.percent();
    if (!progress.Update(position)) continue;
    ++changes;
    // Records are far smaller than one percent: the text goes up by one each time.
    EXPECT_EQ(progress.percent(), before < 0 ? 0 : before + 1) << position;
    EXPECT_EQ(progress.percent(), position * 100 / length);
  }
  EXPECT_TRUE(progress.Update(length));
  EXPECT_EQ(progress.text(), "100%");
  EXPECT_EQ(changes + 1, 101);
}

}  // namespace quorlan
