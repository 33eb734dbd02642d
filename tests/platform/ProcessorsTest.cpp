// The processors a process may use, not the machine's: bound to one, the
// output runs on one thread, since a second would only take turns with it.

#include <gtest/gtest.h>

#include "platform/Processors.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#endif

namespace quorlan {
namespace {

#ifdef _WIN32
TEST(Processors, BoundToOneTheProcessMayUseOne) {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  ASSERT_TRUE(GetProcessAffinityMask(GetCurrentProcess(), &process, &system));
  const DWORD_PTR lowest = process & (~process + 1);
  ASSERT_TRUE(SetProcessAffinityMask(GetCurrentProcess(), lowest));
  const unsigned bound = platform::UsableProcessorCount();
  SetProcessAffinityMask(GetCurrentProcess(), process);
  EXPECT_EQ(bound, 1u);
  EXPECT_GE(platform::UsableProcessorCount(), 1u);
}
#else
TEST(Processors, BoundToOneTheProcessMayUseOne) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  const int before = CPU_COUNT(&allowed);
  int first = 0;
  while (!CPU_ISSET(first, &allowed)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const unsigned bound = platform::UsableProcessorCount();
  sched_setaffinity(0, sizeof allowed, &allowed);
  EXPECT_EQ(bound, 1u);
  EXPECT_EQ(platform::UsableProcessorCount(), static_cast<unsigned>(before));
}
#endif

}  // namespace
}  // namespace quorlan
