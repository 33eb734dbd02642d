/*
 * Draws the measuring aids of the views through the canvas. DrawViewGuides derives one step from
 * the scale of the top view and uses it for the grid and scale bar of the other flat views too;
 * the triad needs no step. Pixel y grows downwards while projected y grows upwards, which is why
 * vertical values are subtracted here.
 */
#include "tools/preview/picture/ViewGuides.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "tools/preview/model/Palette.h"

namespace quorlan::preview {
namespace {

constexpr double kMinGridPixels = 60;
constexpr double kMaxGridLines = 400;  // per direction; a bound, never reached by a sound step
constexpr double kMaxGridIndex = 1e12;
constexpr double kTriadPixels = 22;
constexpr double kGuideTextSize = 11;

const char* UnitText(Units units) {
  switch (units) {
    case Units::Inch: return " in";
    case Units::Millimetre: return " mm";
    case Units::Unknown: break;
  }
  return "";
}

std::string StepText(double step, Units units) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", step);
  return text + std::string(UnitText(units));
}

void Grid(ICanvas& canvas, int index, const View& view, double step) {
  const double pixels = step * view.scale;
  // The step is fitted to the top view, so in a view with a smaller scale the lines can lie closer
  // than intended; below 30 pixels the grid is left out. The negated comparison also rejects NaN.
  if (!(pixels >= kMinGridPixels / 2) || !std::isfinite(pixels)) return;
  const Rect& f = view.frame;
  const double top = f.y + PictureLayout::kTitleHeight;
  // Grid lines are numbered from the view's offset. With the frame's left edge at 20, the offset
  // at 250 and 100 pixels a step, -2.3 rounds up to -2 and the first line falls at x = 50.
  const double firstColumn = std::ceil((f.x - view.offset.x) / pixels);
  const double lastColumn = std::floor((f.x + f.width - view.offset.x) / pixels);
  // Row numbers rise upwards, so the bottom edge of the frame gives the first row and the top the
  // last.
  const double firstRow = std::ceil((view.offset.y - (f.y + f.height)) / pixels);
  const double lastRow = std::floor((view.offset.y - top) / pixels);
  // Far from the origin the step numbers lose their units digit; such a
  // part gets no grid rather than a wrong one.
  for (double k : {firstColumn, lastColumn, firstRow, lastRow})
    if (!(std::fabs(k) < kMaxGridIndex)) return;
  if (!(lastColumn - firstColumn < kMaxGridLines) || !(lastRow - firstRow < kMaxGridLines)) return;
  for (int i = 0; firstColumn + i <= lastColumn; ++i) {
    const double x = view.offset.x + (firstColumn + i) * pixels;
    const Vec2 line[2] = {{x, top}, {x, f.y + f.height}};
    canvas.Polyline(index, GridStyle(), line);
  }
  for (int i = 0; firstRow + i <= lastRow; ++i) {
    const double y = view.offset.y - (firstRow + i) * pixels;
    const Vec2 line[2] = {{f.x, y}, {f.x + f.width, y}};
    canvas.Polyline(index, GridStyle(), line);
  }
}

void ScaleBar(ICanvas& canvas, int index, const View& view, double step, Units units) {
  const double pixels = step * view.scale;
  // A bar of half the frame's width or more is left out together with its label.
  if (!(pixels > 0) || !(pixels < view.frame.width / 2)) return;
  const double x = view.frame.x + 10;
  const double y = view.frame.y + view.frame.height - 10;
  // A bracket whose ends, with ticks 5 pixels high, are exactly one step apart.
  const Vec2 bar[4] = {{x, y - 5}, {x, y}, {x + pixels, y}, {x + pixels, y - 5}};
  canvas.Polyline(index, GuideStyle(), bar);
  canvas.Text({x + pixels + 5, y + 1}, StepText(step, units), kGuideTextSize, TextWeight::Normal);
}

void Triad(ICanvas& canvas, int index, const View& view) {
  const Vec2 origin{view.frame.x + view.frame.width - 34, view.frame.y + view.frame.height - 14};
  const struct {
    const char* name;
    Vector3 axis;
  } axes[] = {{"X", {1, 0, 0}}, {"Y", {0, 1, 0}}, {"Z", {0, 0, 1}}};
  for (const auto& a : axes) {
    const Vec2 d = view.projection.Project(a.axis);
    // Also keeps the division by the length below away from zero.
    if (Length(d) < 0.2) continue;  // seen end on
    const Vec2 tip{origin.x + d.x * kTriadPixels, origin.y - d.y * kTriadPixels};
    const Vec2 stroke[2] = {origin, tip};
    canvas.Polyline(index, GuideStyle(), stroke);
    const Vec2 unit = d * (1 / Length(d));
    // The label sits 5 pixels beyond the tip along the axis; -3 and +4 move the letter's starting
    // point so that it is roughly centred there.
    canvas.Text({tip.x + unit.x * 5 - 3, tip.y - unit.y * 5 + 4}, a.name, kGuideTextSize, TextWeight::Bold);
  }
}

}  // namespace

double RoundStep(double minimum) {
  // Zero, negative, infinite and NaN input all give 0, which DrawViewGuides takes as no grid and
  // no scale bar.
  if (!(minimum > 0) || !std::isfinite(minimum)) return 0;
  const double power = std::pow(10.0, std::floor(std::log10(minimum)));
  // For 24 the power is 10, and 10 and 20 are too short, so the step is 50; 70 needs the factor 10
  // and gives 100. The tiny tolerance keeps rounding errors from pushing an exact fit to the next
  // step.
  for (double factor : {1.0, 2.0, 5.0, 10.0})
    if (factor * power >= minimum * (1 - 1e-12)) return factor * power;
  return 10 * power;
}

double GridStep(const PictureLayout& layout) { return RoundStep(kMinGridPixels / layout.view(kTopView).scale); }

void DrawViewGuides(ICanvas& canvas, const PictureLayout& layout, Units units) {
  const double step = GridStep(layout);
  for (int index = 0; index < kViewCount; ++index) {
    const View& view = layout.view(index);
    if (index != kIsometricView && step > 0) {
      Grid(canvas, index, view, step);
      ScaleBar(canvas, index, view, step, units);
    }
    Triad(canvas, index, view);
  }
}

}  // namespace quorlan::preview
