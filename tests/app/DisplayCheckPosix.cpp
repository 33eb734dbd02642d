// Whether the Qt dialog can find a display: X or Wayland, on Linux only.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/DisplayCheck.h"
#include "tests/support/TestSupport.h"

namespace quorlan {

namespace {

// Sets the display variables for one test and puts them back afterwards.
class DisplayEnvironment {
 public:
  // Leaves all the listed variables unset, so a test starts from the same state on a desktop and
  // on a machine without a display.
  DisplayEnvironment() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // The value is copied before unsetenv, because the pointer from getenv may not survive a
      // change of the environment. A variable that was not set is kept as nullopt, distinct from
      // one set to an empty text.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  ~DisplayEnvironment() {
    // A variable that was unset before is unset again, so a value from one case does not reach the
    // next.
    for (size_t i = 0; i < saved_.size(); ++i)
      saved_[i] ? setenv(kNames[i], saved_[i]->c_str(), 1) : unsetenv(kNames[i]);
  }
  // A test may set only variables named here; another one would keep its value after the test.
  static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET",
                                           "XDG_RUNTIME_DIR"};

 private:
  // Entry i belongs to kNames[i], so both loops must go through the names in the same order.
  std::vector<std::optional<std::string>> saved_;
};

}  // namespace

TEST(DisplayCheck, AnyOfTheDisplayVariablesAllowsTheDialog) {
  struct Case {
    const char* name;
    const char* value;
    bool configured;
  };
  // An empty DISPLAY counts as not set. The first case sets nothing at all, so its null name must
  // not reach setenv.
  const Case cases[] = {{nullptr, nullptr, false},
                        {"DISPLAY", ":0", true},
                        {"WAYLAND_DISPLAY", "wayland-0", true},
                        {"QT_QPA_PLATFORM", "offscreen", true},
                        {"DISPLAY", "", false}};
  for (const Case& c : cases) {
    DisplayEnvironment environment;
    if (c.name) setenv(c.name, c.value, 1);
    EXPECT_EQ(app::DisplayConfigured(), c.configured) << (c.name ? c.name : "none");
  }
}

namespace {

// A Unix socket that accepts connections, as a Wayland compositor's does.
class ListeningSocket {
 public:
  // bind creates the socket file at the path. No accept call is needed: after listen, the kernel
  // completes a client's connect while the queue has room.
  explicit ListeningSocket(const std::string& path) {
    fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must be shorter than sun_path, as a longer one is cut to fit. The zeroed structure
    // allows its full size to be passed to bind.
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    // A failed socket call is caught here too, since bind then gets -1. ADD_FAILURE marks the test
    // as failed but lets it run on.
    if (bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd_, 4) != 0) {
      ADD_FAILURE() << "cannot listen at " << path;
    }
  }
  ~ListeningSocket() { close(fd_); }
  // A copy would close the same descriptor a second time.
  ListeningSocket(const ListeningSocket&) = delete;
  ListeningSocket& operator=(const ListeningSocket&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace

TEST(DisplayCheck, OnlyADisplayThatAnswersAllowsTheDialog) {
  testsupport::TempDir runtime;
  const std::string socketPath = (runtime / "wayland-test").string();
  // Declared after the folder, so it is closed before the folder object is destroyed.
  ListeningSocket compositor(socketPath);
  struct Case {
    std::vector<std::pair<const char*, std::string>> variables;
    bool usable;
    std::string problem;
  };
  // The cases assume that no X server answers at :97. The offscreen platform needs no display,
  // even as the second entry of "xcb;offscreen". A bare WAYLAND_DISPLAY name is looked up in
  // XDG_RUNTIME_DIR, so "wayland-test" fails without that variable, while the full socket path
  // works alone. The problem names what was tried: both variables when neither answers, but just
  // the Wayland one when QT_QPA_PLATFORM asks for wayland.
  const Case cases[] = {
      {{}, false, "keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)"},
      {{{"DISPLAY", ":97"}}, false, "keine Anzeige erreichbar (DISPLAY=:97 antwortet nicht)"},
      {{{"QT_QPA_PLATFORM", "offscreen"}}, true, ""},
      {{{"QT_QPA_PLATFORM", "offscreen"}, {"DISPLAY", ":97"}}, true, ""},
      {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":97"}},
       false,
       "keine Anzeige erreichbar (DISPLAY=:97 antwortet nicht)"},
      {{{"QT_QPA_PLATFORM", "xcb"}}, false, "keine Anzeige (QT_QPA_PLATFORM=xcb, aber DISPLAY ist nicht gesetzt)"},
      {{{"QT_QPA_PLATFORM", "xcb;offscreen"}, {"DISPLAY", ":97"}}, true, ""},
      {{{"XDG_RUNTIME_DIR", runtime.path().string()}, {"WAYLAND_DISPLAY", "wayland-test"}}, true, ""},
      {{{"WAYLAND_DISPLAY", socketPath}, {"DISPLAY", ":97"}}, true, ""},
      {{{"XDG_RUNTIME_DIR", runtime.path().string()}, {"WAYLAND_DISPLAY", "wayland-none"}},
       false,
       "keine Anzeige erreichbar (WAYLAND_DISPLAY=wayland-none antwortet nicht)"},
      {{{"WAYLAND_DISPLAY", "wayland-test"}},
       false,
       "keine Anzeige erreichbar (WAYLAND_DISPLAY=wayland-test antwortet nicht)"},
      {{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", socketPath}}, true, ""},
      {{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "/nowhere/wayland-0"}, {"DISPLAY", ":97"}},
       false,
       "keine Anzeige erreichbar (WAYLAND_DISPLAY=/nowhere/wayland-0 antwortet nicht)"},
      {{{"DISPLAY", ":97"}, {"WAYLAND_DISPLAY", "/nowhere/wayland-0"}},
       false,
       "keine Anzeige erreichbar (weder DISPLAY=:97 noch WAYLAND_DISPLAY=/nowhere/wayland-0 antwortet)"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so the variables of the case before are gone.
    DisplayEnvironment environment;
    for (const auto& [name, value] : c.variables) setenv(name, value.c_str(), 1);
    const app::DisplayStatus status = app::CheckDisplay();
    // The label is the value of the case's first variable, so several cases can share one in a
    // failure message.
    const std::string what = c.variables.empty() ? "none" : c.variables.front().second;
    EXPECT_EQ(status.usable, c.usable) << what;
    EXPECT_EQ(status.problem, c.problem) << what;
  }
}

}  // namespace quorlan
