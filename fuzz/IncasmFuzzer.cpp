// Fuzz target: the fixture assembler on any text. Refusing a text with
// AssembleError is its expected answer; any other exception escapes and is a
// finding, as is every sanitizer report.

#include <cstdint>
#include <string_view>

#include "tools/incasm/Assembler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    quorlan::incasm::Assemble(text);
  } catch (const quorlan::incasm::AssembleError&) {
    // The text is not a fixture: refused with the line and the reason.
  }
  return 0;
}
