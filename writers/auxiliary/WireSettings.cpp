#include "writers/auxiliary/WireSettings.h"

#include "apt/Statement.h"
#include "inc/SetupRecords.h"

void WriteWireSettings(quorlan::IAptStreamOut& out, int precision, inc::Bytes payload) {
  using Wire = inc::WireSettingsLayout;
  quorlan::Statement power(precision);
  power << "SET/POWER," << quorlan::TrimmedFloat{Wire::power1(payload)} << ','
        << quorlan::TrimmedFloat{Wire::power2(payload)};
  out.Write(power);
  quorlan::Statement taper(precision);
  taper << "SET/TAPER," << quorlan::TrimmedFloat{Wire::wireTaper(payload)};
  out.Write(taper);
  quorlan::Statement spark(precision);
  spark << "SET/SPARK," << quorlan::TrimmedFloat{Wire::spark(payload)};
  out.Write(spark);
  // The single-precision 0.1 lies just above the double 0.1 and so counts as on.
  const bool wireOn = static_cast<double>(Wire::wireOn(payload)) > 0.1;
  out.Write(wireOn ? "SET/WIRE,1" : "SET/WIRE,0");
}
