#pragma once
// Lathe and groove tool statements: the lathe print block (-TOOLINFO) or the
// lathe TOOLNO/ form (-TOOLNO). The definition comes as the 176-byte image of
// inc::LatheToolLayout; CUTTER/ is written with WriteCutter's single-value form.

#include <cstdint>
#include <string_view>

#include "apt/AptStreamOut.h"
#include "context/ConversionSettings.h"
#include "inc/ByteFields.h"

/// The name of an orientation code: 0 to 7 turning, 10 to 17 and 20 to 27
/// grooving. @throw std::runtime_error "Invalid groove orientation" otherwise.
std::string_view OrientationName(std::int32_t orientation);

/// The lathe TOOLNO/ form (-TOOLNO) or the print block.
void WriteLatheToolInfo(quorlan::IAptStreamOut& out, const ConversionSettings& settings, inc::Bytes tool,
                        inc::Bytes nextToolChange);
/// @throw std::runtime_error "Invalid groove orientation" after the first
/// three lines when the orientation has no name.
void WriteLatheToolPrintLines(quorlan::IAptStreamOut& out, int precision, inc::Bytes tool);
