#pragma once
// Crossings of the tool axis through the planes x = 0 and y = 0 (-X).

#include "context/GeometryTypes.h"
#include "driver/ConversionContext.h"

/// How close to zero an axis component counts as on the plane.
inline constexpr float kQuadrantTolerance = 5e-7f;

/// Whether component k (0 x, 1 y) changes sign from a to b. A b that ends on
/// the plane, coming from off it, writes QUAD alone and answers false.
bool CrossesQuadrant(ConversionContext& context, int k, const Vector3f& a, bool checkA, const Vector3f& b, bool checkB,
                     float tolerance);

/// Writes QUAD and a GOTO/ at the first crossing between `from` and `to`
/// (x before y); answers whether it did.
/// @throw std::runtime_error when the found position is off the plane.
bool QuadrantCrossing(ConversionContext& context, const ToolPosition& from, bool checkFrom, const ToolPosition& to,
                      bool checkTo, float tolerance, bool withSurface, const ToolRecord* cutter, int moveKind);
