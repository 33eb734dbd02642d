#pragma once
// Which way a CIRCLE/ turns about the axis it gives. quorlan writes the axis
// of counter-clockwise motion (right-hand rule), as APT does; CL files of
// other dialects may give it for clockwise motion. The geometry decides
// (ArcVote); the dialect detector, which reads a file until it has seen a word
// that tells a dialect (11-value CIRCLE/, TOOL PATH/, MSYS/, LOAD/TOOL), only
// breaks a tie.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/preview/read/AptLineJoiner.h"

namespace quorlan::preview {

enum class ArcConvention { CounterClockwise, Clockwise };

/// The convention a preview uses and, for the legend, why.
struct ArcDialect {
  ArcConvention convention = ArcConvention::CounterClockwise;
  std::string reason;
  /// The dialect's words when they broke a tie of the geometry; else empty.
  std::string tieBreak;

  /// The whole account in one line: "clockwise: 12 of 12 arcs tangent (...)".
  std::string Evidence() const;
};

/// How every CIRCLE/ of a file is read: one convention for the file, and
/// another for each named tool path (TOOL PATH/, OPERTN/) whose own arcs say
/// so clearly. Made from a convention alone, every path reads it.
class ArcReading {
 public:
  ArcReading(ArcConvention file = ArcConvention::CounterClockwise)
      : file_(file) {}  // NOLINT: a reading of one convention

  ArcConvention file() const { return file_; }
  /// The convention of the arcs in tool path `operation` (Move's state.operation).
  ArcConvention For(std::uint32_t operation) const;
  /// A path that reads otherwise than the file; paths in increasing order.
  void SetForPath(std::uint32_t operation, ArcConvention convention);
  const std::vector<std::pair<std::uint32_t, ArcConvention>>& paths() const { return paths_; }

 private:
  ArcConvention file_;
  std::vector<std::pair<std::uint32_t, ArcConvention>> paths_;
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

}  // namespace quorlan::preview
