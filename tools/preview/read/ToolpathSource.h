#pragma once
// The file the preview shows: APT-CL text as it is, or an INC file (known by
// its header bytes E7 E6 2E 01) converted in memory with the conversion
// settings, its APT text read statement by statement as it is written. Each
// Read is one full pass, so the drawing can come after a pass for the extents.

#include <cstdint>
#include <string>
#include <string_view>

#include "context/ConversionObserver.h"
#include "context/ConversionSettings.h"
#include "tools/preview/read/AptLineJoiner.h"

namespace quorlan::preview {

enum class InputKind { Apt, Inc };

/// Which INC record wrote which APT lines, as an INC file's conversion tells it.
class ILineOriginSink {
 public:
  virtual ~ILineOriginSink() = default;
  virtual void LinesWritten(const context::RecordOrigin& origin, std::uint64_t firstLine, std::uint64_t count) = 0;
};

struct PassResult {
  bool converted = true;  ///< false when the INC conversion stopped early
  std::string messages;   ///< what the conversion reported, one message a line
  std::uint64_t truncatedStatements = 0;
};

/// @throw std::runtime_error naming the file when it cannot be read.
InputKind DetectInput(const std::string& path, bool* empty = nullptr);

class ToolpathSource {
 public:
  /// @throw std::runtime_error naming the file when it cannot be read.
  ToolpathSource(std::string path, context::ConversionSettings settings);

  InputKind kind() const { return kind_; }
  const std::string& path() const { return path_; }
  /// The file has no bytes at all.
  bool empty() const { return empty_; }

  /// Every statement of the file to `sink`, in order; an APT file's reading
  /// stops early once the sink is done.
  /// @throw std::runtime_error when an APT file cannot be read to its end,
  /// or when its first bytes are not text (a NUL, or many control characters).
  /// `origins`, when given, hears which record wrote which lines (INC input only).
  PassResult Read(IStatementSink& sink, ILineOriginSink* origins = nullptr) const;

 private:
  PassResult ReadApt(AptLineJoiner& joiner, const IStatementSink& sink) const;
  PassResult ReadInc(AptLineJoiner& joiner, ILineOriginSink* origins) const;
  /// @throw std::runtime_error when `head`, the file's first bytes, is not text.
  void RequireText(std::string_view head) const;

  std::string path_;
  context::ConversionSettings settings_;
  bool empty_ = false;
  InputKind kind_;
};

}  // namespace quorlan::preview
