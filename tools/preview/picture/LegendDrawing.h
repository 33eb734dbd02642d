#pragma once
// Fits the legend's lines into the legend column and draws them. Text widths
// are estimated from the font size (DejaVu Sans averages about 0.6 em a
// character), so SVG and PNG lay out alike. In order of preference: the
// lines whole at the largest size that fits (13 down to 9 pixels), then
// wrapped at spaces, then the tools in columns by their short form, then only
// as many tools as fit with a line that counts the rest. Everything after
// the tools is always kept; only a column too short for even that ends in "...".

#include <string>
#include <vector>

#include "tools/preview/model/Legend.h"
#include "tools/preview/picture/Canvas.h"

namespace quorlan::preview {

/// Estimated width in pixels of `text` at `size`.
double TextWidth(std::string_view text, double size, TextWeight weight);

/// `text` in pieces of at most `width` pixels, broken after spaces where it can be.
std::vector<std::string> WrapText(const std::string& text, double width, double size, TextWeight weight);

void DrawLegend(ICanvas& canvas, const Rect& area, const std::vector<LegendLine>& lines);

}  // namespace quorlan::preview
