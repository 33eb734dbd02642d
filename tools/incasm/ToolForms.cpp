#include "tools/incasm/Forms.h"

namespace incasm {

void RegisterToolForms(FormTable& table) { (void)table; }

}  // namespace incasm
