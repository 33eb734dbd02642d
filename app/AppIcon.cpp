#include "app/AppIcon.h"

// The icon lives in a static library's resources, which the linker would drop
// unless something refers to them.
static void InitIconResource() { Q_INIT_RESOURCE(quorlan); }

QIcon AppIcon() {
  static const bool registered = (InitIconResource(), true);
  (void)registered;
  return QIcon(QStringLiteral(":/quorlan/quorlan.png"));
}
