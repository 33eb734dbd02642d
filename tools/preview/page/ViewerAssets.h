#pragma once
// The interactive page's own files (viewer/), compiled into the program in
// pieces by tools/preview/EmbedViewer.cmake.

#include <span>
#include <string_view>

namespace quorlan::preview {

extern const std::span<const std::string_view> kThreeJsPieces;          // three.js, minified
extern const std::span<const std::string_view> kOrbitControlsJsPieces;  // its OrbitControls
extern const std::span<const std::string_view> kThreeLicensePieces;     // its MIT licence
extern const std::span<const std::string_view> kViewerJsPieces;
extern const std::span<const std::string_view> kViewerCssPieces;
extern const std::span<const std::string_view> kViewerBodyPieces;  // the page's HTML body

}  // namespace quorlan::preview
