#pragma once
// The preview's command line:
//   quorlan-preview FILE -o OUT.png|OUT.svg|OUT.html [--size WxH] [--rapid-rate MM_PER_MIN]
//                   [--axis-every N] [--arcs auto|ccw|cw] [--systems auto|apply|ignore]
//                   [quorlan switches]
// The long switches are the preview's own and are taken out first; everything
// else goes to quorlan's own command-line parser, so -o (quorlan's -O) names
// the picture, -I may name the input, and the conversion switches of an INC
// file mean what they mean to quorlan.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "context/ConversionSettings.h"
#include "tools/preview/model/ArcConvention.h"
#include "tools/preview/model/Motion.h"

namespace quorlan::preview {

enum class PictureFormat { Svg, Png, Html };

struct PreviewOptions {
  std::string inputPath;
  std::string outputPath;
  PictureFormat format = PictureFormat::Svg;
  int width = 1620;
  int height = 1200;
  double rapidMmPerMinute = 10000;
  std::uint64_t axisEvery = 0;         ///< 0: chosen from the number of 5-axis moves
  std::optional<ArcConvention> arcs;   ///< none: detected from the file
  std::optional<SystemsRule> systems;  ///< none: as the input says
  context::ConversionSettings conversion;
  bool help = false;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// argv without the program name.
/// @throw UsageError saying what is wrong.
PreviewOptions ParsePreviewOptions(const std::vector<std::string>& arguments);

std::string PreviewUsage();

}  // namespace quorlan::preview
