#include "platform/Processors.h"

#include <windows.h>

#include <bit>
#include <thread>

namespace quorlan::platform {

unsigned UsableProcessorCount() {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  // The mask covers the process's own processor group; a process that
  // spans groups is not restricted by it, so the machine's count stands.
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0 && process != system)
    return static_cast<unsigned>(std::popcount(static_cast<unsigned long long>(process)));
  const unsigned machine = std::thread::hardware_concurrency();
  return machine > 0 ? machine : 1;
}

}  // namespace quorlan::platform
