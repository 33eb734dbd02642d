#include "tools/incasm/Forms.h"

namespace incasm {

void RegisterCycleForms(FormTable& table) { (void)table; }

}  // namespace incasm
