#pragma once
// Statements that frame, name and annotate the program without moving the
// tool: the banner comment, PARTNO/, UNITS/, SET/THICK, the EVENT/ markers,
// and END and FINI.

#include <cstdint>
#include <string>
#include <string_view>

#include "apt/AptStreamOut.h"
#include "context/ConversionSettings.h"

namespace quorlan::writers {

/// The comment line every output starts with.
inline constexpr const char* kBannerStatement = "$$ ORVANTE INC to APT Translator $Revision: 184 $ ";

/// The banner comment, written as a statement.
void WriteBanner(apt::IAptStreamOut& out);

/// The unit's word: "INCH" for units 0, "MM" otherwise.
constexpr std::string_view UnitsWord(std::int32_t units) { return units == 0 ? "INCH" : "MM"; }

/// "UNITS/" and the unit's word.
void WriteUnits(apt::IAptStreamOut& out, std::int32_t units);

/// "END" and "FINI", after the last record.
void WriteProgramEnd(apt::IAptStreamOut& out);

/// PARTNO/ with the part text, or with the number as an unsigned 32-bit value
/// when there is no text (-1 prints 4294967295). A text statement.
void WritePartNumber(apt::IAptStreamOut& out, const std::string& text, std::int32_t number);

/// SET/THICK,first, second, third at `precision`. The first value comes from
/// a float64 field, the other two are float32, so they print with their
/// single-precision noise at high precisions.
void WriteThickness(apt::IAptStreamOut& out, int precision, float second, float third, double first);

/// EVENT/<name>.
void WriteEvent(apt::IAptStreamOut& out, std::string_view name);

}  // namespace quorlan::writers
