// quorlan-preview: a backplot of an APT-CL or INC toolpath as SVG or PNG.
//   quorlan-preview FILE -o OUT.png|OUT.svg|OUT.html [--size WxH] [--rapid-rate R] [--axis-every N]
//                   [--arcs auto|ccw|cw] [--systems auto|apply|ignore] [quorlan switches]

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/Process.h"
#include "tools/preview/HtmlPreview.h"
#include "tools/preview/Preview.h"
#include "tools/preview/PreviewOptions.h"
#include "tools/preview/SvgCanvas.h"

#ifdef QUORLAN_PREVIEW_PNG
#include "tools/preview/OffscreenGui.h"
#include "tools/preview/PngCanvas.h"
#endif

namespace {

using preview::PictureFormat;

preview::PreviewRequest RequestFrom(const preview::PreviewOptions& options) {
  preview::PreviewRequest request;
  request.inputPath = options.inputPath;
  request.conversion = options.conversion;
  request.width = options.width;
  request.height = options.height;
  request.rapidMmPerMinute = options.rapidMmPerMinute;
  request.axisEvery = options.axisEvery;
  request.arcs = options.arcs;
  request.systems = options.systems;
  return request;
}

preview::PreviewSummary WriteSvg(const preview::PreviewOptions& options) {
  std::vector<char> buffer(1 << 20);
  std::ofstream file;
  file.rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  file.open(platform::PathFromUtf8(options.outputPath), std::ios::binary | std::ios::trunc);
  if (!file) throw std::runtime_error("Cannot write the picture \"" + options.outputPath + "\".");
  preview::SvgCanvas canvas(file);
  preview::PreviewSummary summary = preview::DrawPreview(RequestFrom(options), canvas);
  file.flush();
  if (!file) throw std::runtime_error("Cannot write the picture \"" + options.outputPath + "\".");
  return summary;
}

preview::PreviewSummary WriteHtml(const preview::PreviewOptions& options) {
  std::vector<char> buffer(1 << 20);
  std::ofstream file;
  file.rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  file.open(platform::PathFromUtf8(options.outputPath), std::ios::binary | std::ios::trunc);
  if (!file) throw std::runtime_error("Cannot write the page \"" + options.outputPath + "\".");
  preview::HtmlRequest request;
  request.preview = RequestFrom(options);
  preview::PreviewSummary summary = preview::WriteHtmlPreview(request, file);
  file.flush();
  if (!file) throw std::runtime_error("Cannot write the page \"" + options.outputPath + "\".");
  return summary;
}

preview::PreviewSummary WritePng(const preview::PreviewOptions& options) {
#ifdef QUORLAN_PREVIEW_PNG
  preview::OffscreenGui gui;
  preview::PngCanvas canvas(options.outputPath);
  return preview::DrawPreview(RequestFrom(options), canvas);
#else
  (void)options;
  throw preview::UsageError("This build of quorlan-preview writes SVG only (PNG needs Qt 6 Gui).");
#endif
}

void Report(const preview::PreviewOptions& options, const preview::PreviewSummary& summary) {
  if (!summary.firstPass.messages.empty()) std::cerr << summary.firstPass.messages;
  const preview::ToolpathStatistics& stats = summary.stats;
  if (!stats.passedOver().empty() || stats.otherWords() > 0) {
    std::cerr << "passed over:";
    for (const preview::WordCount& word : stats.passedOver()) std::cerr << ' ' << word.word << '=' << word.count;
    if (stats.otherWords() > 0) std::cerr << " (other words)=" << stats.otherWords();
    std::cerr << '\n';
  }
  std::cerr << "wrote " << options.outputPath << ": " << stats.counts().total() << " moves\n";
}

}  // namespace

int main(int argc, char** argv) {
  const platform::StandardStreams standardStreams;
  const std::vector<std::string> arguments = platform::Utf8Arguments(argc, argv);
  preview::PreviewOptions options;
  try {
    options = preview::ParsePreviewOptions(arguments);
    if (options.help) {
      std::cout << preview::PreviewUsage();
      return 0;
    }
    std::error_code ec;
    if (std::filesystem::equivalent(platform::PathFromUtf8(options.inputPath),
                                    platform::PathFromUtf8(options.outputPath), ec))
      throw preview::UsageError("The picture \"" + options.outputPath + "\" is the input file.");
  } catch (const preview::UsageError& e) {
    std::cerr << "quorlan-preview: " << e.what() << "\n" << preview::PreviewUsage();
    return 2;
  }
  try {
    const preview::PreviewSummary summary = options.format == PictureFormat::kPng    ? WritePng(options)
                                            : options.format == PictureFormat::kHtml ? WriteHtml(options)
                                                                                     : WriteSvg(options);
    Report(options, summary);
    return summary.firstPass.converted ? 0 : 1;
  } catch (const preview::UsageError& e) {
    std::cerr << "quorlan-preview: " << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "quorlan-preview: " << e.what() << "\n";
    return 1;
  }
}
