#include "app/InterruptCleanup.h"

#include "platform/Interrupt.h"

namespace quorlan::app {

void InstallInterruptCleanup() {
  platform::InstallInterruptCleanup("quorlan: abgebrochen (",
                                    "); die unfertige APT-Datei wurde entfernt, eine frühere bleibt unverändert\n");
}

}  // namespace quorlan::app
