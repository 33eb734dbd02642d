// The PNG picture painted with Qt: the requested size, and in every view the
// feed colours of the tools that cut there; the legend is not empty.

#include <gtest/gtest.h>

#ifdef QUORLAN_PREVIEW_PNG

#include <QColor>
#include <QImage>
#include <memory>

#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"
#include "tools/preview/model/Palette.h"
#include "tools/preview/picture/PictureLayout.h"
#include "tools/preview/picture/PictureOutput.h"
#include "tools/preview/picture/png/OffscreenGui.h"
#include "tools/preview/picture/png/PngCanvas.h"

namespace quorlan {

namespace {

using testsupport::TempDir;

class GuiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { gui_ = std::make_unique<preview::OffscreenGui>(); }
  void TearDown() override { gui_.reset(); }

 private:
  std::unique_ptr<preview::OffscreenGui> gui_;
};

[[maybe_unused]] ::testing::Environment* const kGui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

/// Pixels of `colour` inside `area`, also where antialiasing blended it with
/// the white ground: such a pixel is a*colour + (1-a)*white with one a for all
/// three channels.
int PixelsOf(const QImage& image, const preview::Rect& area, preview::Rgb colour) {
  const int want[3] = {colour.r, colour.g, colour.b};
  int count = 0;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
      const QColor c = image.pixelColor(x, y);
      const int got[3] = {c.red(), c.green(), c.blue()};
      double low = 1, high = 0;
      bool fits = true;
      for (int k = 0; k < 3; ++k) {
        if (want[k] > 200) {  // a light channel says little about the blend; it must only stay light
          fits = fits && got[k] >= want[k] - 25;
          continue;
        }
        const double a = (255.0 - got[k]) / (255.0 - want[k]);
        low = std::min(low, a);
        high = std::max(high, a);
      }
      if (fits && low >= 0.4 && high - low <= 0.15) ++count;
    }
  return count;
}

TEST(PngPreview, ExamplePartIsPaintedInEveryView) {
  TempDir dir;
  testsupport::WriteFile(dir / "part.inc",
                         incasm::Assemble(testsupport::ReadFile(testsupport::SourceDir() / "examples/part.incasm")));
  preview::PreviewRequest request;
  request.inputPath = (dir / "part.inc").string();
  request.conversion = testsupport::SettingsFromArgs("");
  const preview::PictureOptions options{1000, 720};
  const std::string png = (dir / "part.png").string();
  preview::PngCanvas canvas(png);
  const preview::PreviewSummary summary = preview::DrawPreview(request, options, canvas);

  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(png), "PNG"));
  EXPECT_EQ(image.width(), 1000);
  EXPECT_EQ(image.height(), 720);

  const preview::PictureLayout layout(options.width, options.height, summary.stats.extents());
  for (int view = 0; view < preview::kViewCount; ++view) {
    const preview::Rect& frame = layout.view(view).frame;
    // The pocket (tool 1, first colour) and the chamfer (tool 3, third colour) show in every view.
    EXPECT_GT(PixelsOf(image, frame, preview::ToolColour(0)), 40) << "view " << view;
    EXPECT_GT(PixelsOf(image, frame, preview::ToolColour(2)), 40) << "view " << view;
    EXPECT_GT(PixelsOf(image, frame, preview::RapidStyle().colour), 10) << "view " << view;
    // Tool 5 is not in the file.
    EXPECT_EQ(PixelsOf(image, frame, preview::ToolColour(4)), 0) << "view " << view;
  }
  // The legend's swatches are painted whether or not a font is installed.
  EXPECT_GT(PixelsOf(image, layout.legend(), preview::ToolColour(1)), 10);
}

TEST(PngPreview, UnwritablePictureIsAnError) {
  TempDir dir;
  testsupport::WriteFile(dir / "line.apt", "GOTO/0,0,0\nGOTO/1,1,1\n");
  preview::PreviewRequest request;
  request.inputPath = (dir / "line.apt").string();
  preview::PngCanvas canvas((dir / "missing-folder/line.png").string());
  EXPECT_THROW(preview::DrawPreview(request, {}, canvas), std::runtime_error);
}

}  // namespace

}  // namespace quorlan

#endif  // QUORLAN_PREVIEW_PNG
