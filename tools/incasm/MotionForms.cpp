#include "tools/incasm/Forms.h"

namespace incasm {

void RegisterMotionForms(FormTable& table) { (void)table; }

}  // namespace incasm
