#pragma once
// quorlan -LINEMAP leaves "<APT file>.linemap" beside the APT file; its second
// line names the switches of the run that wrote it ("# switches", a tab, then
// "-W -F 360 ..."). An APT file does not say whether its moves were written
// in world coordinates (-W, or -M which implies it), but that line does.

#include <optional>
#include <string>

namespace quorlan::preview {

struct WrittenWith {
  std::string switches;           ///< as the map gives them
  bool worldCoordinates = false;  ///< -W or -M among them
};

/// Nothing when there is no readable map beside the file or it names no switches.
std::optional<WrittenWith> ReadLineMapBeside(const std::string& aptPath);

}  // namespace quorlan::preview
