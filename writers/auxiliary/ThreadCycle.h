#pragma once
// The lathe threading cycle: the point records that follow a ThreadCycle
// record, and the one THRDSQ/ statement made from them.

#include <cstdint>

#include "apt/AptStreamOut.h"
#include "context/GeometryTypes.h"
#include "inc/ByteFields.h"
#include "inc/IncReader.h"

struct ThreadPoints {
  Vector3f first;
  Vector3f last;
};

/// Consumes the point records after a ThreadCycle payload. A CycleOff or
/// RowEnd right after the first point is left for the loop; one that comes
/// later ends the sequence and is consumed with it.
/// @throw inc::FormatError when the sequence is malformed or cut off.
ThreadPoints ReadThreadPoints(inc::IncReader& reader);

/// THRDSQ/ from a 42-byte ThreadCycle payload and the two points.
void WriteThread(quorlan::AptStreamOut& out, int precision, inc::Bytes payload, const Vector3f& first,
                 const Vector3f& last);
