#pragma once
// A move that is split into a great many steps writes for a long time
// without reading a record: whoever runs the conversion hears how far it is.

#include <cstdint>

namespace quorlan::context {

/// Steps of one move beyond which the move is reported.
inline constexpr std::uint64_t kManyStepsReported = 100000;

class IStepProgress {
 public:
  /// Called with done == 0 when such a move starts, then every few thousand steps.
  virtual void Steps(std::uint64_t done, std::uint64_t total) = 0;

 protected:
  ~IStepProgress() = default;
};

}  // namespace quorlan::context
