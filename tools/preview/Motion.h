#pragma once
// What the interpreter hands on for every GOTO: one move, with the modal
// state that applies to it. The statistics and the drawing both consume it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "tools/preview/Arc.h"
#include "tools/preview/NurbsCurve.h"
#include "tools/preview/Vec.h"

namespace preview {

enum class MoveKind {
  kFeed,        ///< cutting at the programmed feed
  kRapid,       ///< RAPID before it, or inside RAPD1/ .. RAPD0/
  kArc,         ///< the GOTO that ends a CIRCLE/ (feed unless also rapid)
  kCyclePoint,  ///< a GOTO while a CYCLE/ is on: positioned at rapid, then the cycle runs there
  kHole,        ///< the cycle's feed from a cycle point to its depth (FEDTO); not a GOTO of its own
  kCurve,       ///< along a NURBS curve, from the position before it to the curve's end
  kFrom,        ///< FROM/: where the tool starts; sets the position without a move
};

enum class Units { kUnknown, kInch, kMillimetre };

/// The feed that applies to a move; per-revolution feeds carry the spindle speed.
struct FeedRate {
  enum class Mode { kNone, kPerMinute, kPerRevolution } mode = Mode::kNone;
  double value = 0;
  double rpm = 0;  ///< the last SPINDL/RPM, 0 when none is known

  /// Length units per minute, or nothing when it cannot be known.
  std::optional<double> PerMinute() const {
    if (mode == Mode::kPerMinute && value > 0) return value;
    if (mode == Mode::kPerRevolution && value > 0 && rpm > 0) return value * rpm;
    return std::nullopt;
  }
};

struct Move {
  MoveKind kind = MoveKind::kFeed;
  bool rapid = false;    ///< drawn and timed as a rapid (also an arc under RAPID)
  bool hasStart = true;  ///< false for the first GOTO: it only sets the position
  Vec3 from, to;
  std::optional<Arc> arc;                   ///< set for kArc moves whose geometry is valid
  std::shared_ptr<const NurbsCurve> curve;  ///< set for kCurve moves
  std::optional<Vec3> toolAxis;             ///< GOTO/x,y,z,i,j,k: unit vector
  int tool = 0;                             ///< LOADTL/ or TURRET/ number; 0 before any
  FeedRate feed;
  Units units = Units::kUnknown;
  std::uint64_t line = 0;  ///< the first physical line of the APT statement that made it

  double length() const {
    if (!hasStart) return 0;
    if (curve) return Distance(from, curve->start()) + curve->length();
    return arc ? arc->length() : Distance(from, to);
  }
};

/// The coordinate-system statements of a file: applied (the moves after them
/// are placed in the part's system) or read as information only.
enum class SystemsRule { kApply, kIgnore };

class IToolpathSink {
 public:
  virtual ~IToolpathSink() = default;
  virtual void OnMove(const Move& move) = 0;
  /// A statement the preview does not read, by its major word (or its
  /// description when a known statement could not be read).
  virtual void OnPassedOver(std::string_view word) { (void)word; }
  virtual void OnToolChange(int tool) { (void)tool; }
  virtual void OnUnits(Units units) { (void)units; }
  virtual void OnPartName(std::string_view name) { (void)name; }
  /// A coordinate-system statement (MCS, CSYS, MSYS) that was read; `identity`
  /// when it puts the part's own system back in force.
  virtual void OnSystem(std::string_view word, bool identity) { (void)word, (void)identity; }
};

}  // namespace preview
