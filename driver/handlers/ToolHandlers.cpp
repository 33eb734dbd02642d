#include "driver/RecordDispatch.h"

void RegisterToolHandlers(DispatchTable& table) { (void)table; }
