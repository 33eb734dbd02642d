/*
 * Sets an environment variable Qt reads when the QApplication is constructed.
 */
#include "tests/gui/GuiTestSupport.h"

void UseOffscreenPlatformByDefault() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}
