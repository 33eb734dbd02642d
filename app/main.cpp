// quorlan: converts one INC toolpath file into an APT-CL file, at once when
// both files are on the command line, else after the options dialog.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/BatchRun.h"
#include "app/CQuorlanApp.h"
#include "app/InterruptCleanup.h"
#include "app/UiTexts.h"
#include "platform/Process.h"

#ifdef QUORLAN_WITH_QT
#include "app/QtRememberedValues.h"
#else
#include "app/SystemRememberedValues.h"
#endif

#if defined(QUORLAN_WITH_DIALOG)
#include "app/QtFrontEnd.h"
#elif defined(QUORLAN_WITH_WIN32_DIALOG)
#include "app/win32/Win32FrontEnd.h"
#else
#include "app/TerminalFrontEnd.h"
#endif

namespace quorlan::app {
namespace {

#ifdef QUORLAN_WITH_QT
using RememberedValuesStore = QtRememberedValues;
#else
using RememberedValuesStore = SystemRememberedValues;
#endif

int RunProgram(int argc, char** argv) {
  const platform::StandardStreams standardStreams;
  // The last chance: whatever escapes is said before the program ends, so
  // no failure ends it without a word.
  try {
    InstallInterruptCleanup();
    const std::vector<std::string> arguments = platform::Utf8Arguments(argc, argv);
    RememberedValuesStore store;
#if defined(QUORLAN_WITH_DIALOG)
    QtFrontEnd frontEnd(argc, argv);
#elif defined(QUORLAN_WITH_WIN32_DIALOG)
    Win32FrontEnd frontEnd;
#else
    TerminalFrontEnd frontEnd;
#endif
    CQuorlanApp app(store, frontEnd, std::cerr);
    return app.InitInstance(arguments);
  } catch (const std::exception& e) {
    std::cerr << uitext::kErrorPrefix << e.what() << std::endl;
  } catch (...) {
    std::cerr << uitext::kErrorPrefix << uitext::kUnknownError << std::endl;
  }
  return kExitFailed;
}

}  // namespace
}  // namespace quorlan::app

int main(int argc, char** argv) { return quorlan::app::RunProgram(argc, argv); }
