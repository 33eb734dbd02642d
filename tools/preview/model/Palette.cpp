#include "tools/preview/model/Palette.h"

#include <array>

namespace quorlan::preview {
namespace {

// Distinct on white and from the rapid grey and the axis magenta: the first
// nine as they always were, then each chosen as far as could be from all
// before it (at least 80 apart in the red-mean colour distance).
constexpr std::array<Rgb, kToolColours> kColours{{
    {0x1f, 0x77, 0xb4},  // blue
    {0xd6, 0x27, 0x28},  // red
    {0x2c, 0xa0, 0x2c},  // green
    {0xff, 0x7f, 0x0e},  // orange
    {0x94, 0x67, 0xbd},  // purple
    {0x8c, 0x56, 0x4b},  // brown
    {0x17, 0xbe, 0xcf},  // cyan
    {0xbc, 0xbd, 0x22},  // olive
    {0x39, 0x3b, 0x79},  // navy
    {0x00, 0x00, 0xff},  // pure blue
    {0x00, 0xff, 0x66},  // spring green
    {0xff, 0x00, 0xff},  // fuchsia
    {0x33, 0xff, 0x00},  // lime
    {0xff, 0x66, 0x99},  // pink
    {0x66, 0x00, 0xcc},  // violet
    {0x66, 0x99, 0xff},  // sky
    {0x00, 0x00, 0x99},  // dark blue
    {0x66, 0xcc, 0x66},  // sage
    {0x00, 0x66, 0x00},  // dark green
    {0x99, 0x33, 0xff},  // amethyst
    {0x99, 0x00, 0x00},  // dark red
    {0x00, 0x66, 0xff},  // azure
    {0x66, 0x00, 0x66},  // plum
    {0x66, 0x66, 0x00},  // dark olive
}};

}  // namespace

Rgb ToolColour(int slot) {
  if (slot < 0) return {0x22, 0x22, 0x22};
  return kColours[static_cast<std::size_t>(slot) % kColours.size()];
}

LineStyle FeedStyle(int toolSlot) {
  const int dash = toolSlot < 0 ? 0 : toolSlot / kToolColours % kFeedDashPatterns;
  return {ToolColour(toolSlot), LineKind::Feed, dash};
}
LineStyle RapidStyle() { return {{0x90, 0x90, 0x90}, LineKind::Rapid, 0}; }
LineStyle ToolAxisStyle() { return {{0xc5, 0x1b, 0x8a}, LineKind::ToolAxis, 0}; }
LineStyle GridStyle() { return {{0xe4, 0xe4, 0xe4}, LineKind::Grid, 0}; }
LineStyle GuideStyle() { return {{0x40, 0x40, 0x40}, LineKind::Guide, 0}; }

}  // namespace quorlan::preview
