#include "driver/RecordDispatch.h"

namespace {

DispatchTable BuildTable() {
  DispatchTable table;
  RegisterMotionHandlers(table);
  RegisterToolHandlers(table);
  RegisterControlHandlers(table);
  RegisterCycleHandlers(table);
  RegisterSetupHandlers(table);
  RegisterTextHandlers(table);
  return table;
}

}  // namespace

const DispatchTable& RecordHandlers() {
  static const DispatchTable table = BuildTable();
  return table;
}
