#pragma once
// The switch set of a fuzzed conversion, kept in the INC header bytes that the
// converter never interprets (offsets 4 to 93). Every byte pattern decodes to
// a switch set, so the fuzzer explores switches and records together; the
// seed generator encodes a golden case's switches into the same bytes.
//
// Layout (little-endian):
//   4..7    on/off switches, one bit each in the order of kSwitchFields
//   8..12   precision:        selector byte, int32 raw value
//   13..17  vectorPrecision:  selector byte, int32 raw value
//   18..22  columnWidth:      selector byte, int32 raw value
//   23..31  feedAngleLimit:   selector byte, float64 raw value
//   32..40  rapidAngleLimit:  selector byte, float64 raw value
// A selector of 0 keeps the value a run starts with (precision 6, vector
// precision 10, width 120, limits 360), kRawSelector takes the raw value
// (clamped, see DecodeSwitches), and any other selector picks an entry of the
// value's table of ordinary and extreme values.

#include <cstdint>
#include <span>

#include "context/ConversionSettings.h"
#include "inc/ByteFields.h"

namespace quorlan::fuzz {

inline constexpr std::uint8_t kRawSelector = 0xFF;
/// The first header byte the layout uses and the byte after its last.
inline constexpr std::size_t kSwitchBytesBegin = 4;
inline constexpr std::size_t kSwitchBytesEnd = 41;

/// The on/off switches in bit order.
inline constexpr bool context::ConversionSettings::*kSwitchFields[] = {
    &context::ConversionSettings::worldCoordinates, &context::ConversionSettings::reverseLcs,
    &context::ConversionSettings::toolAxisVectors,  &context::ConversionSettings::quadrantMotion,
    &context::ConversionSettings::rowStartEnd,      &context::ConversionSettings::rapidFormat,
    &context::ConversionSettings::warnOverwrite,    &context::ConversionSettings::feedAfterRapid,
    &context::ConversionSettings::nextToolSelect,   &context::ConversionSettings::showDialog,
    &context::ConversionSettings::operationInfo,    &context::ConversionSettings::toolInfo,
    &context::ConversionSettings::cviewInfo,        &context::ConversionSettings::eventData,
    &context::ConversionSettings::debugData,        &context::ConversionSettings::turningCycleData,
    &context::ConversionSettings::toolNumberFormat, &context::ConversionSettings::stockDefinition,
};

/// The settings a run starts with when no switch is given (width as after start-up).
context::ConversionSettings StartingSettings();

/// The switch set held in `file`'s header bytes; bytes beyond the end of a
/// short file read as 0.
context::ConversionSettings DecodeSwitches(inc::Bytes file);

/// Writes `settings`' switches into `header` (at least kSwitchBytesEnd bytes)
/// so that DecodeSwitches gives them back. Values outside the decodable range
/// are stored clamped as DecodeSwitches would clamp them.
void EncodeSwitches(const context::ConversionSettings& settings, std::span<std::uint8_t> header);

}  // namespace quorlan::fuzz
