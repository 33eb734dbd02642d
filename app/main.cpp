// quorlan: converts one INC toolpath file into an APT-CL file, at once when
// both files are on the command line, else after the options dialog.

#include <iostream>
#include <string>
#include <vector>

#include "app/CQuorlanApp.h"
#include "app/InterruptCleanup.h"
#include "app/QtRememberedValues.h"

#ifdef QUORLAN_WITH_DIALOG
#include "app/QtFrontEnd.h"
#else
#include "app/TerminalFrontEnd.h"
#endif

int main(int argc, char** argv) {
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
}
