/*
 * Gathers the results of both passes into one JSON object. PageMetaJson follows the pointers in
 * PageFacts without testing them, so each must be set, and writes the keys in a single run,
 * handing the same JsonWriter to the helpers for nested values. Those helpers write only a value
 * and rely on the caller having written its key, except OptionalNumber, which writes both. The
 * text's sizes are read as they stand at the call, so the program text has to be finished before
 * it.
 */
#include "tools/preview/page/PageFacts.h"

#include <cmath>
#include <cstdio>
#include <span>
#include <string_view>

#include "inc/RecordTypes.h"
#include "tools/preview/model/Palette.h"
#include "tools/preview/page/JsonWriter.h"

namespace quorlan::preview {
namespace {

std::string Colour(Rgb c) {
  // Room for '#', six hex digits and the terminator, which holds as long as no channel exceeds
  // 255.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

void LegendJson(JsonWriter& json, const std::vector<LegendLine>& lines) {
  json.BeginArray();
  for (const LegendLine& line : lines) {
    const char* kind = line.kind == LegendLine::Kind::Title     ? "title"
                       : line.kind == LegendLine::Kind::Heading ? "heading"
                                                                : "text";
    json.BeginObject().Key("kind").String(kind).Key("text").String(line.text);
    // The keys for the swatch are left out when a line has none, and "marker" is written only when
    // true, so whoever reads this must take a missing key as "no".
    if (line.swatch) {
      json.Key("colour").String(Colour(line.swatch->colour));
      json.Key("rapid").Bool(line.swatch->kind == LineKind::Rapid);
      json.Key("dash").Integer(line.swatch->dash);
    }
    if (line.marker) json.Key("marker").Bool(true);
    json.EndObject();
  }
  json.EndArray();
}

/// "0.00391", "1.5": three significant digits.
std::string ToleranceText(double tolerance) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", tolerance);
  return text;
}

// Joins up to two notes with "; " and gives an empty string when neither applies. `unit` brings
// its own leading space: a tolerance of 0.01 with " mm" reads "merged within 0.01 mm".
std::string ThinningText(const DisplayPath& display, const char* unit) {
  std::string text;
  if (display.tolerance() > 0) text = "merged within " + ToleranceText(display.tolerance()) + unit;
  if (display.lastResortLine() != 0)
    text += (text.empty() ? "" : "; ") + std::string("from line ") + std::to_string(display.lastResortLine()) +
            " every move merged into one (display limit reached)";
  return text;
}

void NamesJson(JsonWriter& json, std::span<const std::string_view> names) {
  json.BeginArray();
  for (std::string_view name : names) json.String(name);
  json.EndArray();
}

// A missing value is written as null instead of dropping the key, so a cutter's object has the
// same keys whatever its statement gave.
void OptionalNumber(JsonWriter& json, const char* key, const std::optional<double>& value) {
  json.Key(key);
  if (value)
    json.Number(*value);
  else
    json.Null();
}

void ToolsJson(JsonWriter& json, const DisplayData& display, const ToolpathStatistics& stats) {
  json.BeginArray();
  for (const DisplayTool& tool : display.tools) {
    // The style follows the slot that the statistics give this tool, not the tool number itself.
    const LineStyle style = FeedStyle(stats.ToolSlot(tool.number));
    json.BeginObject().Key("number").Integer(tool.number).Key("colour").String(Colour(style.colour));
    json.Key("dash").Integer(style.dash).Key("cutter");
    if (tool.cutter) {
      json.BeginObject().Key("statement").String(tool.cutter->statement);
      OptionalNumber(json, "diameter", tool.cutter->diameter);
      OptionalNumber(json, "cornerRadius", tool.cutter->cornerRadius);
      OptionalNumber(json, "height", tool.cutter->height);
      json.EndObject();
    } else {
      json.Null();
    }
    json.EndObject();
  }
  json.EndArray();
}

void TextJson(JsonWriter& json, const ProgramText& text, std::uint64_t lines) {
  json.BeginObject();
  json.Key("lines").Unsigned(lines);
  json.Key("encoding").String(text.compressed() ? "gzip" : "plain");
  // Line numbers here start at 1, so a `cutFrom` of 0 is free to mean that no line was refused.
  json.Key("whole").Bool(text.cutFrom() == 0);
  json.Key("cutFrom").Unsigned(text.cutFrom());
  json.Key("stored").Unsigned(text.linesStored());
  json.Key("textBytes").Unsigned(text.textBytes());
  json.Key("bytes").Unsigned(text.streamBytes());
  json.Key("parts").Unsigned(text.parts());
  json.Key("partBytes").Unsigned(text.partBytes());
  json.Key("restarts").Unsigned(text.compressed() ? text.restarts().size() : 0);
  json.EndObject();
}

}  // namespace

double GridStepFor(const Box3& box) {
  const Vector3 size = box.size();
  const double largest = std::max({size.x, size.y, size.z});
  // Written as a negation so that NaN ends here as well as zero and negative sizes; the logarithm
  // below needs a positive, finite number.
  if (!(largest > 0) || !std::isfinite(largest)) return 0;
  const double rough = largest / 10;
  // The largest power of ten not above `rough`. For a side of 340, `rough` is 34 and `power` 10;
  // 10 and 20 fall short, so the step is 50.
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double m : {1.0, 2.0, 5.0})
    if (m * power >= rough) return m * power;
  // Reached when `rough` lies above five times `power`: a side of 700 gives 70 and 10, and so a
  // step of 100.
  return 10 * power;
}

std::string PageMetaJson(const PageFacts& page) {
  const ToolpathStatistics& stats = *page.stats;
  const LegendFacts& facts = *page.facts;
  const DisplayPath& path = *page.display;
  const DisplayData& display = path.data();
  const ProgramText& text = *page.text;
  const bool fromInc = facts.convertedFromInc;
  const Box3& box = stats.extents();
  // Either cause is enough: a tolerance above zero, or a line from which the last resort took
  // over.
  const bool thinned = path.tolerance() > 0 || path.lastResortLine() != 0;
  // The leading space lets the unit follow a number directly; the "units" key below skips it with
  // `unit + 1`, and writes null when the unit is unknown and this is empty.
  const char* unit = stats.units() == Units::Inch ? " in" : stats.units() == Units::Millimetre ? " mm" : "";
  std::vector<LegendLine> legend = LegendLines(stats, facts);
  legend.push_back({LegendLine::Kind::Heading, "Display", {}, false, false, {}});
  const std::string drawnText = !thinned
                                    ? "every move drawn: " + std::to_string(display.moveCount()) + " with the holes"
                                    : std::to_string(display.moveCount()) + " display moves for " +
                                          std::to_string(path.inputMoves()) + " moves and holes";
  legend.push_back({LegendLine::Kind::Text, drawnText, {}, false, false, {}});
  if (thinned) legend.push_back({LegendLine::Kind::Text, ThinningText(path, unit), {}, false, true, {}});

  JsonWriter json;
  json.BeginObject();
  json.Key("file").String(facts.fileName);
  json.Key("fromInc").Bool(fromInc);
  json.Key("moves").Unsigned(display.moveCount());
  json.Key("inputMoves").Unsigned(path.inputMoves());
  json.Key("thinned").Bool(thinned);
  json.Key("thinning").String(ThinningText(path, unit));
  json.Key("tolerance").Number(path.tolerance());
  json.Key("lastResortLine").Unsigned(path.lastResortLine());
  json.Key("units");
  if (unit[0] != 0)
    json.String(unit + 1);
  else
    json.Null();
  json.Key("moveKinds");
  // No codes are written beside the names, so the position in the list is all that ties a name to
  // its value; the same holds for the coolant and cutcom names.
  NamesJson(json, kMoveKindNames);
  json.Key("flagBits").BeginObject();
  json.Key("kindMask").Integer(kKindMask).Key("apart").Integer(kApart);
  json.Key("rapid").Integer(kRapidFlag).Key("axis").Integer(kAxisFlag);
  json.EndObject();
  json.Key("gridStep").Number(facts.gridStep);
  json.Key("extents");
  if (box.empty()) {
    json.Null();
  } else {
    json.BeginArray();
    for (double v : {box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z}) json.Number(v);
    json.EndArray();
  }
  json.Key("tools");
  ToolsJson(json, display, stats);
  json.Key("rapidColour").String(Colour(RapidStyle().colour));
  json.Key("axisColour").String(Colour(ToolAxisStyle().colour));
  json.Key("legend");
  LegendJson(json, legend);
  json.Key("recordTypes").BeginObject();
  if (fromInc) {
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end. Codes without a name are left out, and for a file not converted from INC the object
    // stays empty.
    for (int code = 0; code < 256; ++code) {
      const std::string_view name = inc::RecordType(static_cast<std::uint8_t>(code)).name;
      if (!name.empty()) json.Key(std::to_string(code)).String(name);
    }
  }
  json.EndObject();
  json.Key("arcs").BeginObject();
  json.Key("reading").String(ConventionName(facts.arcs.convention));
  json.Key("evidence").String(facts.arcs.Evidence());
  json.Key("forced").Bool(facts.arcsForced);
  json.Key("byPath").BeginArray();
  // Inside this loop `path` is an arc reading and hides the DisplayPath of the same name.
  for (const ArcPathReading& path : facts.arcPaths) {
    json.BeginObject().Key("operation").Unsigned(path.operation);
    json.Key("reading").String(ConventionName(path.convention));
    json.Key("evidence").String(std::string(ConventionName(path.convention)) + ": " + path.reason);
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  json.Key("systems").BeginObject();
  json.Key("applied").Bool(facts.systemsApplied).Key("why").String(facts.systemsReason);
  json.EndObject();
  json.Key("operations").BeginArray();
  // A blank entry takes index 0, so the named tool paths start at index 1 of the array.
  json.BeginObject().Key("name").String("").Key("line").Unsigned(0).EndObject();
  for (const OperationName& operation : *page.operations)
    json.BeginObject().Key("name").String(operation.statement).Key("line").Unsigned(operation.line).EndObject();
  json.EndArray();
  json.Key("coolants");
  NamesJson(json, kCoolantNames);
  json.Key("cutcoms");
  NamesJson(json, kCutcomNames);
  json.Key("text");
  // The line count comes from the caller, because the text may have stopped short of the end of
  // the file.
  TextJson(json, text, page.lines);
  json.Key("problem").String(facts.conversionProblem);
  json.EndObject();

  return json.text();
}

}  // namespace quorlan::preview
