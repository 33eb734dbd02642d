#pragma once
// How many processors this process may run on. A machine may have many
// while the process is bound to fewer (taskset, a container's CPU set, a
// job object's affinity on Windows): a second thread that only waits for the
// first costs it time when both share one core.

namespace quorlan::platform {

/// The processors this process may use now, at least 1.
unsigned UsableProcessorCount();

}  // namespace quorlan::platform
