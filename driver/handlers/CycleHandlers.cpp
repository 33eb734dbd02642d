#include "driver/RecordDispatch.h"

void RegisterCycleHandlers(DispatchTable& table) { (void)table; }
