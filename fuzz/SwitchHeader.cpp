#include "fuzz/SwitchHeader.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace quorlan::fuzz {
namespace {

constexpr std::size_t kFlagsOffset = 4;
constexpr std::size_t kPrecisionOffset = 8;
constexpr std::size_t kVectorPrecisionOffset = 13;
constexpr std::size_t kColumnWidthOffset = 18;
constexpr std::size_t kFeedAngleOffset = 23;
constexpr std::size_t kRapidAngleOffset = 32;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// Ordinary values and the edges: negative, zero, the largest places a double
// holds exactly (1074) and beyond.
constexpr std::int32_t kPrecisions[] = {-5, 0, 1, 2, 4, 6, 10, 16, 17, 40, 1100};
// Widths below 2 are taken as 2 by the output; the extremes of int32 too.
constexpr std::int32_t kWidths[] = {-1, 0, 1, 2, 3, 32, 50, 72, 120, 256, 100000, kIntMin, kIntMax};
// Limits of 180 or more never subdivide; 0 and negative limits write every
// move whole; 0.01 gives up to 18000 steps per move.
constexpr double kAngleLimits[] = {360, 180, 90, 30, 10, 1, 0.01, 0, -10, kNaN, kInfinity, -kInfinity};

// A precision of some billions of places would write gigabytes per number,
// and a limit of a billionth of a degree billions of steps per move: both are
// correct runs without end, not faults, so the raw values stop short of them.
constexpr std::int32_t kPrecisionBound = 2000;
constexpr double kSmallestPositiveLimit = 0.01;

/// The header byte at `offset`; 0 beyond a short file's end.
std::uint8_t ByteAt(inc::Bytes file, std::size_t offset) { return offset < file.size() ? file[offset] : 0; }

template <typename T>
T RawAt(inc::Bytes file, std::size_t offset) {
  std::uint8_t raw[sizeof(T)];
  for (std::size_t i = 0; i < sizeof(T); ++i) raw[i] = ByteAt(file, offset + i);
  return inc::ReadLE<T>(raw, 0);
}

template <typename T, std::size_t N>
T Select(inc::Bytes file, std::size_t offset, T starting, const T (&table)[N], T (*clamp)(T)) {
  const std::uint8_t selector = ByteAt(file, offset);
  if (selector == 0) return starting;
  if (selector == kRawSelector) return clamp(RawAt<T>(file, offset + 1));
  return table[(selector - 1u) % N];
}

std::int32_t ClampPrecision(std::int32_t value) { return std::clamp(value, -kPrecisionBound, kPrecisionBound); }
std::int32_t KeepWidth(std::int32_t value) { return value; }
double ClampLimit(double value) { return value > 0 && value < kSmallestPositiveLimit ? kSmallestPositiveLimit : value; }

bool SameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

/// Stores `value` as the table entry that equals it, else as a raw value.
template <typename T, std::size_t N>
void Store(std::span<std::uint8_t> header, std::size_t offset, T value, T starting, const T (&table)[N],
           T (*clamp)(T)) {
  value = clamp(value);
  if (SameValue(value, starting)) {
    header[offset] = 0;
    return;
  }
  const auto found = std::find_if(std::begin(table), std::end(table), [&](T entry) { return SameValue(entry, value); });
  if (found != std::end(table)) {
    header[offset] = static_cast<std::uint8_t>(1 + (found - std::begin(table)));
    return;
  }
  header[offset] = kRawSelector;
  inc::PutLE(header, offset + 1, value);
}

}  // namespace

context::ConversionSettings StartingSettings() { return {}; }

context::ConversionSettings DecodeSwitches(inc::Bytes file) {
  context::ConversionSettings settings;
  const std::uint32_t flags = RawAt<std::uint32_t>(file, kFlagsOffset);
  for (std::size_t bit = 0; bit < std::size(kSwitchFields); ++bit)
    settings.*kSwitchFields[bit] = ((flags >> bit) & 1u) != 0;
  settings.precision = Select(file, kPrecisionOffset, settings.precision, kPrecisions, ClampPrecision);
  settings.vectorPrecision =
      Select(file, kVectorPrecisionOffset, settings.vectorPrecision, kPrecisions, ClampPrecision);
  settings.columnWidth = Select(file, kColumnWidthOffset, settings.columnWidth, kWidths, KeepWidth);
  settings.feedAngleLimit = Select(file, kFeedAngleOffset, settings.feedAngleLimit, kAngleLimits, ClampLimit);
  settings.rapidAngleLimit = Select(file, kRapidAngleOffset, settings.rapidAngleLimit, kAngleLimits, ClampLimit);
  return settings;
}

void EncodeSwitches(const context::ConversionSettings& settings, std::span<std::uint8_t> header) {
  const context::ConversionSettings starting;
  std::uint32_t flags = 0;
  for (std::size_t bit = 0; bit < std::size(kSwitchFields); ++bit)
    if (settings.*kSwitchFields[bit]) flags |= 1u << bit;
  std::fill(header.begin() + kSwitchBytesBegin, header.begin() + kSwitchBytesEnd, std::uint8_t{0});
  inc::PutLE(header, kFlagsOffset, flags);
  Store(header, kPrecisionOffset, settings.precision, starting.precision, kPrecisions, ClampPrecision);
  Store(header, kVectorPrecisionOffset, settings.vectorPrecision, starting.vectorPrecision, kPrecisions,
        ClampPrecision);
  Store(header, kColumnWidthOffset, settings.columnWidth, starting.columnWidth, kWidths, KeepWidth);
  Store(header, kFeedAngleOffset, settings.feedAngleLimit, starting.feedAngleLimit, kAngleLimits, ClampLimit);
  Store(header, kRapidAngleOffset, settings.rapidAngleLimit, starting.rapidAngleLimit, kAngleLimits, ClampLimit);
}

}  // namespace quorlan::fuzz
