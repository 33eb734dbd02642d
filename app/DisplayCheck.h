#pragma once
// Whether a window can be opened at all. Qt aborts the process when it finds
// no display or cannot reach the one it is given, so the start-up asks first
// and prints the usage text instead.

#include <string>

namespace quorlan::app {

/// True when DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set and not empty:
/// without any of them no window can open, whatever else is true.
bool DisplayConfigured();

struct DisplayStatus {
  bool usable = false;
  std::string problem;  // German, when not usable: which display, and what is wrong with it
};

/// Tries the display Qt would use: an X server named by DISPLAY answers, or a
/// Wayland compositor listens at WAYLAND_DISPLAY's socket. A QT_QPA_PLATFORM
/// other than xcb or wayland (offscreen, for instance) needs no display.
DisplayStatus CheckDisplay();

}  // namespace quorlan::app
