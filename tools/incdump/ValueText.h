#pragma once
// Values written as the fixture assembler reads them back bit for bit:
// numbers in their shortest decimal that parses to the same bits, bytes in
// hexadecimal, texts quoted with every byte outside printable ASCII escaped.

#include <cstdint>
#include <optional>
#include <string>

#include "inc/ByteFields.h"

namespace quorlan::incdump {

/// The shortest decimal that the assembler's number parsing (a double,
/// then cast to float) turns into exactly these bits; nullopt for a NaN,
/// whose payload no decimal carries.
std::optional<std::string> FloatNumber(float value);
/// The same for a double.
std::optional<std::string> DoubleNumber(double value);
/// FloatNumber and DoubleNumber appended to `text`; false (and nothing
/// appended) for a NaN.
bool AppendNumber(std::string& text, float value);
bool AppendNumber(std::string& text, double value);

/// A typed value word for a float field: "f32:1.5", or "f32bits:7FC00001" for a NaN.
std::string FloatWord(float value);
std::string DoubleWord(double value);

/// Two hexadecimal digits per byte, upper case, no separators.
std::string HexDigits(inc::Bytes bytes);

/// The bytes in double quotes: printable ASCII as it is, '"' and '\' escaped,
/// everything else as \xHH.
std::string QuotedText(inc::Bytes bytes);

/// The bytes without their trailing NUL bytes, as a NUL-padding field keeps them.
inc::Bytes WithoutTrailingNuls(inc::Bytes bytes);

}  // namespace quorlan::incdump
