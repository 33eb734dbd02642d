#pragma once
// What the interpreter hands on for every GOTO: one move, with the modal
// state that applies to it. The statistics and the drawing both consume it.

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tools/preview/model/Arc.h"
#include "tools/preview/model/NurbsCurve.h"
#include "tools/preview/model/Vec.h"

namespace quorlan::preview {

enum class MoveKind : std::uint8_t {
  Feed,        ///< cutting at the programmed feed
  Rapid,       ///< RAPID before it, or inside RAPD1/ .. RAPD0/, or GOHOME/
  Arc,         ///< the GOTO that ends a CIRCLE/ (feed unless also rapid)
  CyclePoint,  ///< a GOTO while a CYCLE/ is on: reached at rapid over the retract height, then the cycle runs there
  Hole,        ///< the cycle's feed from a cycle point to its depth (FEDTO); not a GOTO of its own
  Curve,       ///< along a NURBS curve, from the position before it to the curve's end
  From,        ///< FROM/: where the tool starts; sets the position without a move
};

/// The names of the kinds that are drawn, indexed by their code; the page
/// takes them from here.
inline constexpr std::array<std::string_view, 6> kMoveKindNames{"feed", "rapid", "arc", "cycle point", "hole", "curve"};
static_assert(kMoveKindNames.size() == static_cast<std::size_t>(MoveKind::From), "a name for every drawn kind");

enum class Units { Unknown, Inch, Millimetre };

/// COOLNT/ in force; the page shows the names, indexed by the code.
enum class Coolant : std::uint8_t { NotStated, Off, Flood, Mist, ThroughTool, Air, On };
inline constexpr std::array<std::string_view, 7> kCoolantNames{"not stated",   "off", "flood", "mist",
                                                               "through tool", "air", "on"};

/// CUTCOM/ in force.
enum class Cutcom : std::uint8_t { NotStated, Off, Left, Right };
inline constexpr std::array<std::string_view, 4> kCutcomNames{"not stated", "off", "left", "right"};

/// A CUTTER/ statement: CUTTER/d[,r[,e,f,a,b,h]] gives the diameter, the
/// corner radius and, in the seven-value form, the height.
struct Cutter {
  std::string statement;  ///< as written, cut to kMaxStatement characters
  std::optional<double> diameter, cornerRadius, height;
  static constexpr std::size_t kMaxStatement = 100;
};

/// The feed that applies to a move; per-revolution feeds carry the spindle speed.
struct FeedRate {
  enum class Mode { None, PerMinute, PerRevolution } mode = Mode::None;
  double value = 0;
  double rpm = 0;  ///< the last SPINDL/RPM, 0 when none is known

  /// Length units per minute, or nothing when it cannot be known.
  std::optional<double> PerMinute() const {
    if (mode == Mode::PerMinute && value > 0) return value;
    if (mode == Mode::PerRevolution && value > 0 && rpm > 0) return value * rpm;
    return std::nullopt;
  }
};

/// The machine's state in force at a move, beside its feed.
struct MachineState {
  /// SPINDL/: revolutions per minute, negative counter-clockwise (CCLW), 0
  /// off; NaN before any, and for a surface speed.
  double spindleRpm = std::numeric_limits<double>::quiet_NaN();
  Coolant coolant = Coolant::NotStated;
  Cutcom cutcom = Cutcom::NotStated;
  /// The named tool path (TOOL PATH/, OPERTN/) the move belongs to: 0 before
  /// the first, then counted from 1 (see IToolpathSink::OnOperation).
  std::uint32_t operation = 0;
  /// The last CUTTER/ before the move; valid only while the move is handed on.
  const Cutter* cutter = nullptr;
};

/// A CIRCLE/ as read: its centre and the axis of the motion's counter-clockwise
/// turn, both in the part's system, and the axis exactly as the file gives it.
struct CircleRead {
  Vector3 centre, axis, givenAxis;
};

struct Move {
  MoveKind kind = MoveKind::Feed;
  bool rapid = false;    ///< drawn and timed as a rapid (also an arc under RAPID)
  bool hasStart = true;  ///< false for the first GOTO: it only sets the position
  Vector3 from, to;
  /// Points the move passes before `to` (a cycle point's way over the retract height).
  std::array<Vector3, 2> via{};
  std::uint8_t viaCount = 0;
  std::optional<Arc> arc;                   ///< set for kArc moves whose geometry is valid
  std::optional<CircleRead> circle;         ///< set for kArc moves
  std::shared_ptr<const NurbsCurve> curve;  ///< set for kCurve moves
  std::optional<Vector3> toolAxis;          ///< GOTO/x,y,z,i,j,k: unit vector
  int tool = 0;                             ///< LOADTL/ or TURRET/ number; 0 before any
  FeedRate feed;
  MachineState state;
  Units units = Units::Unknown;
  /// The first physical line of the statement that made it: the GOTO, the
  /// CIRCLE/ of an arc, a curve's header.
  std::uint64_t firstLine = 0;
  /// The first physical line of the statement that ends it: the GOTO, a curve's last point.
  std::uint64_t line = 0;

  /// The point where the straight part of the move to `to` begins.
  Vector3 LastCorner() const { return viaCount > 0 ? via[viaCount - 1] : from; }

  double length() const {
    if (!hasStart) return 0;
    if (curve) return Distance(from, curve->start()) + curve->length();
    if (arc) return arc->length();
    double along = 0;
    Vector3 at = from;
    for (std::uint8_t i = 0; i < viaCount; ++i) {
      along += Distance(at, via[i]);
      at = via[i];
    }
    return along + Distance(at, to);
  }
};

/// The coordinate-system statements of a file: applied (the moves after them
/// are placed in the part's system) or read as information only.
enum class SystemsRule { Apply, Ignore };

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
  /// A named tool path begins (TOOL PATH/, OPERTN/): the moves after it carry
  /// `index` (1 for the first) until the next; `statement` as written.
  virtual void OnOperation(std::uint32_t index, std::string_view statement, std::uint64_t line) {
    (void)index, (void)statement, (void)line;
  }
};

}  // namespace quorlan::preview
