#pragma once
// The lathe threading cycle: one THRDSQ/ statement from the ThreadCycle
// record and the first and last of the point records after it.

#include "apt/AptStreamOut.h"
#include "context/GeometryTypes.h"
#include "inc/ByteFields.h"

/// THRDSQ/ from a ThreadCycle payload (inc::ThreadCycleLayout) and the two points.
void WriteThread(quorlan::IAptStreamOut& out, int precision, inc::Bytes payload, const Vector3f& first,
                 const Vector3f& last);
