#include "driver/RecordDispatch.h"

void RegisterMotionHandlers(DispatchTable& table) { (void)table; }
