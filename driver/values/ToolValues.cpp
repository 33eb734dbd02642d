#include "driver/values/ToolValues.h"

#include <bit>

#include "inc/RecordTypes.h"
#include "inc/ToolRecords.h"

namespace quorlan::driver {
namespace {

namespace type = inc::type;

// Every lathe tool counts as turning, whatever its record says.
constexpr std::int32_t kLatheToolKind = static_cast<std::int32_t>(inc::ToolKind::Turning);

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }
double FromHalves(std::uint64_t low, std::uint64_t high) {
  return std::bit_cast<double>((high << 32) | (low & 0xFFFFFFFFu));
}

/// The cutter of a milling definition.
context::CutterGeometry MillCutter(inc::Bytes payload) {
  using Mill = inc::MillToolLayout;
  return {Mill::controlPoint(payload), Mill::cornerRadius(payload), Mill::radius(payload)};
}

/// The tool in use has always been kept as one image in the milling layout,
/// and the contact points read its corner radius (bytes 76 to 83) and radius
/// (84 to 91) whatever tool filled the image. A LatheToolDefinition fills it
/// with its own bytes, so its cutter is what the milling layout reads there.
/// A LatheToolShort writes its tip radius (80 to 87) and width (88 to 95)
/// as float64 and leaves bytes 76 to 79: the corner radius becomes the low
/// half of the one before with the low half of the tip radius above it, the
/// radius the high half of the tip radius with the low half of the width.
/// Kept exactly, as the APT output has always shown it.
context::CutterGeometry LatheShortCutter(std::int32_t controlPoint, double tipRadius, double width,
                                         const context::CutterGeometry& before) {
  return {controlPoint, FromHalves(Bits(before.cornerRadius), Bits(tipRadius)),
          FromHalves(Bits(tipRadius) >> 32, Bits(width))};
}

}  // namespace

writers::MillTool DecodeMillTool(inc::Bytes payload) {
  using T = inc::MillToolLayout;
  return {.kind = T::toolKind(payload),
          .libraryNumber = T::libraryNumber(payload),
          .description = T::description(payload),
          .material = T::material(payload),
          .controlPoint = T::controlPoint(payload),
          .fluteCount = T::fluteCount(payload),
          .cornerRadius = T::cornerRadius(payload),
          .radius = T::radius(payload),
          .clearRadius = T::clearRadius(payload),
          .tipAngle = T::tipAngle(payload),
          .taperAngle = T::taperAngle(payload),
          .height = T::height(payload)};
}

writers::LatheTool DecodeLatheTool(inc::Bytes payload) {
  using L = inc::LatheToolLayout;
  return {
      .kind = L::toolKind(payload),
      .libraryNumber = L::libraryNumber(payload),
      .description = L::description(payload),
      .material = L::material(payload),
      .controlPoint = L::controlPoint(payload),
      .orientation = L::orientation(payload),
      .tipRadius = L::tipRadius(payload),
      .width = L::width(payload),
      .rearValue = L::rearValue(payload),
      .frontValue = L::frontValue(payload),
      .clearance = L::formCode(payload) == L::kFormWithClearance ? std::optional(L::clearance(payload)) : std::nullopt};
}

ShortToolDefinition DecodeShortToolDefinition(inc::Bytes payload, std::uint8_t recordType) {
  static_assert(inc::MillToolShortLayout::toolFlags.offset == inc::LatheToolShortLayout::toolFlags.offset &&
                inc::MillToolShortLayout::libraryNumber.offset == inc::LatheToolShortLayout::libraryNumber.offset);
  using Mill = inc::MillToolShortLayout;
  const inc::ShortToolFlags flags{Mill::toolFlags(payload)};
  if (recordType == type::LatheToolShort)
    return {flags.toolKind(), Mill::libraryNumber(payload), inc::LatheToolShortLayout::tipRadius(payload), 0.0};
  return {flags.toolKind(), Mill::libraryNumber(payload), Mill::radius(payload), Mill::cornerRadius(payload)};
}

CurrentTool DefinedTool(inc::Bytes payload, std::uint8_t recordType, const CurrentTool& before) {
  switch (recordType) {
    case type::MillToolShort: {
      using Short = inc::MillToolShortLayout;
      const inc::ShortToolFlags flags{Short::toolFlags(payload)};
      return {flags.toolKind(),
              Short::libraryNumber(payload),
              {flags.controlPoint(), Short::cornerRadius(payload), Short::radius(payload)}};
    }
    case type::LatheToolShort: {
      using Short = inc::LatheToolShortLayout;
      const inc::ShortToolFlags flags{Short::toolFlags(payload)};
      return {kLatheToolKind, Short::libraryNumber(payload),
              LatheShortCutter(flags.controlPoint(), Short::tipRadius(payload), Short::width(payload), before.cutter)};
    }
    case type::LatheToolDefinition:
      return {kLatheToolKind, inc::LatheToolLayout::libraryNumber(payload), MillCutter(payload)};
    default:  // ToolDefinition, SimpleToolDefinition
      return {inc::MillToolLayout::toolKind(payload), inc::MillToolLayout::libraryNumber(payload), MillCutter(payload)};
  }
}

writers::ToolChange DecodeToolChange(inc::Bytes payload) {
  using C = inc::ToolChangeLayout;
  const std::int32_t flags = C::toolChangeFlags(payload);
  return {.unitsCode = C::unitsCode(payload),
          .toolNumber = C::toolNumber(payload),
          .compensationRegister = C::compensationRegister(payload),
          .offsetNumber = C::offsetNumber(payload),
          .selectNumber = C::selectNumber(payload),
          .turretPosition = C::turretPosition(payload),
          .spindleSpeed = C::spindleSpeed(payload),
          .surfaceSpeed = C::surfaceSpeed(payload),
          .perRevolution = C::perRevolution(payload),
          .coolantCode = C::coolantCode(payload),
          .turretMounted = (flags & C::kTurretMounted) != 0,
          .maxSpeedGiven = (flags & C::kMaxSpeedGiven) != 0,
          .flip = C::flip(payload),
          .maxSpindleSpeed = C::maxSpindleSpeed(payload),
          .secondLength = C::secondLength(payload),
          .length = C::length(payload)};
}

writers::ToolChange WidenToolChangeShort(inc::Bytes payload, const writers::ToolChange& before) {
  using S = inc::ToolChangeShortLayout;
  const inc::ShortChangeFlags flags{S::flagsWord(payload)};
  writers::ToolChange change = before;
  change.unitsCode = flags.unitsCode();
  change.toolNumber = S::toolNumber(payload);
  change.compensationRegister = S::compensationRegister(payload);
  change.offsetNumber = S::offsetNumber(payload);
  change.selectNumber = S::selectNumber(payload);
  change.turretPosition = S::turretPosition(payload);
  change.spindleSpeed = S::spindleSpeed(payload);
  change.surfaceSpeed = flags.surfaceSpeed();
  change.perRevolution = flags.perRevolution();
  change.coolantCode = S::coolantCode(payload);
  change.secondLength = S::secondLength(payload);
  change.length = S::length(payload);
  return change;
}

std::int32_t DecodeSpindleSpeed(inc::Bytes payload) { return inc::SpindleSpeedLayout::spindleSpeed(payload); }

writers::NextToolChange ToolNumberOf(const inc::ToolChangeScan& change) {
  return {.toolNumber = change.toolNumber, .flipped = change.flip != 0};
}

}  // namespace quorlan::driver
