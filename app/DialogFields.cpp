#include "app/DialogFields.h"

namespace {

// The settings' switches and the dialog's check values, side by side.
template <typename Visit>
void ForEachSwitch(Visit visit, auto& fields, auto& settings) {
  visit(fields.worldCoordinates, settings.worldCoordinates);
  visit(fields.reverseLcs, settings.reverseLcs);
  visit(fields.toolAxisVectors, settings.toolAxisVectors);
  visit(fields.operationInfo, settings.operationInfo);
  visit(fields.nextToolSelect, settings.nextToolSelect);
  visit(fields.rowStartEnd, settings.rowStartEnd);
  visit(fields.toolInfo, settings.toolInfo);
  visit(fields.toolNumberFormat, settings.toolNumberFormat);
  visit(fields.quadrantMotion, settings.quadrantMotion);
  visit(fields.warnOverwrite, settings.warnOverwrite);
  visit(fields.feedAfterRapid, settings.feedAfterRapid);
  visit(fields.rapidFormat, settings.rapidFormat);
  visit(fields.cviewInfo, settings.cviewInfo);
  visit(fields.eventData, settings.eventData);
  visit(fields.debugData, settings.debugData);
  visit(fields.turningCycleData, settings.turningCycleData);
  visit(fields.stockDefinition, settings.stockDefinition);
}

}  // namespace

DialogFields DialogFields::FromSettings(const ConversionSettings& settings) {
  DialogFields fields;
  fields.inputPath = settings.inputPath;
  fields.outputPath = settings.outputPath;
  fields.feedAngleLimit = settings.feedAngleLimit;
  fields.rapidAngleLimit = settings.rapidAngleLimit;
  ForEachSwitch([](int& field, const bool& flag) { field = flag ? 1 : 0; }, fields, settings);
  fields.precision = static_cast<std::uint32_t>(settings.precision);
  fields.vectorPrecision = static_cast<std::uint32_t>(settings.vectorPrecision);
  fields.columnWidth = static_cast<std::uint32_t>(settings.columnWidth);
  return fields;
}

void DialogFields::ApplyTo(ConversionSettings& settings) const {
  settings.inputPath = inputPath;
  settings.outputPath = outputPath;
  settings.feedAngleLimit = feedAngleLimit;
  settings.rapidAngleLimit = rapidAngleLimit;
  settings.precision = static_cast<std::int32_t>(precision);
  settings.vectorPrecision = static_cast<std::int32_t>(vectorPrecision);
  settings.columnWidth = static_cast<std::int32_t>(columnWidth);
  ForEachSwitch([](const int& field, bool& flag) { flag = field == 1; }, *this, settings);
  if (reverseLcs == 1) settings.worldCoordinates = true;
}
