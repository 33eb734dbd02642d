/*
 * Collects the handlers of the eight record families into one table indexed by record code.
 */
#include "driver/RecordDispatch.h"

namespace quorlan::driver {

namespace {

DispatchTable BuildTable() {
  DispatchTable table;
  RegisterMotionHandlers(table);
  RegisterToolDefinitionHandlers(table);
  RegisterToolChangeHandlers(table);
  RegisterOperationHandlers(table);
  RegisterControlHandlers(table);
  RegisterCycleHandlers(table);
  RegisterSetupHandlers(table);
  RegisterTextHandlers(table);
  return table;
}

}  // namespace

const DispatchTable& RecordHandlers() {
  // Built on the first call and shared afterwards; codes no family registers stay null.
  static const DispatchTable table = BuildTable();
  return table;
}

}  // namespace quorlan::driver
