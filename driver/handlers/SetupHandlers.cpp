#include "driver/RecordDispatch.h"

void RegisterSetupHandlers(DispatchTable& table) { (void)table; }
