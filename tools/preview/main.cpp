// quorlan-preview: a backplot of an APT-CL or INC toolpath as SVG or PNG, or
// an interactive page.
//   quorlan-preview FILE -o OUT.png|OUT.svg|OUT.html [--size WxH] [--rapid-rate R] [--axis-every N]
//                   [--arcs auto|ccw|cw] [--systems auto|apply|ignore] [quorlan switches]

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/Process.h"
#include "tools/preview/PreviewOptions.h"
#include "tools/preview/page/PageOutput.h"
#include "tools/preview/picture/PictureOutput.h"
#include "tools/preview/picture/SvgCanvas.h"

#ifdef QUORLAN_PREVIEW_PNG
#include "tools/preview/picture/png/OffscreenGui.h"
#include "tools/preview/picture/png/PngCanvas.h"
#endif

namespace quorlan::preview {
namespace {

// Carries over what governs reading and the time estimate. Size and axis interval concern only the
// drawn picture and go through PictureFrom.
PreviewRequest RequestFrom(const PreviewOptions& options) {
  PreviewRequest request;
  request.inputPath = options.inputPath;
  request.conversion = options.conversion;
  request.rapidMmPerMinute = options.rapidMmPerMinute;
  request.arcs = options.arcs;
  request.systems = options.systems;
  return request;
}

PictureOptions PictureFrom(const PreviewOptions& options) { return {options.width, options.height, options.axisEvery}; }

/// The output file, opened only when the preview begins to write it, so a
/// file that cannot be shown leaves none behind.
class OutputFile {
 public:
  // `what` is kept as a pointer, not copied, so it must outlive the object; the callers pass
  // string literals.
  OutputFile(std::string path, const char* what) : path_(std::move(path)), what_(what), buffer_(1 << 20) {}

  std::ostream& Open() {
    // The buffer has to be set before the file is opened, as a standard library may ignore it
    // afterwards.
    file_.rdbuf()->pubsetbuf(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    // Binary mode keeps newlines as written on every platform. Truncation destroys an existing
    // file, which is why RunProgram first makes sure that the output is not the input.
    file_.open(platform::PathFromUtf8(path_), std::ios::binary | std::ios::trunc);
    Check();
    return file_;
  }
  /// @throw std::runtime_error when it could not be written.
  void Close() {
    // A preview that never asked for the stream has nothing to flush, and this is not an error.
    if (!file_.is_open()) return;
    // Buffered bytes may reach the disk only now, so a full disk could go unnoticed without the
    // flush and the check after it.
    file_.flush();
    Check();
  }

 private:
  void Check() const {
    if (!file_) throw std::runtime_error("Cannot write the " + std::string(what_) + " \"" + path_ + "\".");
  }

  std::string path_;
  const char* what_;
  // Declared before file_, so it is destroyed after it: the stream still writes from this buffer
  // when it closes.
  std::vector<char> buffer_;
  std::ofstream file_;
};

// The canvas stays empty until the output asks for it, and that first request opens the file. Both
// are declared before `output`, whose callback refers to them, and so outlive it.
PreviewSummary WriteSvg(const PreviewOptions& options) {
  OutputFile file(options.outputPath, "picture");
  std::optional<SvgCanvas> canvas;
  PictureOutput output(PictureFrom(options), [&]() -> ICanvas& { return canvas.emplace(file.Open()); });
  PreviewSummary summary = RunPreview(RequestFrom(options), output);
  file.Close();
  return summary;
}

PreviewSummary WriteHtml(const PreviewOptions& options) {
  OutputFile file(options.outputPath, "page");
  PageOutput output({}, [&]() -> std::ostream& { return file.Open(); });
  PreviewSummary summary = RunPreview(RequestFrom(options), output);
  // Reached only when RunPreview returns normally. If it throws, the file is closed by its
  // destructor without this check.
  file.Close();
  return summary;
}

PreviewSummary WritePng(const PreviewOptions& options) {
#ifdef QUORLAN_PREVIEW_PNG
  // Declared first so that it exists before the canvas is made and is still there when the canvas
  // is destroyed.
  OffscreenGui gui;
  std::optional<PngCanvas> canvas;
  PictureOutput output(PictureFrom(options), [&]() -> ICanvas& { return canvas.emplace(options.outputPath); });
  return RunPreview(RequestFrom(options), output);
#else
  (void)options;
  // RunProgram reports this like a usage mistake, with exit code 2, but without printing the usage
  // text.
  throw UsageError("This build of quorlan-preview writes SVG only (PNG needs Qt 6 Gui).");
#endif
}

// Everything goes to the error stream. With two passed-over words and some uncounted ones the line
// reads like "passed over: AAA=3 BBB=1 (other words)=2".
void Report(const PreviewOptions& options, const PreviewSummary& summary) {
  if (!summary.firstPass.messages.empty()) std::cerr << summary.firstPass.messages;
  const ToolpathStatistics& stats = summary.stats;
  if (!stats.passedOver().empty() || stats.otherWords() > 0) {
    std::cerr << "passed over:";
    for (const WordCount& word : stats.passedOver()) std::cerr << ' ' << word.word << '=' << word.count;
    if (stats.otherWords() > 0) std::cerr << " (other words)=" << stats.otherWords();
    std::cerr << '\n';
  }
  std::cerr << "wrote " << options.outputPath << ": " << stats.counts().total() << " moves\n";
}

// Exit codes: 0 for success or help, 1 for a failed preview or conversion, 2 for a usage error.
// Parsing has its own try block so that the usage text follows mistakes on the command line but
// not failures while drawing.
int RunProgram(int argc, char** argv) {
  const platform::StandardStreams standardStreams;
  const std::vector<std::string> arguments = platform::Utf8Arguments(argc, argv);
  PreviewOptions options;
  try {
    options = ParsePreviewOptions(arguments);
    // Must come before the path check, since a help request can leave both paths empty.
    if (options.help) {
      std::cout << PreviewUsage();
      return 0;
    }
    std::error_code ec;
    // Compares the files themselves, not their names, so another spelling or a link to the input
    // is caught. Usually the output does not exist yet; with `ec` this call then gives false
    // instead of throwing.
    if (std::filesystem::equivalent(platform::PathFromUtf8(options.inputPath),
                                    platform::PathFromUtf8(options.outputPath), ec))
      throw UsageError("The picture \"" + options.outputPath + "\" is the input file.");
  } catch (const UsageError& e) {
    std::cerr << "quorlan-preview: " << e.what() << "\n" << PreviewUsage();
    return 2;
  }
  try {
    const PreviewSummary summary = options.format == PictureFormat::Png    ? WritePng(options)
                                   : options.format == PictureFormat::Html ? WriteHtml(options)
                                                                           : WriteSvg(options);
    Report(options, summary);
    // A failed conversion still leaves the picture of the moves that were read, and the exit code
    // tells scripts that it may be incomplete.
    return summary.firstPass.converted ? 0 : 1;
  } catch (const UsageError& e) {
    std::cerr << "quorlan-preview: " << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "quorlan-preview: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace
}  // namespace quorlan::preview

int main(int argc, char** argv) { return quorlan::preview::RunProgram(argc, argv); }
