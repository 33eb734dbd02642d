#pragma once
// Which way a CIRCLE/ turns about the axis it gives. quorlan writes the axis
// of counter-clockwise motion (right-hand rule), as APT does; the CL files of
// another widespread dialect (11-value CIRCLE/, TOOL PATH/, MSYS/, LOAD/TOOL)
// give the axis for clockwise motion. The detector reads a file until it has
// seen a word that tells which it is.

#include <string>
#include <string_view>

#include "tools/preview/AptLineJoiner.h"

namespace preview {

enum class ArcConvention { kCounterClockwise, kClockwise };

/// The convention a preview uses and, for the legend, why.
struct ArcDialect {
  ArcConvention convention = ArcConvention::kCounterClockwise;
  std::string reason;
};

class DialectDetector : public IStatementSink {
 public:
  void Statement(std::string_view text, std::uint64_t line) override;
  void Comment(std::string_view text, std::uint64_t line) override;
  bool Done() const override { return decided_; }

  /// What was seen: the first telling word, else a hint, else APT's own rule.
  ArcDialect Result() const;

 private:
  void Decide(ArcConvention convention, std::string reason);

  bool decided_ = false;
  ArcDialect decision_;
  bool sawShortCircle_ = false;
};

const char* ConventionName(ArcConvention convention);

}  // namespace preview
