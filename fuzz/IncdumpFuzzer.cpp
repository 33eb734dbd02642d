// Fuzz target: the dumper on any bytes, and its text through the assembler
// again. The text must assemble into exactly the bytes dumped, and every
// generic-form line must give back its record; the same bytes read from a
// file through the smallest window must give the same text; and where the
// dump says the converter stops, the converter must stop (with the default
// switches). Anything else is a finding, as is every exception and every
// sanitizer report.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "context/ConversionObserver.h"
#include "driver/RunConversion.h"
#include "fuzz/ConverterStop.h"
#include "fuzz/TemporaryInput.h"
#include "inc/ByteSource.h"
#include "inc/IncFile.h"
#include "tools/incasm/Assembler.h"
#include "tools/incdump/Dumper.h"

namespace quorlan::fuzz {
namespace {

[[noreturn]] void Finding(const char* what, const std::string& text) {
  std::fprintf(stderr, "incdump_fuzzer: %s\n%s\n", what, text.c_str());
  std::abort();
}

/// The file read through the smallest window gives the same dump.
void CheckFilePath(inc::Bytes input, const std::string& expected) {
  static TemporaryInput file;
  if (!file.Write(input)) Finding("the input file cannot be written", expected);
  const inc::IncFile source(file.path().string());
  std::ostringstream text;
  incdump::DumpOptions options;
  options.windowBytes = inc::kWindowBytesMin;
  incdump::Dump(source, text, options);
  if (text.str() != expected) Finding("the file gives another dump than the bytes in memory", text.str());
}

/// The converter stops on a framing fault exactly where the dump says; it
/// may stop earlier on a value it cannot write, never later.
void CheckConverterStop(inc::Bytes input, const incdump::DumpCounts& counts, const std::string& text) {
  std::ostringstream apt;
  context::CollectingObserver observer;
  const int result = driver::ConvertBytesToStream(input, context::ConversionSettings{}, apt, observer);
  const std::optional<ConversionStop> stop = result == 0 ? std::nullopt : StopOf(observer.messages);
  const std::optional<incdump::Stop>& marked = counts.converterStop;
  const std::uint64_t stopOffset = stop ? stop->offset : 0;
  if (stop && !stop->framing && (!marked || stopOffset < marked->offset)) return;
  const bool agree = stop ? marked && stopOffset == marked->offset : !marked && result == 0;
  if (!agree) Finding("the dump and the converter disagree on where it stops", text + "\n" + observer.messages);
}

void DumpOne(inc::Bytes input) {
  const inc::MemorySource source(input);
  std::ostringstream text;
  const incdump::DumpCounts counts = incdump::Dump(source, text);
  if (counts.genericRefused != 0) Finding("a generic-form line does not give back its record", text.str());
  std::vector<std::uint8_t> back;
  try {
    back = incasm::Assemble(text.str());
  } catch (const incasm::AssembleError& e) {
    Finding(e.what(), text.str());
  }
  if (!std::equal(back.begin(), back.end(), input.begin(), input.end()))
    Finding("the text assembles into other bytes", text.str());
  CheckFilePath(input, text.str());
  CheckConverterStop(input, counts, text.str());
}

}  // namespace
}  // namespace quorlan::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quorlan::fuzz::DumpOne(quorlan::inc::Bytes(data, size));
  return 0;
}
