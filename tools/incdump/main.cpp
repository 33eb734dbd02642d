// incdump: writes an INC file as fixture text that incasm assembles back
// into the same bytes.
//   incdump [--offset N] <file.inc>

#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inc/IncFile.h"
#include "platform/Process.h"
#include "tools/incdump/Dumper.h"

namespace quorlan::incdump {
namespace {

constexpr const char* kUsage =
    "usage: incdump [--offset N] <file.inc>\n"
    "  Writes the file as incasm text, one line per record with its byte offset.\n"
    "  --offset N  start at the record that holds byte N (the text then assembles\n"
    "              into the file's bytes from that record on)\n";

// Reads decimal, or hexadecimal after 0x: "0x1F" gives 31. A leading zero does not mean octal, so
// "010" gives 10.
std::optional<std::uint64_t> ParseOffset(std::string_view text) {
  std::uint64_t value = 0;
  int base = 10;
  // A bare "0x" is too short for this branch. It is read as decimal, stops at the x and is refused
  // below.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The pointer test refuses trailing characters such as the "a" in "12a", and ec reports a value
  // beyond 64 bits. A minus sign fails too, since from_chars accepts none for an unsigned type.
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// Returns 0 on success or help, 1 when reading or writing fails, and 2 for a bad command line.
int RunProgram(int argc, char** argv) {
  const platform::StandardStreams standardStreams;
  const std::vector<std::string> arguments = platform::Utf8Arguments(argc, argv);
  DumpOptions options;
  // Points into arguments, which is const and outlives the pointer. Null means that no file has
  // been named yet.
  const std::string* path = nullptr;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view arg = arguments[i];
    // When --offset is the last argument, this test fails and the word falls through to the usage
    // message.
    if (arg == "--offset" && i + 1 < arguments.size()) {
      const std::optional<std::uint64_t> offset = ParseOffset(arguments[++i]);
      if (!offset) {
        std::cerr << "incdump: --offset needs a byte offset, not \"" << arguments[i] << "\"\n";
        return 2;
      }
      options.fromByte = *offset;
    } else if (arg == "-h" || arg == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (!path && !arg.starts_with("-")) {
      path = &arguments[i];
    } else {
      // Reached by unknown options and also by a second file name.
      std::cerr << kUsage;
      return 2;
    }
  }
  if (!path) {
    std::cerr << kUsage;
    return 2;
  }
  std::ios::sync_with_stdio(false);
  try {
    const inc::IncFile file(*path);
    const DumpCounts counts = Dump(file, std::cout, options);
    // A missing header is only a warning: the dump has been written and the exit code can still be
    // 0.
    if (counts.notInc)
      std::cerr << "incdump: \"" << *path << "\" is not an INC file (it does not start with the INC header); "
                << "its bytes are dumped all the same\n";
  } catch (const std::exception& e) {
    // Flushing first puts the lines already dumped ahead of the error message.
    std::cout.flush();
    std::cerr << "incdump: " << e.what() << "\n";
    return 1;
  }
  std::cout.flush();
  // Tested after the flush, because buffered output may fail only then, for instance on a full
  // disk.
  if (!std::cout) {
    std::cerr << "incdump: cannot write the output\n";
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace quorlan::incdump

int main(int argc, char** argv) { return quorlan::incdump::RunProgram(argc, argv); }
