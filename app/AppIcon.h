#pragma once
// The program's icon.

#include <QIcon>

namespace quorlan::app {

/// Loaded from the resources (":/quorlan/quorlan.png").
QIcon AppIcon();

}  // namespace quorlan::app
