#include "tools/preview/Palette.h"

#include <array>

namespace preview {
namespace {

// Distinct on white and from the rapid grey and the axis magenta.
constexpr std::array<Rgb, 9> kToolColours{{
    {0x1f, 0x77, 0xb4},  // blue
    {0xd6, 0x27, 0x28},  // red
    {0x2c, 0xa0, 0x2c},  // green
    {0xff, 0x7f, 0x0e},  // orange
    {0x94, 0x67, 0xbd},  // purple
    {0x8c, 0x56, 0x4b},  // brown
    {0x17, 0xbe, 0xcf},  // cyan
    {0xbc, 0xbd, 0x22},  // olive
    {0x39, 0x3b, 0x79},  // navy
}};

}  // namespace

Rgb ToolColour(int slot) {
  if (slot < 0) return {0x22, 0x22, 0x22};
  return kToolColours[static_cast<std::size_t>(slot) % kToolColours.size()];
}

LineStyle FeedStyle(int toolSlot) { return {ToolColour(toolSlot), LineKind::kFeed}; }
LineStyle RapidStyle() { return {{0x90, 0x90, 0x90}, LineKind::kRapid}; }
LineStyle ToolAxisStyle() { return {{0xc5, 0x1b, 0x8a}, LineKind::kToolAxis}; }

}  // namespace preview
