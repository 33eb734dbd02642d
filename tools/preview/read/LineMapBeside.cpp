/*
 * Looks for the switches line among the first two lines of the map beside an APT file and copies
 * its text out, noting whether world coordinates were asked for. Only the first 4096 bytes are
 * read, whatever the map's size.
 */
#include "tools/preview/read/LineMapBeside.h"

#include <cstdio>
#include <sstream>
#include <string_view>

#include "platform/StdioFile.h"

namespace quorlan::preview {
namespace {

// As quorlan writes them (app/LineMapFile.h).
constexpr std::string_view kMapSuffix = ".linemap";
constexpr std::string_view kSwitchesMark = "# switches\t";
// The two comment lines come first; a map's rows can be many.
constexpr std::size_t kHeadBytes = 4096;

}  // namespace

std::optional<WrittenWith> ReadLineMapBeside(const std::string& aptPath) {
  const platform::StdioFile file = platform::OpenStdioFile(aptPath + std::string(kMapSuffix), "rb");
  if (!file) return std::nullopt;
  std::string head(kHeadBytes, '\0');
  head.resize(std::fread(head.data(), 1, head.size(), file.get()));
  std::size_t at = 0;
  for (int line = 0; line < 2 && at < head.size(); ++line) {
    const std::size_t end = head.find('\n', at);
    // A line counts only with its line feed inside the bytes read, so a cut-off switches line
    // gives nothing rather than a partial list.
    if (end == std::string::npos) break;
    std::string_view text(head.data() + at, end - at);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    at = end + 1;
    if (!text.starts_with(kSwitchesMark)) continue;
    WrittenWith written{std::string(text.substr(kSwitchesMark.size())), false};
    // Splitting on white space compares whole switches, so "-WX" does not count as "-W".
    std::istringstream words(written.switches);
    for (std::string word; words >> word;)
      written.worldCoordinates = written.worldCoordinates || word == "-W" || word == "-M";
    return written;
  }
  return std::nullopt;
}

}  // namespace quorlan::preview
