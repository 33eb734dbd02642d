#include "driver/RecordDispatch.h"

void RegisterTextHandlers(DispatchTable& table) { (void)table; }
