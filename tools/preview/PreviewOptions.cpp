/*
 * Turns the command line into checked preview options. A single loop takes out the preview's own
 * switches with their values and collects the other arguments, which the converter's parser then
 * reads into the conversion settings. Input and output paths are drawn from that second parse, so
 * the checks on them come last, and the picture format follows from the output name. Apart from a
 * help request, which returns at once, the caller gets either complete options or a UsageError.
 */
#include "tools/preview/PreviewOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "app/CommandLine.h"
#include "tools/preview/picture/PictureLayout.h"

namespace quorlan::preview {
namespace {

// As quorlan's start-up makes it when no width is remembered; a -WIDTH on
// the command line then counts as given, so the lines are numbered as in the
// APT file quorlan writes with the same switches.
constexpr std::int32_t kDefaultColumnWidth = 120;

// Works on its own copy, so callers keep the original spelling for their messages. The unsigned
// char parameter matters: tolower is undefined for negative values, which the bytes of a UTF-8
// path can be where char is signed.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Succeeds only when the number uses up the whole text. "12" passes, while "12px", " 12", "+12",
// an empty text and a number too large for T fail. A failed call may still have changed `value`,
// as "12px" stores 12, so callers must throw instead of going on.
template <typename T>
bool ReadWhole(std::string_view text, T& value) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// The separator may be x or X. In "1620X1200" it is found at 4, so the width is read from "1620"
// and the height from the text after position 4, "1200". Lower keeps the length, so the position
// also holds in the original text.
void ReadSize(const std::string& text, PreviewOptions& options) {
  const std::size_t x = Lower(text).find('x');
  if (x == std::string::npos || !ReadWhole(std::string_view(text).substr(0, x), options.width) ||
      !ReadWhole(std::string_view(text).substr(x + 1), options.height))
    throw UsageError("--size takes WIDTHxHEIGHT in pixels, for example 1620x1200, not \"" + text + "\".");
  // Width and height have their own minimum but share one maximum, and a value equal to a limit is
  // accepted.
  if (options.width < PictureLayout::kMinWidth || options.height < PictureLayout::kMinHeight ||
      options.width > PictureLayout::kMaxSide || options.height > PictureLayout::kMaxSide)
    throw UsageError("--size must be from " + std::to_string(PictureLayout::kMinWidth) + "x" +
                     std::to_string(PictureLayout::kMinHeight) + " to " + std::to_string(PictureLayout::kMaxSide) +
                     "x" + std::to_string(PictureLayout::kMaxSide) + ".");
}

// The last --arcs on the line wins. "auto" clears the option instead of storing a value, so it
// also cancels an earlier ccw or cw.
void ReadArcs(const std::string& value, PreviewOptions& options) {
  const std::string way = Lower(value);
  if (way == "auto")
    options.arcs.reset();
  else if (way == "ccw")
    options.arcs = ArcConvention::CounterClockwise;
  else if (way == "cw")
    options.arcs = ArcConvention::Clockwise;
  else
    throw UsageError("--arcs takes auto, ccw or cw, not \"" + value + "\".");
}

// As with the arcs, an empty option stands for auto, so the decision is left to whoever reads the
// input.
void ReadSystems(const std::string& value, PreviewOptions& options) {
  const std::string what = Lower(value);
  if (what == "auto")
    options.systems.reset();
  else if (what == "apply")
    options.systems = SystemsRule::Apply;
  else if (what == "ignore")
    options.systems = SystemsRule::Ignore;
  else
    throw UsageError("--systems takes auto, apply or ignore, not \"" + value + "\".");
}

// The format depends on the name alone, in upper or lower case, so "PART.SVG" is an SVG picture.
PictureFormat FormatOf(const std::string& path) {
  const std::string name = Lower(path);
  const auto endsWith = [&](const char* suffix) {
    const std::string s = suffix;
    // The size test comes first because the subtraction is unsigned and would wrap around for a
    // short name. Being strict, it also refuses a bare ".svg", which has nothing before the
    // suffix.
    return name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
  };
  if (endsWith(".svg")) return PictureFormat::Svg;
  if (endsWith(".png")) return PictureFormat::Png;
  if (endsWith(".html") || endsWith(".htm")) return PictureFormat::Html;
  throw UsageError("The picture's name must end in .svg, .png or .html: \"" + path + "\".");
}

}  // namespace

std::string PreviewUsage() {
  return "usage: quorlan-preview FILE -o OUT.png|OUT.svg|OUT.html [--size WxH] [--rapid-rate MM_PER_MIN]\n"
         "                       [--axis-every N] [--arcs auto|ccw|cw] [--systems auto|apply|ignore]\n"
         "                       [quorlan switches]\n"
         "  FILE            an APT-CL file, or an INC file (converted in memory with the quorlan switches)\n"
         "  -o OUT          the picture: SVG, or PNG when the Qt painter is built; or an interactive\n"
         "                  page (.html) with the moves in 3D, stepping, the program text and, for an\n"
         "                  INC file, the record behind each move\n"
         "  --size WxH      picture size in pixels (default 1620x1200)\n"
         "  --rapid-rate R  rapid traverse rate for the time estimate, mm/min (default 10000)\n"
         "  --axis-every N  draw the tool axis at every Nth 5-axis move (default: about 300 strokes)\n"
         "  --arcs WAY      which way CIRCLE/ turns about its axis: ccw (APT, quorlan), cw (files that\n"
         "                  give the axis of clockwise motion), auto (default: as the arcs' tangency to\n"
         "                  the moves before them says)\n"
         "  --systems WHAT  MCS/, CSYS/, MSYS/: apply (place the moves after them in the part's system),\n"
         "                  ignore (the moves are already there, as quorlan -W writes them), auto (default)\n";
}

PreviewOptions ParsePreviewOptions(const std::vector<std::string>& arguments) {
  PreviewOptions options;
  std::vector<std::string> quorlanArguments;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const std::string name = Lower(argument);
    // Help ends the parse before any path is checked, so the returned options may have no input or
    // output. The caller must look at `help` before using them.
    if (name == "--help" || name == "-h") {
      options.help = true;
      return options;
    }
    const bool takesValue =
        name == "--size" || name == "--rapid-rate" || name == "--axis-every" || name == "--arcs" || name == "--systems";
    if (!takesValue) {
      // Passed on in its original spelling, since it may be a file name or a value belonging to a
      // converter switch.
      quorlanArguments.push_back(argument);
      continue;
    }
    if (i + 1 == arguments.size()) throw UsageError(argument + " needs a value.");
    // Moving the index here keeps the value from being read as an argument in the next round,
    // whatever it looks like: "--size --help" reports a bad size.
    const std::string& value = arguments[++i];
    if (name == "--size") {
      ReadSize(value, options);
    } else if (name == "--rapid-rate") {
      // Written as a negated comparison so that "nan", which from_chars accepts, is refused as
      // well as 0 and negative rates.
      if (!ReadWhole(value, options.rapidMmPerMinute) || !(options.rapidMmPerMinute > 0))
        throw UsageError("--rapid-rate takes a rate above 0 in mm/min, not \"" + value + "\".");
    } else if (name == "--arcs") {
      ReadArcs(value, options);
    } else if (name == "--systems") {
      // The branch after this one handles --axis-every by elimination, so a switch added to
      // takesValue needs its own branch before it. A typed 0 is refused there because 0 is the
      // default that means "chosen for you".
      ReadSystems(value, options);
    } else if (!ReadWhole(value, options.axisEvery) || options.axisEvery == 0) {
      throw UsageError("--axis-every takes a whole number from 1, not \"" + value + "\".");
    }
  }

  options.conversion.columnWidth = kDefaultColumnWidth;
  app::CQuorlanCommandLineInfo commandLine(options.conversion);
  commandLine.ParseCommandLine(quorlanArguments);

  const std::vector<std::string>& plain = commandLine.documentNames();
  if (plain.size() > 1) throw UsageError("More than one input file: \"" + plain[0] + "\", \"" + plain[1] + "\".");
  // Naming the input both plainly and with -I is accepted if the two texts are identical. They are
  // compared as text, so "a.apt" and "./a.apt" count as two files.
  if (!plain.empty() && !options.conversion.inputPath.empty() && plain[0] != options.conversion.inputPath)
    throw UsageError("Two input files: \"" + plain[0] + "\" and -I \"" + options.conversion.inputPath + "\".");
  options.inputPath = plain.empty() ? options.conversion.inputPath : plain[0];
  if (options.inputPath.empty()) throw UsageError("No input file.");
  options.outputPath = options.conversion.outputPath;
  if (options.outputPath.empty()) throw UsageError("No picture file: give -o OUT.svg or -o OUT.png.");
  options.format = FormatOf(options.outputPath);
  // Keeps the conversion settings in step when the input was given as a plain name.
  options.conversion.inputPath = options.inputPath;
  return options;
}

}  // namespace quorlan::preview
