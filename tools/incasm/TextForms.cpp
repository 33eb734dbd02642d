#include "tools/incasm/Forms.h"

namespace incasm {

void RegisterTextForms(FormTable& table) { (void)table; }

}  // namespace incasm
