#pragma once
// Reads APT-CL statements with their modal state (position, tool, rapid
// modes, feed, spindle, coolant, cutter compensation, the cutter, the named
// tool path, cycles, a pending CIRCLE/, the coordinate system in force, a
// NURBS curve being gathered) and hands every move on as a Move in the part's
// system. Statements it does not read are passed over and reported by their
// word, so the legend can say what the picture leaves out.

#include <optional>
#include <string_view>

#include "tools/preview/model/ArcConvention.h"
#include "tools/preview/model/CurveCollector.h"
#include "tools/preview/model/Frame.h"
#include "tools/preview/model/HoleCycle.h"
#include "tools/preview/model/Motion.h"
#include "tools/preview/read/AptLineJoiner.h"
#include "tools/preview/read/AptStatement.h"

namespace quorlan::preview {

struct InterpreterRules {
  ArcReading arcs;
  SystemsRule systems = SystemsRule::Apply;
};

class ToolpathInterpreter : public IStatementSink {
 public:
  explicit ToolpathInterpreter(IToolpathSink& sink, InterpreterRules rules = {}) : sink_(sink), rules_(rules) {}

  void Statement(std::string_view text, std::uint64_t line) override;
  void EndOfInput() override;
  /// The lowest line a later move can still carry: a curve being gathered
  /// becomes a move of its first line only when it ends, an arc of its
  /// CIRCLE/ line with the GOTO after it.
  std::uint64_t OldestPendingLine() const;

 private:
  struct Circle {
    CircleRead read;
    int turns = 1;
    std::uint64_t line = 0;
  };

  /// The system the file's coordinates are placed through.
  const context::CoordinateFrame& Placement() const;
  void Goto(const AptStatement& s);
  void GoHome(const AptStatement& s);
  void From(const AptStatement& s);
  /// One move to `to` (in the part's system), as the modal state makes it.
  Move NextMove(Vector3 to) const;
  void Emit(Move& move);
  /// The way to a cycle point over the retract height, and its hole.
  void CyclePoint(Move& move, Vector3 localPoint, Vector3 localAxis);
  void CircleStatement(const AptStatement& s);
  void Fedrat(const AptStatement& s);
  void Spindle(const AptStatement& s);
  void CoolantStatement(const AptStatement& s);
  void CutcomStatement(const AptStatement& s);
  void CutterStatement(const AptStatement& s, std::string_view text);
  void Operation(std::string_view text);
  void ToolNumber(const AptStatement& s);
  void UnitsStatement(const AptStatement& s);
  void SystemStatement(const AptStatement& s);
  void FinishCurve();

  IToolpathSink& sink_;
  InterpreterRules rules_;
  std::uint64_t line_ = 0;
  Vector3 position_;
  bool havePosition_ = false;
  std::optional<Vector3> home_;
  bool rapidNext_ = false;
  bool rapidMode_ = false;
  std::optional<HoleCycle> cycle_;
  std::optional<Circle> circle_;
  context::CoordinateFrame frame_;       // the last MCS/, CSYS/ or MSYS/
  context::CoordinateFrame partSystem_;  // when the systems are not applied
  CurveCollector curve_;
  std::uint64_t curveLastLine_ = 0;
  int tool_ = 0;
  FeedRate feed_;
  MachineState state_;
  double lastSpindleOn_ = std::numeric_limits<double>::quiet_NaN();  // for SPINDL/ON
  std::optional<Cutter> cutter_;
  Units units_ = Units::Unknown;
  bool partNamed_ = false;
};

}  // namespace quorlan::preview
