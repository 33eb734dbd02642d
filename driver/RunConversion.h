#pragma once

#include "driver/ConversionObserver.h"
#include "driver/ConversionSettings.h"

/// Converts settings.inputPath into settings.outputPath. Answers 0 when the
/// input was converted to its end, -1 in every other case; every failure is
/// reported through the observer with its message text.
int RunConversion(const ConversionSettings& settings, IConversionObserver& observer);

/// True when both paths name the same existing file (also through another
/// spelling of the path or a link).
bool IsSameFile(const std::string& a, const std::string& b);
