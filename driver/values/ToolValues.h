#pragma once
// The decoders of the tool records: the definitions as their statements
// print them and as the tool in use, the tool changes (a short one widens
// the change before it), the spindle speed, and what the TOOLNO/ forms
// print of a tool change found ahead.

#include <cstdint>

#include "context/GeometryTypes.h"
#include "inc/ByteFields.h"
#include "inc/LookaheadScans.h"
#include "writers/tools/LatheTool.h"
#include "writers/tools/MillingCutter.h"
#include "writers/tools/ToolChange.h"

namespace quorlan::driver {

/// ToolDefinition and SimpleToolDefinition.
writers::MillTool DecodeMillTool(inc::Bytes payload);
/// LatheToolDefinition.
writers::LatheTool DecodeLatheTool(inc::Bytes payload);

/// What the statements of a MillToolShort or LatheToolShort print of it.
struct ShortToolDefinition {
  std::int32_t toolKind = 0;  ///< from the flags word
  std::int32_t libraryNumber = 0;
  double cutterRadius = 0;  ///< the radius, of a LatheToolShort the tip radius
  double cornerRadius = 0;  ///< of a MillToolShort
};
ShortToolDefinition DecodeShortToolDefinition(inc::Bytes payload, std::uint8_t type);

/// The tool defined last, as the loop keeps it: what the next definitions,
/// the tool changes and the motion writers read of it.
struct CurrentTool {
  std::int32_t kind = 0;  ///< the definition's tool kind; 2 for every lathe tool
  std::int32_t libraryNumber = 0;
  context::CutterGeometry cutter;
};

/// The tool that a definition record of `type` makes current; a short form
/// keeps what it does not carry of the tool defined before.
CurrentTool DefinedTool(inc::Bytes payload, std::uint8_t type, const CurrentTool& before);

/// A ToolChange.
writers::ToolChange DecodeToolChange(inc::Bytes payload);
/// A ToolChangeShort over the change before it: the fields the short form
/// carries replace those of `before`, the others (turret-mounted and
/// maximum-speed bits, flip, maximum speed) stay.
writers::ToolChange WidenToolChangeShort(inc::Bytes payload, const writers::ToolChange& before);

/// SpindleSpeed.
std::int32_t DecodeSpindleSpeed(inc::Bytes payload);

/// What the TOOLNO/ forms print of a tool change found ahead.
writers::NextToolChange ToolNumberOf(const inc::ToolChangeScan& change);

}  // namespace quorlan::driver
