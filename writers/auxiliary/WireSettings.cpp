/*
 * Writes four SET/ statements in a fixed order, sending each before the next is built.
 */
#include "writers/auxiliary/WireSettings.h"

#include "apt/Statement.h"

namespace quorlan::writers {

void WriteWireSettings(apt::IAptStreamOut& out, int precision, const WireSettings& settings) {
  apt::Statement power(precision);
  power << "SET/POWER," << apt::TrimmedFloat{settings.power1} << ',' << apt::TrimmedFloat{settings.power2};
  out.Write(power);
  apt::Statement taper(precision);
  taper << "SET/TAPER," << apt::TrimmedFloat{settings.taper};
  out.Write(taper);
  apt::Statement spark(precision);
  spark << "SET/SPARK," << apt::TrimmedFloat{settings.spark};
  out.Write(spark);
  // The single-precision 0.1 lies just above the double 0.1 and so counts as on.
  const bool wireOn = static_cast<double>(settings.wireOn) > 0.1;
  // The float setting is reduced to 1 or 0 and sent as fixed text, so the precision affects only
  // the three statements before it.
  out.Write(wireOn ? "SET/WIRE,1" : "SET/WIRE,0");
}

}  // namespace quorlan::writers
