#pragma once
// The whole preview in two passes over the input: the first gathers the
// statistics (and with them the extents that fit the views), the second draws
// every move through the per-view mergers onto the canvas. Neither pass keeps
// anything that grows with the file. When the arc convention is left to the
// file, an APT file's head is read before them until a word decides it.

#include <cstdint>
#include <optional>
#include <string>

#include "tools/preview/ArcConvention.h"
#include "tools/preview/Canvas.h"
#include "tools/preview/Legend.h"
#include "tools/preview/ToolpathInterpreter.h"
#include "tools/preview/ToolpathSource.h"
#include "tools/preview/ToolpathStatistics.h"

// The converter core's names, until this folder moves into quorlan:: too.
using quorlan::context::ConversionSettings;

namespace preview {

struct PreviewRequest {
  std::string inputPath;
  ConversionSettings conversion;  ///< used when the input is an INC file
  int width = 1620;
  int height = 1200;
  double rapidMmPerMinute = kDefaultRapidMmPerMinute;
  std::uint64_t axisEvery = 0;         ///< 0: chosen from the number of 5-axis moves
  std::optional<ArcConvention> arcs;   ///< none: detected from the file
  std::optional<SystemsRule> systems;  ///< none: applied, unless an INC file is converted with -W
};

/// How the moves are read, for every kind of preview: the arc convention (as
/// asked, quorlan's own for an INC file, else as the file's words say) and
/// whether the moves after MCS/ and CSYS/ are placed in those systems (as
/// asked, not for an INC file converted with -W, whose moves are already in
/// the part's system, else yes). `facts` gets the legend's account of both.
InterpreterRules ChooseReadingRules(const PreviewRequest& request, const ToolpathSource& source, LegendFacts& facts);

struct PreviewSummary {
  ToolpathStatistics stats;
  LegendFacts facts;
  PassResult firstPass;
};

/// @throw std::runtime_error when the input cannot be read; std::invalid_argument for a bad size.
PreviewSummary DrawPreview(const PreviewRequest& request, ICanvas& canvas);

}  // namespace preview
