#pragma once
// What the command line asks of this start rather than of the conversion:
// help, version, and whether the run's values are remembered. They never
// reach the conversion, so they live here and not in ConversionSettings.

struct StartupOptions {
  bool noSave = false;       // -NOSAVE: leave the remembered values as they were
  bool showUsage = false;    // --help, -h, -?, /?
  bool showVersion = false;  // --version
};
