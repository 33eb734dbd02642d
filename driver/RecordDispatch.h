#pragma once
// The dispatch table: one handler per record code. Each record family
// registers its handlers from its own file in driver/handlers/, and only for
// the types the record table puts in that family; the loop frames the
// payload according to the record table before calling the handler.

#include <array>
#include <cstdint>

#include "driver/Run.h"
#include "inc/Payload.h"
#include "inc/RecordTypes.h"

namespace quorlan::driver {

struct IncRecord {
  std::uint8_t type = 0;
  std::uint32_t lengthBytes = 0;  ///< from the length byte
  inc::Payload payload;           ///< framed by the loop; empty for payload-less and Variable records
};

using RecordHandler = void (*)(Run& run, const IncRecord& record);

class DispatchTable {
 public:
  void Set(std::uint8_t code, RecordHandler handler) { handlers_[code] = handler; }
  RecordHandler Get(std::uint8_t code) const { return handlers_[code]; }

 private:
  std::array<RecordHandler, 256> handlers_{};
};

/// Registers the handlers of one record family. A record type that the
/// record table puts in another family does not compile.
template <inc::RecordFamily Family>
class FamilyHandlers {
 public:
  explicit FamilyHandlers(DispatchTable& table) : table_(table) {}
  template <std::uint8_t Code>
  void Set(RecordHandler handler) {
    static_assert(inc::RecordType(Code).family == Family, "this record type belongs to another family");
    table_.Set(Code, handler);
  }

 private:
  DispatchTable& table_;
};

/// The table with every family's handlers, built once.
const DispatchTable& RecordHandlers();

/// Whether the loop hands records of `code` to a handler: every type of the
/// record table but those only the lookahead scans read. Each has one.
constexpr bool IsDispatched(std::uint8_t code) {
  const inc::PayloadCheck check = inc::RecordType(code).check;
  return check != inc::PayloadCheck::Unknown && check != inc::PayloadCheck::ScanOnly;
}

// One registration function per record family (driver/handlers/).
void RegisterMotionHandlers(DispatchTable& table);
void RegisterToolDefinitionHandlers(DispatchTable& table);
void RegisterToolChangeHandlers(DispatchTable& table);
void RegisterOperationHandlers(DispatchTable& table);
void RegisterControlHandlers(DispatchTable& table);
void RegisterCycleHandlers(DispatchTable& table);
void RegisterSetupHandlers(DispatchTable& table);
void RegisterTextHandlers(DispatchTable& table);

}  // namespace quorlan::driver
