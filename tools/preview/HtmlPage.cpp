/*
 * Streams the finished page to `out` front to back, holding nothing back to patch later. Static
 * pieces from the viewer assets alternate with the caller's data: WritePage writes the markup, and
 * WriteArray puts each vector's raw bytes through Base64Writer into a script element with its own
 * id. The viewer script comes last because it runs as soon as the browser parses it, and by then
 * the data elements must exist.
 */
#include "tools/preview/HtmlPage.h"

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "tools/preview/HtmlText.h"
#include "tools/preview/ViewerAssets.h"

namespace preview {
namespace {

static_assert(std::endian::native == std::endian::little, "the page reads its arrays as little-endian");

void WritePieces(std::ostream& out, std::span<const std::string_view> pieces) {
  for (std::string_view piece : pieces) out << piece;
}

// Copies the vector's memory as it lies, so the reader must know the element type T and its width
// from the id alone. An empty vector still yields its element, with no text in it.
template <typename T>
void WriteArray(std::ostream& out, const char* id, const std::vector<T>& values) {
  out << "<script type=\"text/plain\" id=\"" << id << "\">";
  Base64Writer base64(out);
  base64.Write(values.data(), values.size() * sizeof(T));
  base64.Finish();
  out << "</script>\n";
}

}  // namespace

void WritePage(std::ostream& out, const PageContent& content) {
  out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" << HtmlEscape(content.title)
      << "</title>\n<style>\n";
  WritePieces(out, kViewerCssPieces);
  out << "</style>\n</head>\n<body>\n";
  WritePieces(out, kViewerBodyPieces);
  out << "<script type=\"text/plain\" id=\"licence-three\">";
  WritePieces(out, kThreeLicensePieces);
  out << "</script>\n<script>\n";
  WritePieces(out, kThreeJsPieces);
  out << "\n</script>\n<script>\n";
  WritePieces(out, kOrbitControlsJsPieces);
  out << "\n</script>\n<script type=\"application/json\" id=\"q-meta\">" << content.metaJson << "</script>\n";
  const DisplayData& d = *content.display;
  WriteArray(out, "q-vertices", d.vertices);
  WriteArray(out, "q-ends", d.ends);
  WriteArray(out, "q-flags", d.flags);
  WriteArray(out, "q-tools", d.toolSlots);
  WriteArray(out, "q-first-lines", d.firstLines);
  WriteArray(out, "q-last-lines", d.lastLines);
  WriteArray(out, "q-merged", d.merged);
  WriteArray(out, "q-axes", d.axes);
  // Without origins the three elements are left out altogether, not written empty.
  if (content.origins != nullptr) {
    WriteArray(out, "q-origin-offsets", content.origins->offsets);
    WriteArray(out, "q-origin-numbers", content.origins->numbers);
    WriteArray(out, "q-origin-types", content.origins->types);
  }
  const ProgramText& text = *content.text;
  // Blocks are split into parallel arrays, one entry per block in the same order. Line numbers go
  // out as doubles, which are exact up to 2^53.
  std::vector<double> blockLines;
  std::vector<std::uint32_t> blockCounts;
  for (const TextBlock& block : text.blocks()) {
    blockLines.push_back(static_cast<double>(block.firstLine));
    blockCounts.push_back(block.lines);
  }
  WriteArray(out, "q-block-lines", blockLines);
  WriteArray(out, "q-block-counts", blockCounts);
  out << "<script type=\"text/plain\" id=\"q-text\">";
  Base64Writer base64(out);
  base64.Write(text.text().data(), text.text().size());
  base64.Finish();
  out << "</script>\n<script>\n";
  WritePieces(out, kViewerJsPieces);
  out << "\n</script>\n</body>\n</html>\n";
}

}  // namespace preview
