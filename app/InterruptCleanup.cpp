/*
 * Hands the platform layer the German message in two parts, split inside the parentheses.
 */
#include "app/InterruptCleanup.h"

#include "platform/Interrupt.h"

void InstallInterruptCleanup() {
  platform::InstallInterruptCleanup("quorlan: abgebrochen (",
                                    "); die unfertige APT-Datei wurde entfernt, eine frühere bleibt unverändert\n");
}
