#pragma once
// How a move is fed, and the RAPD mode statements written before moves.

#include <cstdint>

namespace quorlan::context {

/// Chooses the feed statement before a move: cutting and plunge moves write
/// FEDRAT/ with their feed when it changed, rapid moves RAPID, keep nothing.
enum class FeedKind : std::int32_t { Cutting = 0, Rapid = 1, Plunge = 2, Keep = 3 };

/// The RAPD statement written last (RAPD0/ for feed, RAPD1/ for rapid), or none yet.
enum class RapidMode : std::int32_t { NotWritten = 0, Feed = 1, Rapid = 2 };

/// The MULTAX/ statement written last, or none yet.
enum class MultaxState : std::int32_t { Off = 0, On = 1, NotWritten = 2 };

}  // namespace quorlan::context
