// Fuzz target: the dumper on any bytes, and its text through the assembler
// again. The text must assemble into exactly the bytes dumped, and every
// generic-form line must give back its record; anything else is a finding,
// as is every exception and every sanitizer report.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "inc/ByteSource.h"
#include "tools/incasm/Assembler.h"
#include "tools/incdump/Dumper.h"

namespace {

[[noreturn]] void Finding(const char* what, const std::string& text) {
  std::fprintf(stderr, "incdump_fuzzer: %s\n%s\n", what, text.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const inc::MemorySource source(inc::Bytes(data, size));
  std::ostringstream text;
  const incdump::DumpCounts counts = incdump::Dump(source, text);
  if (counts.genericRefused != 0) Finding("a generic-form line does not give back its record", text.str());
  std::vector<std::uint8_t> back;
  try {
    back = incasm::Assemble(text.str());
  } catch (const incasm::AssembleError& e) {
    Finding(e.what(), text.str());
  }
  if (back.size() != size || !std::equal(back.begin(), back.end(), data))
    Finding("the text assembles into other bytes", text.str());
  return 0;
}
