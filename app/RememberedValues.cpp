#include "app/RememberedValues.h"

#include <cstdint>

void ReadRememberedValues(IRememberedValues& store, ConversionSettings& settings) {
  settings.precision = store.Read("Precision").value_or(settings.precision);
  settings.vectorPrecision = store.Read("Vector Precision").value_or(settings.vectorPrecision);
  settings.columnWidth = store.Read("Width").value_or(settings.columnWidth);
  if (settings.columnWidth < 32) settings.columnWidth = 120;  // negative widths too
}

void WriteRememberedValues(IRememberedValues& store, const ConversionSettings& settings) {
  store.Write("Precision", settings.precision);
  store.Write("Vector Precision", settings.vectorPrecision);
  store.Write("Width", settings.columnWidth);
}
