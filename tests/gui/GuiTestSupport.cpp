/*
 * Sets the Qt platform default, which must happen before QApplication is constructed.
 */
#include "tests/gui/GuiTestSupport.h"

namespace quorlan {

void UseOffscreenPlatformByDefault() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace quorlan
