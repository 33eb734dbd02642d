#pragma once

#include <iosfwd>

#include "context/ConversionObserver.h"
#include "context/ConversionSettings.h"
#include "inc/ByteFields.h"
#include "inc/ByteSource.h"

namespace quorlan::driver {

/// Converts settings.inputPath into settings.outputPath. Answers 0 when the
/// input was converted to its end, -1 in every other case; every failure is
/// reported through the observer with its message text. `windows` sizes the
/// reader's windows onto the INC file (tests make them small).
int RunConversion(const context::ConversionSettings& settings, context::IConversionObserver& observer,
                  const inc::ReadWindows& windows = {});

/// Converts the INC file settings.inputPath into `apt` (a stream in memory, a
/// pipe, a parser) instead of a file; settings.outputPath is not used. Answers
/// and reports as RunConversion. The stream receives the same bytes the APT
/// file would hold, CR LF line ends included.
int ConvertFileToStream(const context::ConversionSettings& settings, std::ostream& apt,
                        context::IConversionObserver& observer, const inc::ReadWindows& windows = {});

/// The same for INC bytes already in memory; settings.inputPath is not used.
int ConvertBytesToStream(inc::Bytes input, const context::ConversionSettings& settings, std::ostream& apt,
                         context::IConversionObserver& observer);

/// True when both paths name the same existing file (also through another
/// spelling of the path or a link).
bool IsSameFile(const std::string& a, const std::string& b);

}  // namespace quorlan::driver
