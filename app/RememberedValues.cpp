/*
 * Copies the precisions and the width between the settings and a store; loading and saving must
 * use the same keys.
 */
#include "app/RememberedValues.h"

#include <cstdint>

namespace quorlan::app {

void LoadRememberedValues(IRememberedValues& store, context::ConversionSettings& settings) {
  settings.precision = store.Load("Precision").value_or(settings.precision);
  settings.vectorPrecision = store.Load("Vector Precision").value_or(settings.vectorPrecision);
  settings.columnWidth = store.Load("Width").value_or(settings.columnWidth);
  // Applies without a stored width as well: a current 20 becomes 120, while 32 stays.
  if (settings.columnWidth < 32) settings.columnWidth = 120;  // negative widths too
}

void SaveRememberedValues(IRememberedValues& store, const context::ConversionSettings& settings) {
  store.Save("Precision", settings.precision);
  store.Save("Vector Precision", settings.vectorPrecision);
  store.Save("Width", settings.columnWidth);
}

}  // namespace quorlan::app
