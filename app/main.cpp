// quorlan: converts one INC toolpath file into an APT-CL file, at once when
// both files are on the command line, else after the options dialog.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/BatchRun.h"
#include "app/CQuorlanApp.h"
#include "app/InterruptCleanup.h"
#include "app/QtRememberedValues.h"
#include "app/WarningPrefix.h"

#ifdef QUORLAN_WITH_DIALOG
#include "app/QtFrontEnd.h"
#else
#include "app/TerminalFrontEnd.h"
#endif

int main(int argc, char** argv) {
  // The last chance: whatever escapes is said before the program ends, so
  // no failure ends it without a word.
  try {
    InstallInterruptCleanup();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    QtRememberedValues store;
#ifdef QUORLAN_WITH_DIALOG
    QtFrontEnd frontEnd(argc, argv);
#else
    TerminalFrontEnd frontEnd;
#endif
    CQuorlanApp app(store, frontEnd, std::cerr);
    return app.InitInstance(arguments);
  } catch (const std::exception& e) {
    std::cerr << kErrorPrefix << e.what() << std::endl;
  } catch (...) {
    std::cerr << kErrorPrefix << "unbekannter Fehler" << std::endl;
  }
  return kExitFailed;
}
