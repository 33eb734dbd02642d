#pragma once
// What the command line asks of this start rather than of the conversion:
// help, version, whether the run's values are remembered, how many files a
// folder run converts at once, whether statistics are shown and whether a
// line map is written. They never
// reach the conversion, so they live here and not in ConversionSettings.

#include <cstdint>

namespace quorlan::app {

struct StartupOptions {
  bool noSave = false;          // -NOSAVE: leave the remembered values as they were
  bool showUsage = false;       // --help, -h, -?, /?
  bool showVersion = false;     // --version
  bool showStatistics = false;  // -STATS: the table after the run
  bool lineMap = false;         // -LINEMAP: <APT path>.linemap beside each APT file
  std::int32_t jobs = 0;        // -J: files converted at once in folder mode; 0 or less: one per core
};

}  // namespace quorlan::app
