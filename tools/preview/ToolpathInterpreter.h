#pragma once
// Reads APT-CL statements with their modal state (position, tool, rapid
// modes, feed, spindle speed, cycles, a pending CIRCLE/) and hands every GOTO
// on as a Move. Statements it does not read are passed over and reported by
// their word, so the legend can say what the picture leaves out.

#include <optional>
#include <string_view>

#include "tools/preview/AptLineJoiner.h"
#include "tools/preview/AptStatement.h"
#include "tools/preview/Motion.h"

namespace preview {

class ToolpathInterpreter : public IStatementSink {
 public:
  explicit ToolpathInterpreter(IToolpathSink& sink) : sink_(sink) {}

  void Statement(std::string_view text) override;

 private:
  struct Circle {
    Vec3 centre, axis;
  };

  void Goto(const AptStatement& s);
  void CircleStatement(const AptStatement& s);
  void Fedrat(const AptStatement& s);
  void Spindle(const AptStatement& s);
  void ToolNumber(const AptStatement& s);
  void UnitsStatement(const AptStatement& s);
  void CycleStatement(const AptStatement& s);

  IToolpathSink& sink_;
  Vec3 position_;
  bool havePosition_ = false;
  bool rapidNext_ = false;
  bool rapidMode_ = false;
  bool inCycle_ = false;
  std::optional<Circle> circle_;
  int tool_ = 0;
  FeedRate feed_;
  Units units_ = Units::kUnknown;
  bool partNamed_ = false;
};

}  // namespace preview
