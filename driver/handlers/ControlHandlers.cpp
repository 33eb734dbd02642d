#include "driver/RecordDispatch.h"

void RegisterControlHandlers(DispatchTable& table) { (void)table; }
