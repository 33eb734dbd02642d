/*
 * Writes the wire generator settings as four separate statements, in the order power, taper,
 * spark, wire. The first three print their values at the given precision, while the last reduces
 * its value to a 1 or 0 switch.
 */
#include "writers/auxiliary/WireSettings.h"

#include "apt/Statement.h"

void WriteWireSettings(quorlan::IAptStreamOut& out, int precision, const WireSettings& settings) {
  quorlan::Statement power(precision);
  power << "SET/POWER," << quorlan::TrimmedFloat{settings.power1} << ',' << quorlan::TrimmedFloat{settings.power2};
  out.Write(power);
  quorlan::Statement taper(precision);
  taper << "SET/TAPER," << quorlan::TrimmedFloat{settings.taper};
  out.Write(taper);
  quorlan::Statement spark(precision);
  spark << "SET/SPARK," << quorlan::TrimmedFloat{settings.spark};
  out.Write(spark);
  // The single-precision 0.1 lies just above the double 0.1 and so counts as on.
  const bool wireOn = static_cast<double>(settings.wireOn) > 0.1;
  out.Write(wireOn ? "SET/WIRE,1" : "SET/WIRE,0");
}
