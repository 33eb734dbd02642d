/*
 * Reads APT statements one at a time and turns them into moves for the sink. Most statements only
 * change modal state such as feed, tool, spindle or coordinate system; NextMove() copies that
 * state into each move, and Emit() hands the move on and advances the position. Curves and circles
 * span several statements: a curve stays open until a statement that is not part of it arrives, a
 * circle waits for the next GOTO/. Statements must therefore come in file order, and EndOfInput()
 * must follow the last one so that an open curve is not lost. What cannot be read is reported
 * through OnPassedOver() and leaves the position alone.
 */
#include "tools/preview/model/ToolpathInterpreter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorlan::preview {
namespace {

// The negated test also sends NaN to 0, so lround() never sees a value outside int. Halves round
// away from zero: 2.5 gives 3.
int WholeNumber(double number) {
  if (!(std::fabs(number) < std::numeric_limits<int>::max())) return 0;
  return static_cast<int>(std::lround(number));
}

bool IsFinite(Vector3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The caller must have checked with LeadingNumbers() that three numbers stand from `at` on.
Vector3 Numbers(const AptStatement& s, std::size_t at) { return {s[at].number, s[at + 1].number, s[at + 2].number}; }

/// Below this a way over the retract height has no corner there.
bool Same(Vector3 a, Vector3 b) { return Distance(a, b) <= 1e-9 * std::max({1.0, Length(a), Length(b)}); }

}  // namespace

void ToolpathInterpreter::Statement(std::string_view text, std::uint64_t line) {
  const AptStatement s(text);
  line_ = line;
  const std::string_view w = s.major();
  // GOTO comes first: it is nearly every statement of a large file.
  if (curve_.open() && !EqualsUpper(w, "GOTO")) {
    // An unreadable part is reported but does not end the curve, and its line still counts as the
    // curve's last.
    if (CurveCollector::IsPart(s)) {
      if (!curve_.Add(s, Placement()))
        sink_.OnPassedOver(s.HasMajor("KNOT") ? "KNOT (unreadable)" : "control point (unreadable)");
      curveLastLine_ = line;
      return;
    }
    // The curve is finished before the new statement takes effect, so a FEDRAT/ after it does not
    // change the curve's own feed.
    FinishCurve();
  }
  if (EqualsUpper(w, "GOTO")) {
    if (curve_.open()) FinishCurve();
    return Goto(s);
  }
  if (EqualsUpper(w, "CIRCLE")) return CircleStatement(s);
  if (EqualsUpper(w, "RAPID")) {
    // RAPID holds for the next move alone, whereas RAPD1 holds until RAPD0; NextMove() treats
    // either as rapid.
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
  if (EqualsUpper(w, "COOLNT")) return CoolantStatement(s);
  if (EqualsUpper(w, "CUTCOM")) return CutcomStatement(s);
  if (EqualsUpper(w, "CUTTER")) return CutterStatement(s, text);
  if (EqualsUpper(w, "TOOL PATH") || EqualsUpper(w, "OPERTN")) return Operation(text);
  if (EqualsUpper(w, "LOADTL") || EqualsUpper(w, "TURRET") || (EqualsUpper(w, "LOAD") && s.IsWord(0, "TOOL")))
    return ToolNumber(s);
  if (EqualsUpper(w, "UNITS") || EqualsUpper(w, "UNIT")) return UnitsStatement(s);
  if (EqualsUpper(w, "CYCLE")) {
    cycle_ = HoleCycle::From(s);
    return;
  }
  if (EqualsUpper(w, "MCS") || EqualsUpper(w, "CSYS") || EqualsUpper(w, "MSYS")) return SystemStatement(s);
  if (EqualsUpper(w, "FROM")) return From(s);
  if (EqualsUpper(w, "GOHOME")) return GoHome(s);
  // No curve can be open here, since a header met during one has already finished it above.
  if (CurveCollector::IsHeader(s)) {
    curveLastLine_ = line;
    return curve_.Start(s, line);
  }
  if (CurveCollector::IsPart(s)) return sink_.OnPassedOver(std::string(w) + " (outside a curve)");
  if (EqualsUpper(w, "PARTNO")) {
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

std::uint64_t ToolpathInterpreter::OldestPendingLine() const {
  if (curve_.open()) return curve_.line();
  if (circle_) return circle_->line;
  return line_;
}

const context::CoordinateFrame& ToolpathInterpreter::Placement() const {
  return rules_.systems == SystemsRule::Apply ? frame_ : partSystem_;
}

// Changes nothing in the interpreter, so a caller may still refuse the move, and a pending RAPID
// or circle then waits for the next one. The cutter pointer leads into this object: the next
// CUTTER/ changes what it shows, so a sink that keeps moves must copy what it needs.
Move ToolpathInterpreter::NextMove(Vector3 to) const {
  Move move;
  move.to = to;
  move.from = position_;
  move.hasStart = havePosition_;
  move.rapid = rapidNext_ || rapidMode_;
  move.kind = move.rapid ? MoveKind::Rapid : MoveKind::Feed;
  move.tool = tool_;
  move.feed = feed_;
  move.state = state_;
  move.state.cutter = cutter_ ? &*cutter_ : nullptr;
  move.units = units_;
  move.firstLine = line_;
  move.line = line_;
  return move;
}

// Uses up what serves a single move, the RAPID and the circle. The position changes only after the
// sink has seen the move.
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
  const context::CoordinateFrame& frame = Placement();
  const Vector3 local = Numbers(s, 0);
  Move move = NextMove(PlacedPoint(frame, local));
  if (!IsFinite(move.to)) return sink_.OnPassedOver("GOTO (out of range)");
  std::optional<Vector3> localAxis;
  if (numbers >= 6) {
    const Vector3 axis = Numbers(s, 3);
    const double length = Length(axis);
    // An axis too short to have a direction is ignored rather than divided by; 0,0,2 becomes
    // 0,0,1.
    if (length > 1e-12 && std::isfinite(length)) {
      localAxis = axis * (1.0 / length);
      move.toolAxis = PlacedDirection(frame, *localAxis);
    }
  }
  if (circle_) {
    move.kind = MoveKind::Arc;
    move.firstLine = circle_->line;
    move.circle = circle_->read;
    if (havePosition_)
      move.arc = Arc::Through(position_, move.to, circle_->read.centre, circle_->read.axis, circle_->turns);
  } else if (cycle_ && !move.rapid) {
    // Point and axis are passed as written, because the cycle's heights are worked out in the
    // statement's own system and placed afterwards. A GOTO/ without an axis drills along Z.
    return CyclePoint(move, local, localAxis.value_or(Vector3{0, 0, 1}));
  }
  Emit(move);
}

void ToolpathInterpreter::CyclePoint(Move& move, Vector3 localPoint, Vector3 localAxis) {
  move.kind = MoveKind::CyclePoint;
  move.rapid = true;
  const context::CoordinateFrame& frame = Placement();
  // The tool goes over to the point at the retract height, or at its own
  // height when it is higher, then down to the point; the cycle drills and
  // comes back up to the retract height, where the way to the next hole begins.
  std::optional<Vector3> retracted;
  if (const std::optional<Vector3> local = cycle_->Retracted(localPoint, localAxis)) {
    retracted = PlacedPoint(frame, *local);
    if (!IsFinite(*retracted)) retracted.reset();
  }
  if (retracted && move.hasStart) {
    const Vector3 up = *retracted - move.to;
    const double rise = Length(up);
    const Vector3 axis = rise > 0 ? up * (1.0 / rise) : Vector3{};
    // With the hole's top at Z0 and the retract height at Z5, a tool at Z12 is 7 above: one corner
    // over the hole at Z12, then down. A tool at Z2 is 3 below: it rises to Z5, crosses at Z5 and
    // goes down, two corners.
    const double above = Dot(move.from - *retracted, axis);  // the tool's height over the retract height
    Vector3 corners[2];
    int count = 0;
    if (above > 0) {
      corners[count++] = *retracted + axis * above;
    } else {
      corners[count++] = move.from - axis * above;
      corners[count++] = *retracted;
    }
    Vector3 at = move.from;
    for (int i = 0; i < count; ++i) {
      // Leaves out corners that would make a segment of no length, such as the rise when the tool
      // is already at the retract height.
      if (Same(corners[i], at) || Same(corners[i], move.to)) continue;
      move.via[move.viaCount++] = corners[i];
      at = corners[i];
    }
  }
  // Not through Emit(), because the position must end at the retract height and not at move.to.
  sink_.OnMove(move);
  if (const std::optional<Vector3> bottom = cycle_->Bottom(localPoint, localAxis)) {
    // The hole inherits tool, state, units and lines from the point's move. It runs from the point
    // to the bottom, at the cycle's own feed if it has one, else at the modal feed.
    Move hole = move;
    hole.kind = MoveKind::Hole;
    hole.rapid = false;
    hole.hasStart = true;
    hole.from = move.to;
    hole.viaCount = 0;
    hole.to = PlacedPoint(frame, *bottom);
    hole.toolAxis.reset();
    if (cycle_->feedMode) hole.feed = {*cycle_->feedMode, cycle_->feed, feed_.rpm};
    if (IsFinite(hole.to)) sink_.OnMove(hole);
  }
  // Without a usable retract height the next move starts from the point itself.
  position_ = retracted.value_or(move.to);
  havePosition_ = true;
  rapidNext_ = false;
}

void ToolpathInterpreter::GoHome(const AptStatement& s) {
  // GOHOME/x,y,z goes to its own point, GOHOME/ alone back to FROM/, both at rapid.
  std::optional<Vector3> home = home_;
  if (s.LeadingNumbers() >= 3) {
    home = PlacedPoint(Placement(), Numbers(s, 0));
    if (!IsFinite(*home)) return sink_.OnPassedOver("GOHOME (out of range)");
  }
  // With neither coordinates nor an earlier FROM/ there is no target, so nothing moves.
  if (!home) return sink_.OnPassedOver("GOHOME (no FROM/)");
  Move move = NextMove(*home);
  move.rapid = true;
  move.kind = MoveKind::Rapid;
  Emit(move);
}

void ToolpathInterpreter::From(const AptStatement& s) {
  if (s.LeadingNumbers() < 3) return sink_.OnPassedOver("FROM (unreadable)");
  const context::CoordinateFrame& frame = Placement();
  const Vector3 at = PlacedPoint(frame, Numbers(s, 0));
  if (!IsFinite(at)) return sink_.OnPassedOver("FROM (out of range)");
  Move move = NextMove(at);
  move.kind = MoveKind::From;
  // FROM/ sets where the tool is without a path leading there. It skips Emit(), so a pending RAPID
  // or circle still waits for the next real move.
  move.hasStart = false;
  move.rapid = false;
  home_ = at;
  sink_.OnMove(move);
  position_ = at;
  havePosition_ = true;
}

void ToolpathInterpreter::CircleStatement(const AptStatement& s) {
  if (s.LeadingNumbers() < 6) return sink_.OnPassedOver("CIRCLE (unreadable)");
  const context::CoordinateFrame& frame = Placement();
  const Vector3 given = PlacedDirection(frame, Numbers(s, 3));
  // Under the clockwise convention the axis is turned round, so 0,0,1 becomes 0,0,-1; the given
  // axis is kept beside it. The convention is looked up for the current operation, so it can
  // differ between tool paths.
  const Vector3 axis = rules_.arcs.For(state_.operation) == ArcConvention::Clockwise ? given * -1 : given;
  Circle circle{{PlacedPoint(frame, Numbers(s, 0)), axis, given}, 1, line_};
  for (std::size_t i = 0; i + 1 < s.size(); ++i)
    if (s.IsWord(i, "TIMES") && s[i + 1].isNumber) circle.turns = std::max(1, WholeNumber(s[i + 1].number));
  // Nothing is emitted yet. A second CIRCLE/ before the GOTO/ replaces this one, and TIMES below 1
  // has already been raised to one turn.
  circle_ = circle;
}

void ToolpathInterpreter::SystemStatement(const AptStatement& s) {
  std::optional<context::CoordinateFrame> frame;
  if (s.HasMajor("MCS"))
    frame = FrameOfMcs(s);
  else if (s.HasMajor("CSYS"))
    frame = FrameOfCsys(s);
  else
    frame = FrameOfMsys(s);
  const std::string word(s.major());
  // An unreadable system leaves the previous one in force.
  if (!frame || !IsFinite(frame->T) || !IsFinite(frame->R0) || !IsFinite(frame->R1) || !IsFinite(frame->R2))
    return sink_.OnPassedOver(word + " (unreadable)");
  frame_ = *frame;
  sink_.OnSystem(word, frame_ == context::CoordinateFrame{});
}

void ToolpathInterpreter::FinishCurve() {
  const std::uint64_t line = curve_.line();
  const std::optional<NurbsCurve> curve = NurbsCurve::From(curve_.Take());
  if (!curve) return sink_.OnPassedOver("curve (fewer than two points)");
  // One sample out of range refuses the whole curve, and the position stays where it was.
  for (const Vector3& p : curve->samples())
    if (!IsFinite(p)) return sink_.OnPassedOver("curve (out of range)");
  Move move = NextMove(curve->end());
  move.firstLine = line;
  // line_ already belongs to the statement that ended the curve, so the last part's own line is
  // used.
  move.line = curveLastLine_;
  move.kind = MoveKind::Curve;
  // With a known position the move starts there, even if the curve begins elsewhere; otherwise it
  // starts at the curve's first point.
  if (!havePosition_) move.from = curve->start();
  move.hasStart = true;
  move.curve = std::make_shared<const NurbsCurve>(*curve);
  Emit(move);
}

void ToolpathInterpreter::Fedrat(const AptStatement& s) {
  // FEDRAT/IPM,12.5  FEDRAT/12.5,IPM  FEDRAT/12.5: the number is the feed, a
  // word beside it says per minute or per revolution.
  std::optional<double> value;
  // Every FEDRAT/ that is accepted starts again from per minute, so per revolution does not carry
  // over: after FEDRAT/IPR,0.01 a plain FEDRAT/12.5 is per minute.
  FeedRate::Mode mode = FeedRate::Mode::PerMinute;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i].isNumber) {
      if (!value) value = s[i].number;
    } else if (s.IsWord(i, "IPR") || s.IsWord(i, "MMPR")) {
      mode = FeedRate::Mode::PerRevolution;
    }
  }
  if (!value) return sink_.OnPassedOver("FEDRAT (unreadable)");
  feed_.mode = mode;
  feed_.value = *value;
}

void ToolpathInterpreter::Spindle(const AptStatement& s) {
  // SPINDL/RPM,n,CLW or SPINDL/n sets the speed (CCLW turns the other way);
  // a surface speed (SFM, SMM) leaves the revolutions unknown, since the
  // diameter they depend on changes. OFF stops the spindle; ON starts it again
  // at the last speed. For the time of feeds per revolution OFF and ON keep
  // the last speed.
  const auto speed = [&](double rpm) {
    bool counter = false;
    for (std::size_t i = 0; i < s.size(); ++i) counter = counter || s.IsWord(i, "CCLW");
    // The sign holds the direction: SPINDL/RPM,1200,CCLW is kept as -1200, and ON restores it with
    // its sign. The feed keeps the number as written.
    state_.spindleRpm = counter ? -std::fabs(rpm) : std::fabs(rpm);
    lastSpindleOn_ = state_.spindleRpm;
    feed_.rpm = rpm;
  };
  if (s.size() > 0 && s[0].isNumber) return speed(s[0].number);
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (s.IsWord(i, "RPM") && s[i + 1].isNumber) return speed(s[i + 1].number);
    if (s.IsWord(i, "SFM") || s.IsWord(i, "SMM")) {
      feed_.rpm = 0;
      // NaN marks a spindle that turns at an unknown speed, distinct from 0 for a stopped one; ON
      // after it stays unknown.
      state_.spindleRpm = lastSpindleOn_ = std::numeric_limits<double>::quiet_NaN();
      return;
    }
  }
  if (s.IsWord(0, "OFF")) {
    state_.spindleRpm = 0;
  } else if (s.IsWord(0, "ON")) {
    state_.spindleRpm = lastSpindleOn_;
  }
}

void ToolpathInterpreter::CoolantStatement(const AptStatement& s) {
  const struct {
    const char* word;
    Coolant coolant;
  } words[] = {{"OFF", Coolant::Off},          {"ON", Coolant::On},
               {"FLOOD", Coolant::Flood},      {"MIST", Coolant::Mist},
               {"THRU", Coolant::ThroughTool}, {"THROUGH", Coolant::ThroughTool},
               {"TOOL", Coolant::ThroughTool}, {"AIR", Coolant::Air},
               {"AIRBLAST", Coolant::Air}};
  // Only the first word decides, and an unknown one leaves the coolant as it was.
  for (const auto& w : words)
    if (s.IsWord(0, w.word)) {
      state_.coolant = w.coolant;
      return;
    }
  sink_.OnPassedOver("COOLNT (unreadable)");
}

void ToolpathInterpreter::CutcomStatement(const AptStatement& s) {
  if (s.IsWord(0, "OFF")) {
    state_.cutcom = Cutcom::Off;
  } else if (s.IsWord(0, "LEFT")) {
    state_.cutcom = Cutcom::Left;
  } else if (s.IsWord(0, "RIGHT")) {
    state_.cutcom = Cutcom::Right;
  } else {
    sink_.OnPassedOver("CUTCOM (unreadable)");
  }
}

void ToolpathInterpreter::CutterStatement(const AptStatement& s, std::string_view text) {
  const std::size_t numbers = s.LeadingNumbers();
  if (numbers == 0) return sink_.OnPassedOver("CUTTER (unreadable)");
  Cutter cutter;
  cutter.statement = std::string(text.substr(0, Cutter::kMaxStatement));
  cutter.diameter = s[0].number;
  if (numbers >= 2) cutter.cornerRadius = s[1].number;
  // The height is the seventh number, so CUTTER/10,1 sets diameter 10 and corner radius 1 and
  // leaves the height at its default.
  if (numbers >= 7) cutter.height = s[6].number;
  cutter_ = std::move(cutter);
}

void ToolpathInterpreter::Operation(std::string_view text) {
  // Counted before the sink is told, so the operation number reported is the one later moves carry
  // and the arc convention is looked up by.
  ++state_.operation;
  sink_.OnOperation(state_.operation, text, line_);
}

void ToolpathInterpreter::ToolNumber(const AptStatement& s) {
  // LOADTL/n and TURRET/n; LOAD/TOOL,n names the tool after the word.
  const std::size_t at = s.HasMajor("LOAD") ? 1 : 0;
  if (s.size() <= at || !s[at].isNumber) return sink_.OnPassedOver(std::string(s.major()) + " (unreadable)");
  // Moves already emitted keep the earlier tool; a number too large for an int becomes 0.
  tool_ = WholeNumber(s[at].number);
  sink_.OnToolChange(tool_);
}

void ToolpathInterpreter::UnitsStatement(const AptStatement& s) {
  if (s.IsWord(0, "INCH") || s.IsWord(0, "INCHES")) {
    units_ = Units::Inch;
  } else if (s.IsWord(0, "MM") || s.IsWord(0, "METRIC")) {
    units_ = Units::Millimetre;
  } else {
    return sink_.OnPassedOver(std::string(s.major()) + " (unreadable)");
  }
  // The units label the moves that follow; coordinates are not converted here.
  sink_.OnUnits(units_);
}

}  // namespace quorlan::preview
