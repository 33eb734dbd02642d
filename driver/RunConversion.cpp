/*
 * Runs a whole conversion from one of three starting points: file to file, file to stream, or
 * bytes in memory to stream. Each entry point sets up a reader and an output, and all meet in
 * ConvertReader, which makes the state for the run and calls ConvertRecords. Standard exceptions
 * end at the entry point, where they become a message to the observer and the answer -1.
 */
#include "driver/RunConversion.h"

#include <exception>
#include <filesystem>
#include <optional>

#include "apt/AptOutputFile.h"
#include "driver/ConvertRecords.h"
#include "driver/FailureMessage.h"
#include "inc/IncFile.h"
#include "platform/Paths.h"

namespace quorlan::driver {

namespace {

int ConvertReader(inc::IncReader& reader, const context::ConversionSettings& settings, apt::AptStreamOut& out,
                  context::IConversionObserver& observer) {
  // Made anew for each conversion, so no modal value carries over from an earlier one.
  context::SharedModalState state;
  Run run(settings, state, out, reader, observer);
  return ConvertRecords(run);
}

}  // namespace

bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  // The overload with an error code does not throw for a missing file. An output that does not
  // exist yet therefore answers false, and the conversion goes on.
  return std::filesystem::equivalent(platform::PathFromUtf8(a), platform::PathFromUtf8(b), ec) && !ec;
}

int RunConversion(const context::ConversionSettings& settings, context::IConversionObserver& observer,
                  const inc::ReadWindows& windows) {
  try {
    // The APT file would take the INC file's place, and the input would be lost.
    if (IsSameFile(settings.inputPath, settings.outputPath))
      throw std::runtime_error("The APT file \"" + settings.outputPath + "\" is the INC file \"" + settings.inputPath +
                               "\"; nothing was converted.");
    // The input is opened before the output object is made, so a failure here ends the run before
    // the output is touched. The reader is declared after the file it reads and is destroyed
    // before it.
    inc::IncFile incFile(settings.inputPath);
    inc::IncReader reader(incFile, windows);
    apt::AptOutputFile aptFile(settings.outputPath, settings.columnWidth);
    int result = -1;
    try {
      result = ConvertReader(reader, settings, aptFile.stream(), observer);
    } catch (const apt::OutputError&) {
      throw;  // nothing whole to keep: an earlier file stays
    } catch (...) {
      aptFile.Commit();  // what was written before the failure stays under the APT name
      throw;
    }
    // Also reached when ConvertRecords answers -1 after a format error, so the output written up
    // to there is kept as well.
    aptFile.Commit();
    return result;
  } catch (const std::exception& e) {
    observer.ShowMessage(FailureMessage(e));
    return -1;
  }
}

int ConvertFileToStream(const context::ConversionSettings& settings, std::ostream& apt,
                        context::IConversionObserver& observer, const inc::ReadWindows& windows) {
  try {
    inc::IncFile incFile(settings.inputPath);
    inc::IncReader reader(incFile, windows);
    apt::AptStreamOut out(apt, settings.columnWidth);
    const int result = ConvertReader(reader, settings, out, observer);
    // Flushed inside the try block, so an exception from it is still reported and answered with
    // -1.
    out.Flush();
    return result;
  } catch (const std::exception& e) {
    observer.ShowMessage(FailureMessage(e));
    return -1;
  }
}

int ConvertBytesToStream(inc::Bytes input, const context::ConversionSettings& settings, std::ostream& apt,
                         context::IConversionObserver& observer) {
  try {
    inc::IncReader reader(input);
    // The stream is flushed when it goes, also when an error passes.
    apt::AptStreamOut out(apt, settings.columnWidth);
    const int result = ConvertReader(reader, settings, out, observer);
    out.Flush();
    return result;
  } catch (const std::exception& e) {
    observer.ShowMessage(FailureMessage(e));
    return -1;
  }
}

}  // namespace quorlan::driver
