// Fuzz target: any bytes converted as an INC file, under the switch set that
// the header's uninterpreted bytes hold (fuzz/SwitchHeader.h). Besides the
// sanitizers' findings, a run must end with 0 or -1, tell the user why it
// failed, and write only CR LF line ends, closed by END and FINI when it
// succeeded. Every input is converted twice: from memory, and from a file
// on disk read through the smallest windows, where nearly every record lies
// across a window's edge; both must give the same bytes, status and messages.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "context/ConversionObserver.h"
#include "driver/RunConversion.h"
#include "fuzz/BoundedSink.h"
#include "fuzz/SwitchHeader.h"
#include "fuzz/TemporaryInput.h"

namespace quorlan::fuzz {
namespace {

// Enough to hold every line of an ordinary run; longer runs are counted only.
constexpr std::size_t kKeptOutputBytes = 4 * 1024 * 1024;

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "convert_fuzzer: %s\n", what);
  std::abort();
}

void CheckLineEnds(const std::string& apt, bool cutOff) {
  for (std::size_t i = 0; i < apt.size(); ++i) {
    if (apt[i] == '\n') Require(i > 0 && apt[i - 1] == '\r', "a line ends in LF without CR");
    if (apt[i] == '\r')
      Require((i + 1 < apt.size() && apt[i + 1] == '\n') || (cutOff && i + 1 == apt.size()),
              "a CR is not followed by LF");
  }
}

void ConvertOne(inc::Bytes input) {
  const context::ConversionSettings settings = DecodeSwitches(input);
  BoundedSink apt(kKeptOutputBytes);
  context::CollectingObserver observer;
  const int result = driver::ConvertBytesToStream(input, settings, apt, observer);

  static TemporaryInput file;
  Require(file.Write(input), "the input file cannot be written");
  context::ConversionSettings fromFile = settings;
  fromFile.inputPath = file.path().string();
  constexpr inc::ReadWindows kSmallestWindows{inc::kWindowBytesMin, inc::kWindowBytesMin};
  BoundedSink aptFromFile(kKeptOutputBytes);
  context::CollectingObserver observerOfFile;
  const int resultFromFile = driver::ConvertFileToStream(fromFile, aptFromFile, observerOfFile, kSmallestWindows);
  Require(resultFromFile == result, "the file gives another status than the bytes in memory");
  Require(observerOfFile.messages == observer.messages, "the file gives other messages than the bytes in memory");
  Require(aptFromFile.buffer().head() == apt.buffer().head() && aptFromFile.buffer().tail() == apt.buffer().tail() &&
              aptFromFile.buffer().total() == apt.buffer().total(),
          "the file gives other APT bytes than the bytes in memory");

  Require(result == 0 || result == -1, "the run answered neither 0 nor -1");
  if (result == -1) Require(!observer.messages.empty(), "the run failed without a message");
  const BoundedSinkBuffer& output = apt.buffer();
  CheckLineEnds(output.head(), output.truncated());
  // Narrower widths break END and FINI themselves. (A failed run may end with
  // them too: a print text can hold those lines.)
  if (result == 0 && settings.columnWidth >= 4)
    Require(output.tail().ends_with("\r\nEND\r\nFINI\r\n"), "a successful run does not end with END and FINI");
}

}  // namespace
}  // namespace quorlan::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quorlan::fuzz::ConvertOne(quorlan::inc::Bytes(data, size));
  return 0;
}
