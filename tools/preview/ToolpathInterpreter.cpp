#include "tools/preview/ToolpathInterpreter.h"

#include <cmath>
#include <limits>

namespace preview {
namespace {

int ToolFrom(double number) {
  if (!(std::fabs(number) < std::numeric_limits<int>::max())) return 0;
  return static_cast<int>(std::lround(number));
}

}  // namespace

void ToolpathInterpreter::Statement(std::string_view text) {
  const AptStatement s(text);
  const std::string_view w = s.major();
  // GOTO comes first: it is nearly every statement of a large file.
  if (EqualsUpper(w, "GOTO")) return Goto(s);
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
  if (EqualsUpper(w, "LOADTL") || EqualsUpper(w, "TURRET")) return ToolNumber(s);
  if (EqualsUpper(w, "UNITS")) return UnitsStatement(s);
  if (EqualsUpper(w, "CYCLE")) return CycleStatement(s);
  if (EqualsUpper(w, "PARTNO")) {
    if (!partNamed_) sink_.OnPartName(s.rest());
    partNamed_ = true;
    return;
  }
  // Read, but nothing in them changes the picture.
  if (EqualsUpper(w, "MULTAX") || EqualsUpper(w, "SRFVCT")) return;
  sink_.OnPassedOver(w.empty() ? std::string_view("(text)") : w);
}

void ToolpathInterpreter::Goto(const AptStatement& s) {
  const std::size_t numbers = s.LeadingNumbers();
  if (numbers < 3) return sink_.OnPassedOver("GOTO (unreadable)");
  Move move;
  move.to = {s[0].number, s[1].number, s[2].number};
  if (numbers >= 6) {
    const Vec3 axis{s[3].number, s[4].number, s[5].number};
    const double length = Length(axis);
    if (length > 1e-12) move.toolAxis = axis * (1.0 / length);
  }
  move.from = position_;
  move.hasStart = havePosition_;
  move.rapid = rapidNext_ || rapidMode_;
  if (circle_) {
    move.kind = MoveKind::kArc;
    if (havePosition_) move.arc = Arc::Through(position_, move.to, circle_->centre, circle_->axis);
  } else if (move.rapid) {
    move.kind = MoveKind::kRapid;
  } else if (inCycle_) {
    move.kind = MoveKind::kCyclePoint;
    move.rapid = true;
  }
  move.tool = tool_;
  move.feed = feed_;
  move.units = units_;
  sink_.OnMove(move);
  position_ = move.to;
  havePosition_ = true;
  rapidNext_ = false;
  circle_.reset();
}

void ToolpathInterpreter::CircleStatement(const AptStatement& s) {
  if (s.LeadingNumbers() < 6) return sink_.OnPassedOver("CIRCLE (unreadable)");
  circle_ = Circle{{s[0].number, s[1].number, s[2].number}, {s[3].number, s[4].number, s[5].number}};
}

void ToolpathInterpreter::Fedrat(const AptStatement& s) {
  // FEDRAT/IPM,12.5  FEDRAT/12.5,IPM  FEDRAT/12.5: the number is the feed, a
  // word beside it says per minute or per revolution.
  std::optional<double> value;
  FeedRate::Mode mode = FeedRate::Mode::kPerMinute;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i].isNumber) {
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
  if (s.size() == 0 || !s[0].isNumber)
    return sink_.OnPassedOver(s.HasMajor("LOADTL") ? "LOADTL (unreadable)" : "TURRET (unreadable)");
  tool_ = ToolFrom(s[0].number);
  sink_.OnToolChange(tool_);
}

void ToolpathInterpreter::UnitsStatement(const AptStatement& s) {
  if (s.IsWord(0, "INCH") || s.IsWord(0, "INCHES")) {
    units_ = Units::kInch;
  } else if (s.IsWord(0, "MM") || s.IsWord(0, "METRIC")) {
    units_ = Units::kMillimetre;
  } else {
    return sink_.OnPassedOver("UNITS (unreadable)");
  }
  sink_.OnUnits(units_);
}

void ToolpathInterpreter::CycleStatement(const AptStatement& s) { inCycle_ = !s.IsWord(0, "OFF"); }

}  // namespace preview
