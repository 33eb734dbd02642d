#include "app/DisplayCheck.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "app/UiTexts.h"
#include "platform_ui/LocalSocket.h"

#ifdef QUORLAN_WITH_XCB
#include <xcb/xcb.h>
#endif

namespace quorlan::app {

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool IsSet(const char* name) { return !Variable(name).empty(); }

// A real connection, as Qt's xcb platform makes it: the server must answer
// and accept us (the authorisation included), not only be named.
bool XServerAnswers() {
#ifdef QUORLAN_WITH_XCB
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
#else
  return IsSet("DISPLAY");
#endif
}

// Wayland clients connect to a Unix socket: WAYLAND_DISPLAY itself when it
// is a full path, else that name in XDG_RUNTIME_DIR.
bool WaylandSocketAnswers() {
  if (IsSet("WAYLAND_SOCKET")) return true;  // an open connection handed to us
  std::string path = Variable("WAYLAND_DISPLAY");
  if (path.empty()) return false;
  if (path[0] != '/') {
    const std::string runtime = Variable("XDG_RUNTIME_DIR");
    if (runtime.empty()) return false;
    path = runtime + "/" + path;
  }
  return platform::LocalSocketAccepts(path);
}

std::string Named(const char* name) { return std::string(name) + "=" + Variable(name); }

// QT_QPA_PLATFORM may list fallbacks ("wayland;xcb") and options ("xcb:..."):
// the names only.
std::vector<std::string> PlatformNames(const std::string& setting) {
  std::vector<std::string> names;
  std::istringstream list(setting);
  std::string entry;
  while (std::getline(list, entry, ';'))
    if (!entry.empty()) names.push_back(entry.substr(0, entry.find(':')));
  return names;
}

DisplayStatus WindowSystem(bool tryX, bool tryWayland) {
  const bool xNamed = tryX && IsSet("DISPLAY");
  const bool waylandNamed = tryWayland && (IsSet("WAYLAND_DISPLAY") || IsSet("WAYLAND_SOCKET"));
  if ((xNamed && XServerAnswers()) || (waylandNamed && WaylandSocketAnswers())) return {true, {}};
  if (xNamed && waylandNamed) return {false, uitext::NeitherDisplayAnswers(Named("DISPLAY"), Named("WAYLAND_DISPLAY"))};
  if (xNamed) return {false, uitext::DisplayDoesNotAnswer(Named("DISPLAY"))};
  if (waylandNamed) return {false, uitext::DisplayDoesNotAnswer(Named("WAYLAND_DISPLAY"))};
  if (tryX && tryWayland) return {false, uitext::kNoDisplaySet};
  return {false, uitext::DisplayForPlatformNotSet(Named("QT_QPA_PLATFORM"), tryX ? "DISPLAY" : "WAYLAND_DISPLAY")};
}

}  // namespace

bool DisplayConfigured() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM"); }

DisplayStatus CheckDisplay() {
  if (!DisplayConfigured()) return {false, uitext::kNoDisplaySet};
  const std::string platform = Variable("QT_QPA_PLATFORM");
  if (platform.empty()) return WindowSystem(true, true);
  bool tryX = false;
  bool tryWayland = false;
  for (const std::string& name : PlatformNames(platform)) {
    if (name == "xcb")
      tryX = true;
    else if (name.starts_with("wayland"))
      tryWayland = true;
    else
      return {true, {}};  // offscreen, minimal, vnc, eglfs, ...: nothing to reach beforehand
  }
  if (!tryX && !tryWayland) return {true, {}};
  return WindowSystem(tryX, tryWayland);
}

}  // namespace quorlan::app
