/*
 * Reads a cycle statement into its heights and feed, then turns those heights into points along
 * the tool axis. The axis must have unit length, since it is multiplied by plain distances.
 */
#include "tools/preview/model/HoleCycle.h"

namespace quorlan::preview {

std::optional<HoleCycle> HoleCycle::From(const AptStatement& s) {
  if (s.IsWord(0, "OFF")) return std::nullopt;
  HoleCycle cycle;
  // Looks at neighbouring pairs of word and number; a repeated word overwrites the earlier value.
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (!s[i + 1].isNumber) continue;
    if (s.IsWord(i, "FEDTO") || s.IsWord(i, "DEPTH")) {
      cycle.feedTo = s[i + 1].number;
    } else if (s.IsWord(i, "RTRCTO")) {
      cycle.retract = s[i + 1].number;
    } else if (s.IsWord(i, "IPM") || s.IsWord(i, "MMPM")) {
      cycle.feedMode = FeedRate::Mode::PerMinute;
      cycle.feed = s[i + 1].number;
    } else if (s.IsWord(i, "IPR") || s.IsWord(i, "MMPR")) {
      cycle.feedMode = FeedRate::Mode::PerRevolution;
      cycle.feed = s[i + 1].number;
    }
  }
  return cycle;
}

std::optional<Vector3> HoleCycle::Bottom(Vector3 point, Vector3 unitAxis) const {
  if (!feedTo) return std::nullopt;
  const double height = Dot(point, unitAxis);
  // For a point at height 10, FEDTO 2 goes down 8, while FEDTO 15 goes down 15.
  const double down = *feedTo <= height ? height - *feedTo : *feedTo;
  if (!(down > 0)) return std::nullopt;
  return point - unitAxis * down;
}

std::optional<Vector3> HoleCycle::Retracted(Vector3 point, Vector3 unitAxis) const {
  if (!retract) return std::nullopt;
  const double height = Dot(point, unitAxis);
  // At height 10, RTRCTO 25 goes up 15 and RTRCTO 3 goes up 3.
  const double up = *retract >= height ? *retract - height : *retract;
  if (!(up > 0)) return std::nullopt;
  return point + unitAxis * up;
}

}  // namespace quorlan::preview
