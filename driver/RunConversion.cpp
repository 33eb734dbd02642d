#include "driver/RunConversion.h"

#include <exception>
#include <filesystem>
#include <optional>

#include "apt/AptOutputFile.h"
#include "driver/ConversionContext.h"
#include "driver/ConvertRecords.h"
#include "inc/IncFile.h"

bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

int RunConversion(const ConversionSettings& settings, IConversionObserver& observer) {
  try {
    // Opening the output truncates it; when it is the input, that would destroy it.
    if (IsSameFile(settings.inputPath, settings.outputPath))
      throw std::runtime_error("The APT file \"" + settings.outputPath + "\" is the INC file \"" + settings.inputPath +
                               "\"; nothing was converted.");
    inc::IncFile incFile(settings.inputPath);
    inc::IncReader reader(incFile.bytes());
    quorlan::AptOutputFile aptFile(settings.outputPath, settings.columnWidth);
    SharedModalState state;
    ConversionContext context{settings, state, aptFile.stream(), reader, observer, {}};
    return ConvertRecords(context);
  } catch (const std::exception& e) {
    observer.ShowMessage(e.what());
    return -1;
  }
}
