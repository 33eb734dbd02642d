#include "app/BatchRun.h"

#include <algorithm>

#include "app/SwitchTable.h"
#include "app/UiTexts.h"
#include "app/Version.h"

namespace quorlan::app {

namespace {

void AppendLines(std::string& text, bool values) {
  constexpr std::size_t kSynopsisWidth = 20;
  for (const SwitchRow& row : Switches()) {
    // A row with an empty synopsis stays out of the help; the second test puts each other row into
    // exactly one list.
    if (row.usage.synopsis.empty() || row.TakesValue() != values) continue;
    std::string synopsis(row.usage.synopsis);
    // Pads to 20 columns so that the descriptions line up; a synopsis of 25 characters becomes 26,
    // keeping one blank.
    synopsis.resize(std::max(kSynopsisWidth, synopsis.size() + 1), ' ');
    text += "  " + synopsis + std::string(row.usage.text) + "\n";
  }
}

}  // namespace

std::string UsageText() {
  std::string text = uitext::kUsageHead;
  AppendLines(text, true);
  text += uitext::kUsageFlagsHead;
  AppendLines(text, false);
  text += uitext::kUsageTail;
  return text;
}

std::string VersionLine() { return uitext::VersionLine(kQuorlanVersion); }

}  // namespace quorlan::app
