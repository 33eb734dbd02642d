#include "apt/TemporaryFiles.h"

#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace quorlan {
namespace {

// Enough for every worker of a folder run; more runs at once simply go
// unregistered (their temporary files stay behind after a kill).
constexpr int kSlots = 256;

struct Slot {
  std::atomic<bool> used{false};
  std::atomic<bool> ready{false};  // the path is complete
  char path[PATH_MAX];
};

Slot slots[kSlots];

}  // namespace

TemporaryRegistration::TemporaryRegistration(const std::string& path) {
  if (path.size() >= PATH_MAX) return;
  for (int i = 0; i < kSlots; ++i) {
    bool expected = false;
    if (!slots[i].used.compare_exchange_strong(expected, true)) continue;
    std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
    slots[i].ready.store(true);
    slot_ = i;
    return;
  }
}

TemporaryRegistration::~TemporaryRegistration() {
  if (slot_ < 0) return;
  slots[slot_].ready.store(false);
  slots[slot_].used.store(false);
}

std::size_t RemoveTemporaryFiles() {
  std::size_t removed = 0;
  for (Slot& slot : slots) {
    if (!slot.ready.load()) continue;
    if (::unlink(slot.path) == 0) ++removed;
  }
  return removed;
}

}  // namespace quorlan
