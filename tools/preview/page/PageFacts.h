#pragma once
// The page's facts as JSON (q-meta, described in docs/development.md): the
// file, how it was read, the display's tolerance, the move kinds and flag
// bits, units, tools with their cutters, the named tool paths, the names of
// the state codes, the legend and the program text's form.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/preview/model/DisplayPath.h"
#include "tools/preview/model/Legend.h"
#include "tools/preview/model/ToolpathStatistics.h"
#include "tools/preview/page/ProgramText.h"

namespace quorlan::preview {

struct OperationName {
  std::string statement;  ///< as written, at most kMaxStatement characters
  std::uint64_t line = 0;
  static constexpr std::size_t kMaxStatement = 120;
};

struct PageFacts {
  const ToolpathStatistics* stats = nullptr;
  const LegendFacts* facts = nullptr;
  const DisplayPath* display = nullptr;
  const std::vector<OperationName>* operations = nullptr;
  const ProgramText* text = nullptr;
  std::uint64_t lines = 0;  ///< the file's physical lines
};

/// Safe inside a <script> element.
std::string PageMetaJson(const PageFacts& page);

/// The page's grid: 1, 2 or 5 times a power of ten, about a tenth of the
/// part's largest side; 0 for no extents.
double GridStepFor(const Box3& box);

}  // namespace quorlan::preview
