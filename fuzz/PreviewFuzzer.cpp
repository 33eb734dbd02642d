// Fuzz target: quorlan-preview on any bytes, as the file they make (APT text,
// or an INC file when they begin with its header bytes), through the one
// driver into the interactive page and into the SVG picture. A run ends with
// both, or with a std::runtime_error saying why the file cannot be shown (no
// moves, not text); any other exception is a finding, as is every sanitizer
// report, and so is a page whose arrays disagree: each per-move array one
// entry per display move, every move in a display move, the display within
// its limits. The limits are small, so that the merging within a tolerance
// and the last resort are reached by small inputs.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>

#include "fuzz/TemporaryInput.h"
#include "tools/preview/page/PageOutput.h"
#include "tools/preview/picture/PictureOutput.h"
#include "tools/preview/picture/SvgCanvas.h"

namespace quorlan::fuzz {
namespace {

[[noreturn]] void Finding(const char* what, const std::string& detail) {
  std::fprintf(stderr, "preview_fuzzer: %s\n%s\n", what, detail.c_str());
  std::abort();
}

std::string Element(const std::string& page, const std::string& id) {
  const std::string open = "id=\"" + id + "\">";
  const std::size_t at = page.find(open);
  if (at == std::string::npos) Finding("the page has no element", id);
  const std::size_t from = at + open.size();
  return page.substr(from, page.find("</script>", from) - from);
}

/// Bytes in an element of base64.
std::size_t Bytes(const std::string& page, const std::string& id) {
  const std::string text = Element(page, id);
  std::size_t padding = 0;
  while (padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  return text.size() / 4 * 3 - padding;
}

std::uint64_t NumberAfter(const std::string& meta, const char* key) {
  const std::size_t at = meta.find(std::string("\"") + key + "\":");
  if (at == std::string::npos) Finding("the page's facts lack", key);
  return std::strtoull(meta.c_str() + at + std::strlen(key) + 3, nullptr, 10);
}

void CheckPage(const std::string& page, const preview::DisplayLimits& limits) {
  const std::string meta = Element(page, "q-meta");
  const std::size_t moves = Bytes(page, "q-ends") / 4;
  if (moves != NumberAfter(meta, "moves")) Finding("q-ends and meta.moves disagree", meta);
  if (moves > limits.moves || Bytes(page, "q-vertices") / 12 > limits.vertices)
    Finding("the display is past its limits", meta);
  const struct {
    const char* id;
    std::size_t size;
  } arrays[] = {{"q-flags", 1}, {"q-tools", 2},  {"q-first-lines", 8}, {"q-last-lines", 8}, {"q-merged", 4},
                {"q-axes", 12}, {"q-feed", 4},   {"q-spindle", 4},     {"q-coolant", 1},    {"q-cutcom", 1},
                {"q-time", 8},  {"q-length", 8}, {"q-operation", 2}};
  for (const auto& array : arrays)
    if (Bytes(page, array.id) != moves * array.size) Finding("a per-move array of another length", array.id);
  if (Bytes(page, "q-arc-geometry") != Bytes(page, "q-arc-moves") / 4 * 32)
    Finding("q-arc-geometry is not 8 values per arc", meta);
}

void PreviewOne(const std::uint8_t* data, std::size_t size) {
  static TemporaryInput file;
  if (!file.Write({data, size})) Finding("the input file cannot be written", "");
  preview::PreviewRequest request;
  request.inputPath = file.path().string();
  preview::PageLimits limits;
  limits.display = {60, 200};
  limits.text.plainBytes = 256;
  limits.text.blockBytes = 512;
  limits.text.partBytes = 300;
  limits.text.streamBytes = 1 << 16;
  try {
    std::ostringstream page;
    preview::WritePage(request, limits, page);
    CheckPage(page.str(), limits.display);
    std::ostringstream svg;
    preview::SvgCanvas canvas(svg);
    preview::DrawPreview(request, {640, 480, 0}, canvas);
  } catch (const std::runtime_error&) {
    // Nothing to show, or not a file the preview reads: said in its message.
  }
}

}  // namespace
}  // namespace quorlan::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quorlan::fuzz::PreviewOne(data, size);
  return 0;
}
