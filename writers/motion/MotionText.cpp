#include "writers/motion/MotionText.h"

#include <charconv>
#include <cmath>

#include "apt/NumberFormat.h"

namespace motiontext {
namespace {

// Up to this many decimals the text fits the stack buffer; beyond it, and for
// values that are not finite, the general formatter is used.
constexpr int kFastDecimalsMax = 40;
constexpr int kIntegerDigitsMax = 311;

}  // namespace

void AppendNumber(quorlan::AptStreamOut& out, double value, int precision) {
  if (precision < 1 || precision > kFastDecimalsMax || !std::isfinite(value)) {
    out.Append(quorlan::FormatTrimmed(value, precision));
    return;
  }
  char buffer[kIntegerDigitsMax + kFastDecimalsMax + 2];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision).ptr;
  while (end > buffer && end[-1] == '0') --end;
  if (end > buffer && end[-1] == '.') --end;
  out.Append(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

void AppendTriple(quorlan::AptStreamOut& out, const Vector3f& v, int precision) {
  AppendNumber(out, v.x, precision);
  out.Append(",");
  AppendNumber(out, v.y, precision);
  out.Append(",");
  AppendNumber(out, v.z, precision);
}

}  // namespace motiontext
