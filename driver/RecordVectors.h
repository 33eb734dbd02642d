#pragma once
// The record layouts' stored triples as the writers' vector types.

#include "context/GeometryTypes.h"
#include "inc/Field.h"

inline Vector3f ToVector3f(const inc::Float3& v) { return {v.x, v.y, v.z}; }
inline Vector3 ToVector3(const inc::Double3& v) { return {v.x, v.y, v.z}; }
