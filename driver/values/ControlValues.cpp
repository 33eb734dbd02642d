#include "driver/values/ControlValues.h"

#include "context/NumberConversions.h"
#include "inc/SetupRecords.h"

namespace quorlan::driver {

WireSettingsRecord DecodeWireSettings(inc::Bytes payload) {
  using W = inc::WireSettingsLayout;
  return {{.power1 = W::power1(payload),
           .power2 = W::power2(payload),
           .taper = W::wireTaper(payload),
           .spark = W::spark(payload),
           .wireOn = W::wireOn(payload)},
          context::TruncatedToInt32(W::compensationValue(payload))};
}

std::int32_t DecodeWireFlood(inc::Bytes payload) { return inc::WireFloodLayout::floodLevel(payload); }

Delay DecodeDelay(inc::Bytes payload) {
  using D = inc::DelayLayout;
  return {D::delayValue(payload), D::delayUnit(payload)};
}

}  // namespace quorlan::driver
