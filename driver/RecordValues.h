#pragma once
// Record payloads decoded into the values the writers take: the writers
// never see record bytes.

#include "context/GeometryTypes.h"
#include "inc/ByteFields.h"
#include "inc/ConsumingReads.h"
#include "inc/Field.h"
#include "writers/auxiliary/ThreadCycle.h"
#include "writers/auxiliary/WireSettings.h"
#include "writers/cycles/TurningCycle.h"
#include "writers/tools/LatheTool.h"
#include "writers/tools/MillingCutter.h"

namespace quorlan::driver {

/// A ToolDefinition or SimpleToolDefinition payload, or the current tool's image.
writers::MillingTool DecodeMillingTool(inc::Bytes tool);
/// A LatheToolDefinition payload.
writers::LatheTool DecodeLatheTool(inc::Bytes tool);
/// A ToolChange payload or image.
writers::NextToolChange DecodeNextToolChange(inc::Bytes change);
/// A ThreadCycle payload and the points read after it.
writers::ThreadCycle DecodeThreadCycle(inc::Bytes payload, const inc::ThreadPoints& points);
writers::WireSettings DecodeWireSettings(inc::Bytes payload);
writers::TurningCycleData DecodeTurningCycleData(inc::Bytes payload);

}  // namespace quorlan::driver
