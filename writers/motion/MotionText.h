#pragma once
// Moves are the bulk of every output file, so their statements are composed
// in a buffer on the stack and handed to the stream in one piece: no text
// object and no allocation per move.

#include <cstddef>
#include <string>
#include <string_view>

#include "apt/AptStreamOut.h"
#include "context/GeometryTypes.h"

namespace motiontext {

class StatementText {
 public:
  StatementText() = default;
  StatementText(const StatementText&) = delete;
  StatementText& operator=(const StatementText&) = delete;

  StatementText& operator<<(std::string_view text);
  /// `value` in the trimmed fixed format with `precision` decimals.
  void Number(double value, int precision);
  void Comma();
  /// "x,y,z" at `precision`.
  void Triple(const Vector3f& v, int precision);
  /// Gives the statement to the stream and ends it there.
  void WriteTo(quorlan::AptStreamOut& out) const;

 private:
  static constexpr std::size_t kCapacity = 4096;
  char* Reserve(std::size_t n);
  std::string_view View() const;

  char text_[kCapacity];
  std::size_t size_ = 0;
  std::string overflow_;  // used only by statements too long for the buffer
  bool overflowed_ = false;
};

}  // namespace motiontext
