#pragma once
// Whether a window can be opened at all: Qt aborts the process when it finds
// no display, so the start-up asks first and prints the usage text instead.

/// True when DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set and not empty.
bool DisplayConfigured();
