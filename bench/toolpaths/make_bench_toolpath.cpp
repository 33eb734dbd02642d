// Writes one of the generated toolpaths that the speed measurements convert:
//
//   make_bench_toolpath mixed|swing|swing-world MEGABYTES OUT.inc
//
// mixed: 3- and 5-axis moves (the benchmark's main file); swing: 5-axis moves
// whose axis swings 20 degrees per move (for -F 2); swing-world: the same
// behind a coordinate system (for -W). MEGABYTES are MiB, as the benchmark's
// QUORLAN_BENCH_MB.

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "bench/toolpaths/GeneratedToolpaths.h"

int main(int argc, char** argv) {
  const std::string kind = argc == 4 ? argv[1] : "";
  if (kind != "mixed" && kind != "swing" && kind != "swing-world") {
    std::cerr << "usage: make_bench_toolpath mixed|swing|swing-world MEGABYTES OUT.inc\n";
    return 2;
  }
  const auto bytes = static_cast<std::uint64_t>(std::strtod(argv[2], nullptr) * 1024 * 1024);
  try {
    if (kind == "mixed")
      quorlan::bench::WriteMixedToolpath(argv[3], bytes);
    else
      quorlan::bench::WriteSwingingToolpath(argv[3], bytes, kind == "swing-world");
  } catch (const std::exception& e) {
    std::cerr << "make_bench_toolpath: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
