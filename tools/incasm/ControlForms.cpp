#include "tools/incasm/Forms.h"

namespace incasm {

void RegisterControlForms(FormTable& table) { (void)table; }

}  // namespace incasm
