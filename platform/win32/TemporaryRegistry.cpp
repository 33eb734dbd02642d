#include "platform/TemporaryRegistry.h"

#include <windows.h>

#include <array>
#include <mutex>

#include "platform/Interrupt.h"
#include "platform/win32/Wide.h"

namespace quorlan::platform {
namespace {

// Console events are handled on a thread of their own, not inside a signal,
// so a lock is allowed here. Same bound as on Linux.
constexpr int kSlots = 256;

struct Registry {
  std::mutex lock;
  std::array<std::wstring, kSlots> paths;  // empty: free
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

namespace detail {

int RegisterTemporary(const std::string& path) {
  Registry& registry = TheRegistry();
  const std::lock_guard<std::mutex> guard(registry.lock);
  for (int i = 0; i < kSlots; ++i) {
    if (!registry.paths[i].empty()) continue;
    registry.paths[i] = Wide(path);
    return i;
  }
  return -1;
}

void UnregisterTemporary(int slot) {
  Registry& registry = TheRegistry();
  const std::lock_guard<std::mutex> guard(registry.lock);
  registry.paths[slot].clear();
}

}  // namespace detail

int RemoveTemporaryFiles() {
  Registry& registry = TheRegistry();
  const std::lock_guard<std::mutex> guard(registry.lock);
  int removed = 0;
  // The files are still open (shared for deletion): they go when the
  // process ends and its handles close.
  for (const std::wstring& path : registry.paths)
    if (!path.empty() && ::DeleteFileW(path.c_str())) ++removed;
  return removed;
}

}  // namespace quorlan::platform
