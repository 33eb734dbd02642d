// quorlan: converts one INC toolpath file into an APT-CL file, at once when
// both files are on the command line, else after the options dialog.

#include <iostream>
#include <string>
#include <vector>

#include "app/CQuorlanApp.h"
#include "app/InterruptCleanup.h"
#include "app/QtRememberedValues.h"
#include "platform/Process.h"

#ifdef QUORLAN_WITH_DIALOG
#include "app/QtFrontEnd.h"
#else
#include "app/TerminalFrontEnd.h"
#endif

int main(int argc, char** argv) {
  InstallInterruptCleanup();
  platform::UseBinaryStandardStreams();
  const std::vector<std::string> arguments = platform::Utf8Arguments(argc, argv);
  QtRememberedValues store;
#ifdef QUORLAN_WITH_DIALOG
  QtFrontEnd frontEnd(argc, argv);
#else
  TerminalFrontEnd frontEnd;
#endif
  CQuorlanApp app(store, frontEnd, std::cerr);
  return app.InitInstance(arguments);
}
