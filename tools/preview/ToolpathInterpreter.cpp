/*
 * Reads program statements one at a time and turns them into moves for a sink. Statement()
 * dispatches on the major word: some words change modal state (tool, feed, units, cycle,
 * coordinate system), others produce moves that take a snapshot of that state through NextMove().
 * Emit() hands a move on and then advances the position and clears what applied to that move
 * alone. Curves span several statements and are finished by the first one that is not part of
 * them, so EndOfInput() must follow the last statement. Statements that cannot be used are
 * reported to the sink and leave the modal state as it was.
 */
#include "tools/preview/ToolpathInterpreter.h"

#include <cmath>
#include <limits>

namespace preview {
namespace {

// Rounds to the nearest integer; NaN, infinity and values too large for an int give 0, as
// converting them would be undefined.
int WholeNumber(double number) {
  if (!(std::fabs(number) < std::numeric_limits<int>::max())) return 0;
  return static_cast<int>(std::lround(number));
}

bool IsFinite(Vec3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The caller must have checked that three numbers stand from this index on.
Vec3 Numbers(const AptStatement& s, std::size_t at) { return {s[at].number, s[at + 1].number, s[at + 2].number}; }

}  // namespace

void ToolpathInterpreter::Statement(std::string_view text, std::uint64_t line) {
  const AptStatement s(text);
  line_ = line;
  const std::string_view w = s.major();
  // GOTO comes first: it is nearly every statement of a large file.
  if (curve_.open() && !EqualsUpper(w, "GOTO")) {
    if (CurveCollector::IsPart(s)) {
      // An unreadable part is reported but leaves the curve open, so the parts after it are still
      // collected.
      if (!curve_.Add(s, Placement()))
        sink_.OnPassedOver(s.HasMajor("KNOT") ? "KNOT (unreadable)" : "control point (unreadable)");
      return;
    }
    // The curve goes out before this statement takes effect; otherwise a tool or feed change that
    // follows the curve would be applied to it.
    FinishCurve();
  }
  if (EqualsUpper(w, "GOTO")) {
    if (curve_.open()) FinishCurve();
    return Goto(s);
  }
  if (EqualsUpper(w, "CIRCLE")) return CircleStatement(s);
  if (EqualsUpper(w, "RAPID")) {
    rapidNext_ = true;
    return;
  }
  if (EqualsUpper(w, "RAPD1")) {
    rapidMode_ = true;
    return;
  }
  if (EqualsUpper(w, "RAPD0")) {
    rapidMode_ = false;
    return;
  }
  if (EqualsUpper(w, "FEDRAT")) return Fedrat(s);
  if (EqualsUpper(w, "SPINDL")) return Spindle(s);
  // LOAD counts as a tool change only with TOOL as its first word; any other LOAD ends up among
  // the statements passed over.
  if (EqualsUpper(w, "LOADTL") || EqualsUpper(w, "TURRET") || (EqualsUpper(w, "LOAD") && s.IsWord(0, "TOOL")))
    return ToolNumber(s);
  if (EqualsUpper(w, "UNITS") || EqualsUpper(w, "UNIT")) return UnitsStatement(s);
  if (EqualsUpper(w, "CYCLE")) {
    cycle_ = HoleCycle::From(s);
    return;
  }
  if (EqualsUpper(w, "MCS") || EqualsUpper(w, "CSYS") || EqualsUpper(w, "MSYS")) return SystemStatement(s);
  if (EqualsUpper(w, "FROM")) return From(s);
  if (EqualsUpper(w, "GOHOME")) return GoHome();
  if (CurveCollector::IsHeader(s)) return curve_.Start(s, line);
  if (CurveCollector::IsPart(s)) return sink_.OnPassedOver(std::string(w) + " (outside a curve)");
  if (EqualsUpper(w, "PARTNO")) {
    // The first PARTNO names the part; later ones are ignored without a report.
    if (!partNamed_) sink_.OnPartName(s.rest());
    partNamed_ = true;
    return;
  }
  // Read, but nothing in them changes the picture.
  if (EqualsUpper(w, "MULTAX") || EqualsUpper(w, "SRFVCT")) return;
  sink_.OnPassedOver(w.empty() ? std::string_view("(text)") : w);
}

void ToolpathInterpreter::EndOfInput() {
  if (curve_.open()) FinishCurve();
}

const Frame& ToolpathInterpreter::Placement() const {
  // The system read last is kept in frame_ under either rule; the rule decides whether points are
  // placed with it.
  return rules_.systems == SystemsRule::kApply ? frame_ : partSystem_;
}

// Reads the state without using it up: when a GOTO is rejected after this call, a pending RAPID
// still applies to the next one that succeeds.
Move ToolpathInterpreter::NextMove(Vec3 to) {
  Move move;
  move.to = to;
  move.from = position_;
  move.hasStart = havePosition_;
  move.rapid = rapidNext_ || rapidMode_;
  move.kind = move.rapid ? MoveKind::kRapid : MoveKind::kFeed;
  move.tool = tool_;
  move.feed = feed_;
  move.units = units_;
  move.line = line_;
  return move;
}

// The sink sees the move before the position changes. RAPID and CIRCLE hold for one move and end
// here, while RAPD1 lasts until RAPD0.
void ToolpathInterpreter::Emit(Move& move) {
  sink_.OnMove(move);
  position_ = move.to;
  havePosition_ = true;
  rapidNext_ = false;
  circle_.reset();
}

void ToolpathInterpreter::Goto(const AptStatement& s) {
  const std::size_t numbers = s.LeadingNumbers();
  if (numbers < 3) return sink_.OnPassedOver("GOTO (unreadable)");
  const Frame& frame = Placement();
  const Vec3 local = Numbers(s, 0);
  Move move = NextMove(frame.Point(local));
  if (!IsFinite(move.to)) return sink_.OnPassedOver("GOTO (out of range)");
  std::optional<Vec3> localAxis;
  // With three to five numbers the move has no tool axis. A vector of nearly zero or infinite
  // length is dropped as well, but the move itself stays.
  if (numbers >= 6) {
    const Vec3 axis = Numbers(s, 3);
    const double length = Length(axis);
    if (length > 1e-12 && std::isfinite(length)) {
      localAxis = axis * (1.0 / length);
      move.toolAxis = frame.Direction(*localAxis);
    }
  }
  // A pending circle takes precedence over an active cycle. Without a known position there is no
  // start to build the arc from, so the move keeps its kind but carries no arc.
  if (circle_) {
    move.kind = MoveKind::kArc;
    if (havePosition_) move.arc = Arc::Through(position_, move.to, circle_->centre, circle_->axis, circle_->turns);
  } else if (cycle_ && !move.rapid) {
    // With a cycle active, a GOTO that is not rapid is a drilling position: the travel to it is
    // drawn as rapid, and the feed belongs to the hole. A GOTO already marked rapid just passes
    // by.
    move.kind = MoveKind::kCyclePoint;
    move.rapid = true;
  }
  Emit(move);
  // Comes after Emit() so that the sink gets the travel first and the hole starts where that
  // travel ended. Point and axis are passed in local coordinates, with Z as the axis when the GOTO
  // names none.
  if (move.kind == MoveKind::kCyclePoint) Hole(local, localAxis.value_or(Vec3{0, 0, 1}), move);
}

void ToolpathInterpreter::Hole(Vec3 localPoint, Vec3 localAxis, const Move& travel) {
  const std::optional<Vec3> bottom = cycle_->Bottom(localPoint, localAxis);
  if (!bottom) return;
  const Frame& frame = Placement();
  // The copy carries over the tool, units and line number of the travel move.
  Move hole = travel;
  hole.kind = MoveKind::kHole;
  hole.rapid = false;
  hole.hasStart = true;
  hole.from = travel.to;
  // The depth is worked out in the program's own system and the result then placed, so a rotated
  // system tilts the hole with it.
  hole.to = frame.Point(*bottom);
  hole.toolAxis.reset();
  if (!IsFinite(hole.to)) return;
  // A feed given in the cycle replaces the modal one for this hole, but the spindle speed still
  // comes from SPINDL.
  if (cycle_->feedMode) hole.feed = {*cycle_->feedMode, cycle_->feed, feed_.rpm};
  // The cycle comes back up: the position stays at the cycle point.
  sink_.OnMove(hole);
}

void ToolpathInterpreter::GoHome() {
  if (!home_) return sink_.OnPassedOver("GOHOME (no FROM/)");
  // home_ was stored after placement, so no frame is applied a second time, even if the system has
  // changed since FROM.
  Move move = NextMove(*home_);
  Emit(move);
}

void ToolpathInterpreter::From(const AptStatement& s) {
  if (s.LeadingNumbers() < 3) return sink_.OnPassedOver("FROM (unreadable)");
  const Frame& frame = Placement();
  const Vec3 at = frame.Point(Numbers(s, 0));
  if (!IsFinite(at)) return sink_.OnPassedOver("FROM (out of range)");
  Move move = NextMove(at);
  move.kind = MoveKind::kFrom;
  // With no start, the sink has no line to draw to this point.
  move.hasStart = false;
  move.rapid = false;
  home_ = at;
  // Bypasses Emit(), so a RAPID or CIRCLE given before FROM still waits for the next move.
  sink_.OnMove(move);
  position_ = at;
  havePosition_ = true;
}

void ToolpathInterpreter::CircleStatement(const AptStatement& s) {
  if (s.LeadingNumbers() < 6) return sink_.OnPassedOver("CIRCLE (unreadable)");
  const Frame& frame = Placement();
  Vec3 axis = frame.Direction(Numbers(s, 3));
  // Counterclockwise about the reversed axis is clockwise about the original one.
  if (rules_.arcs == ArcConvention::kClockwise) axis = axis * -1;
  // Centre and axis are placed now, so a system statement between CIRCLE and its GOTO does not
  // shift the circle.
  Circle circle{frame.Point(Numbers(s, 0)), axis, 1};
  // TIMES,3 gives three turns; TIMES,0 or an unusable number gives one. The bound leaves room to
  // read the item after the word.
  for (std::size_t i = 0; i + 1 < s.size(); ++i)
    if (s.IsWord(i, "TIMES") && s[i + 1].isNumber) circle.turns = std::max(1, WholeNumber(s[i + 1].number));
  circle_ = circle;
}

void ToolpathInterpreter::SystemStatement(const AptStatement& s) {
  std::optional<Frame> frame;
  if (s.HasMajor("MCS"))
    frame = FrameOfMcs(s);
  else if (s.HasMajor("CSYS"))
    frame = FrameOfCsys(s);
  else
    frame = FrameOfMsys(s);
  const std::string word(s.major());
  // A system that cannot be read leaves the previous one in force.
  if (!frame || !IsFinite(frame->origin) || !IsFinite(frame->xAxis) || !IsFinite(frame->yAxis) ||
      !IsFinite(frame->zAxis))
    return sink_.OnPassedOver(word + " (unreadable)");
  frame_ = *frame;
  sink_.OnSystem(word, frame_.IsIdentity());
}

void ToolpathInterpreter::FinishCurve() {
  const std::uint64_t line = curve_.line();
  const std::optional<NurbsCurve> curve = NurbsCurve::From(curve_.Take());
  if (!curve) return sink_.OnPassedOver("curve (fewer than two points)");
  // A single point out of range drops the whole curve, and the position stays where it was before
  // it.
  for (const Vec3& p : curve->samples())
    if (!IsFinite(p)) return sink_.OnPassedOver("curve (out of range)");
  const std::uint64_t statementLine = line_;
  line_ = line;
  Move move = NextMove(curve->end());
  line_ = statementLine;
  move.kind = MoveKind::kCurve;
  // When the program opens with a curve, the move begins at the curve's own start. Otherwise from
  // is the last position, which may lie apart from that start.
  if (!havePosition_) move.from = curve->start();
  move.hasStart = true;
  // Copies of the move share one immutable curve instead of duplicating its samples.
  move.curve = std::make_shared<const NurbsCurve>(*curve);
  Emit(move);
}

void ToolpathInterpreter::Fedrat(const AptStatement& s) {
  // FEDRAT/IPM,12.5  FEDRAT/12.5,IPM  FEDRAT/12.5: the number is the feed, a
  // word beside it says per minute or per revolution.
  std::optional<double> value;
  // Each FEDRAT begins again at per minute, so a per-revolution mode does not carry over to a
  // later bare number.
  FeedRate::Mode mode = FeedRate::Mode::kPerMinute;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i].isNumber) {
      // The first number is the feed; further ones are ignored.
      if (!value) value = s[i].number;
    } else if (s.IsWord(i, "IPR") || s.IsWord(i, "MMPR")) {
      mode = FeedRate::Mode::kPerRevolution;
    }
  }
  if (!value) return sink_.OnPassedOver("FEDRAT (unreadable)");
  feed_.mode = mode;
  feed_.value = *value;
}

void ToolpathInterpreter::Spindle(const AptStatement& s) {
  // SPINDL/RPM,n,CLW or SPINDL/n sets the speed; a surface speed (SFM, SMM)
  // leaves it unknown, since the diameter it depends on changes; ON and OFF keep it.
  if (s.size() > 0 && s[0].isNumber) {
    feed_.rpm = s[0].number;
    return;
  }
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (s.IsWord(i, "RPM") && s[i + 1].isNumber) {
      feed_.rpm = s[i + 1].number;
      return;
    }
    if (s.IsWord(i, "SFM") || s.IsWord(i, "SMM")) {
      feed_.rpm = 0;
      return;
    }
  }
}

void ToolpathInterpreter::ToolNumber(const AptStatement& s) {
  // LOADTL/n and TURRET/n; LOAD/TOOL,n names the tool after the word.
  const std::size_t at = s.HasMajor("LOAD") ? 1 : 0;
  // The length is tested before the item is read, and a rejected statement keeps the current tool.
  if (s.size() <= at || !s[at].isNumber) return sink_.OnPassedOver(std::string(s.major()) + " (unreadable)");
  tool_ = WholeNumber(s[at].number);
  sink_.OnToolChange(tool_);
}

void ToolpathInterpreter::UnitsStatement(const AptStatement& s) {
  if (s.IsWord(0, "INCH") || s.IsWord(0, "INCHES")) {
    units_ = Units::kInch;
  } else if (s.IsWord(0, "MM") || s.IsWord(0, "METRIC")) {
    units_ = Units::kMillimetre;
  } else {
    return sink_.OnPassedOver(std::string(s.major()) + " (unreadable)");
  }
  // GOTO coordinates are not converted; the units travel with each move for the sink to interpret.
  sink_.OnUnits(units_);
}

}  // namespace preview
