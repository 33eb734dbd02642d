#pragma once
// The program text shown beside the picture. A file within the budget is kept
// whole. A larger one is abridged: the statements that begin a display move
// and, while a quarter of the budget lasts, the statements that are not moves
// (tools, feeds, cycles, systems), each with the comment lines before it, in
// blocks of consecutive lines. Whatever happens, the text stays within its
// budget of bytes and blocks; the page says from which line on it is missing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace preview {

struct TextBlock {
  std::uint64_t firstLine = 0;
  std::uint32_t lines = 0;
};

struct TextLimits {
  std::size_t bytes = 8u << 20;
  std::size_t blocks = 200'000;
  std::size_t lineBytes = 400;  ///< abridged text: longer lines are cut
};

class ProgramText {
 public:
  ProgramText(bool whole, TextLimits limits) : whole_(whole), limits_(limits) {}

  /// Every physical line, in order.
  void Line(std::string_view text, std::uint64_t line);
  /// A statement has ended with the lines since the last one; `keep` when it
  /// begins a display move, `isMove` when it is a move at all.
  void StatementEnd(bool keep, bool isMove);

  bool whole() const { return whole_; }
  /// Lines joined by '\n' (each ends in one), block after block.
  const std::string& text() const { return text_; }
  const std::vector<TextBlock>& blocks() const { return blocks_; }
  /// The first line the budget left out, or 0.
  std::uint64_t cutFrom() const { return cutFrom_; }
  std::uint64_t lines() const { return lines_; }

 private:
  void Store(std::string_view text, std::uint64_t line);
  bool Full(std::size_t more) const;

  bool whole_;
  TextLimits limits_;
  std::string text_;
  std::vector<TextBlock> blocks_;
  std::uint64_t cutFrom_ = 0;
  std::uint64_t lines_ = 0;
  std::size_t otherBytes_ = 0;  // abridged: bytes kept for statements that are not moves
  std::string pending_;         // abridged: the lines since the last statement
  std::uint64_t pendingFirst_ = 0;
  std::uint32_t pendingLines_ = 0;
};

}  // namespace preview
