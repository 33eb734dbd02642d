#include "writers/auxiliary/WireSettings.h"

#include <cmath>
#include <limits>

#include "apt/Statement.h"

void WriteWireSettings(ConversionContext& context, inc::Bytes payload) {
  const int precision = context.settings.precision;
  quorlan::AptStreamOut& out = context.out;
  {
    quorlan::Statement s(precision);
    s << "SET/POWER," << quorlan::TrimmedFloat{inc::F32(payload, 0)} << ','
      << quorlan::TrimmedFloat{inc::F32(payload, 4)};
    out.Write(s.str());
  }
  {
    quorlan::Statement s(precision);
    s << "SET/TAPER," << quorlan::TrimmedFloat{inc::F32(payload, 8)};
    out.Write(s.str());
  }
  {
    quorlan::Statement s(precision);
    s << "SET/SPARK," << quorlan::TrimmedFloat{inc::F32(payload, 12)};
    out.Write(s.str());
  }
  // The single-precision 0.1 lies just above the double 0.1 and so counts as on.
  const bool wireOn = static_cast<double>(inc::F32(payload, 16)) > 0.1;
  out.Write(wireOn ? "SET/WIRE,1" : "SET/WIRE,0");
}

std::int32_t WireCompensationRegister(inc::Bytes payload) {
  const double value = std::trunc(static_cast<double>(inc::F32(payload, 20)));
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  if (!(value >= kLow && value <= kHigh)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}
