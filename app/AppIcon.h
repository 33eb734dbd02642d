#pragma once
// The program's icon.

#include <QIcon>

/// Loaded from the resources (":/quorlan/quorlan.png").
QIcon AppIcon();
