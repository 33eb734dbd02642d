#pragma once
// What lets a reader take measures off the picture: in each flat view a faint
// grid at a round step (1, 2 or 5 times a power of ten) with a scale bar of
// one step, and in every view an axis triad showing which way X, Y and Z run.
// Drawn before the toolpath, so the toolpath lies on top.

#include "tools/preview/model/Motion.h"
#include "tools/preview/picture/Canvas.h"
#include "tools/preview/picture/PictureLayout.h"

namespace quorlan::preview {

/// The round step that is at least `minimum` long; 0 when there is none.
double RoundStep(double minimum);

/// The grid step of the flat views, in the part's units.
double GridStep(const PictureLayout& layout);

void DrawViewGuides(ICanvas& canvas, const PictureLayout& layout, Units units);

}  // namespace quorlan::preview
