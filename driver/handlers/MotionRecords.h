#pragma once
// Field decoding of the move, arc and rotary-axis records. The payloads have
// been framed and length-checked by the loop; every field is read through the
// bounds-checked little-endian readers.

#include "context/GeometryTypes.h"
#include "inc/ByteFields.h"
#include "writers/motion/Circle.h"

namespace motionrecords {

inline Vector3f ReadVector3f(inc::Bytes payload, std::size_t offset) {
  return {inc::F32(payload, offset), inc::F32(payload, offset + 4), inc::F32(payload, offset + 8)};
}

inline Vector3f ReadNarrowedVector(inc::Bytes payload, std::size_t offset) {
  return {static_cast<float>(inc::F64(payload, offset)), static_cast<float>(inc::F64(payload, offset + 8)),
          static_cast<float>(inc::F64(payload, offset + 16))};
}

inline constexpr std::size_t kSecondVectorOffset = 12;
inline constexpr std::size_t kThirdVectorOffset = 24;

/// Clockwise arcs store the axis of the counter-clockwise sense; the negation
/// keeps a zero component 0 rather than -0, so it prints as 0.
inline Vector3f Negated(const Vector3f& v) { return {0.0f - v.x, 0.0f - v.y, 0.0f - v.z}; }

inline ArcRecord ReadArc(inc::Bytes payload, bool clockwise) {
  ArcRecord arc;
  arc.center = ReadVector3f(payload, 0);
  arc.arcAxis = ReadVector3f(payload, 12);
  if (clockwise) arc.arcAxis = Negated(arc.arcAxis);
  arc.endPoint = ReadVector3f(payload, 24);
  arc.arcRadius = inc::F32(payload, 36);
  return arc;
}

struct RotaryAxisRecord {
  bool axisFromLine = false;
  Vector3f point;
  Vector3f direction;
};

inline constexpr std::int16_t kRotaryKindDerivesAxis = 3;

inline RotaryAxisRecord ReadRotaryAxis(inc::Bytes payload) {
  return {inc::I16(payload, 2) == kRotaryKindDerivesAxis, ReadNarrowedVector(payload, 4),
          ReadNarrowedVector(payload, 28)};
}

}  // namespace motionrecords
