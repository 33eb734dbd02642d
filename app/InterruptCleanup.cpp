/*
 * Hands the two interruption texts to the platform layer, which installs the handlers.
 */
#include "app/InterruptCleanup.h"

#include "app/UiTexts.h"
#include "platform/Interrupt.h"

namespace quorlan::app {

void InstallInterruptCleanup() {
  platform::InstallInterruptCleanup(uitext::kInterruptedBefore, uitext::kInterruptedAfter);
}

}  // namespace quorlan::app
