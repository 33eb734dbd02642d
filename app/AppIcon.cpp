#include "app/AppIcon.h"

// The icon lives in a static library's resources, which the linker would drop
// unless something refers to them. Q_INIT_RESOURCE declares the resource's
// function where it stands, so it is called outside the namespace.
static void InitIconResource() { Q_INIT_RESOURCE(quorlan); }

namespace quorlan::app {

QIcon AppIcon() {
  static const bool registered = (InitIconResource(), true);
  (void)registered;
  return QIcon(QStringLiteral(":/quorlan/quorlan.png"));
}

}  // namespace quorlan::app
