#include "tools/incasm/Forms.h"

namespace incasm {

void RegisterSetupForms(FormTable& table) { (void)table; }

}  // namespace incasm
