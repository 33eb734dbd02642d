#pragma once
// Lathe and groove tool statements: CUTTER/ with the tip diameter, the lathe
// print block (-TOOLINFO) or the lathe TOOLNO/ form (-TOOLNO).

#include <string_view>

#include "driver/ConversionContext.h"
#include "inc/ByteFields.h"
#include "inc/ToolLayouts.h"

/// The name of an orientation code: 0 to 7 turning, 10 to 17 and 20 to 27
/// grooving. @throw std::runtime_error "Invalid groove orientation" otherwise.
std::string_view OrientationName(std::int32_t orientation);

void WriteLatheToolInfo(quorlan::AptStreamOut& out, const ConversionSettings& settings, const inc::FullToolLayout& tool,
                        const inc::FullToolLayout& nextToolChange);
/// @throw std::runtime_error "Invalid groove orientation" after the first
/// three lines when the orientation has no name.
void WriteLatheToolPrintLines(quorlan::AptStreamOut& out, const ConversionSettings& settings,
                              const inc::FullToolLayout& tool);

/// The statements of a LatheToolShort (34 bytes) or LatheToolDefinition
/// (176 bytes). Does not change the loop state.
void WriteLatheToolDefinition(quorlan::AptStreamOut& out, const ConversionSettings& settings, std::uint8_t type,
                              inc::Bytes payload, const inc::FullToolLayout& nextToolChange);
