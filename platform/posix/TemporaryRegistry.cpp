#include "platform/TemporaryRegistry.h"

#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "platform/Interrupt.h"

namespace quorlan::platform {
namespace {

// Enough for every worker of a folder run; more runs at once simply go
// unregistered (their temporary files stay behind after a kill). Fixed
// slots, because a signal handler can neither lock nor allocate.
constexpr int kSlots = 256;

struct Slot {
  std::atomic<bool> used{false};
  std::atomic<bool> ready{false};  // the path is complete
  char path[PATH_MAX];
};

Slot slots[kSlots];

}  // namespace

namespace detail {

int RegisterTemporary(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  for (int i = 0; i < kSlots; ++i) {
    bool expected = false;
    if (!slots[i].used.compare_exchange_strong(expected, true)) continue;
    std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
    slots[i].ready.store(true);
    return i;
  }
  return -1;
}

void UnregisterTemporary(int slot) {
  slots[slot].ready.store(false);
  slots[slot].used.store(false);
}

}  // namespace detail

int RemoveTemporaryFiles() {
  int removed = 0;
  for (Slot& slot : slots) {
    if (!slot.ready.load()) continue;
    if (::unlink(slot.path) == 0) ++removed;
  }
  return removed;
}

}  // namespace quorlan::platform
