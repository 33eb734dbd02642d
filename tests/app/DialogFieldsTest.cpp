// The options dialog's values and the settings, both ways.

#include <gtest/gtest.h>

#include "app/DialogFields.h"

TEST(DialogFields, CarryEverySettingThere) {
  ConversionSettings settings;
  settings.inputPath = "/parts/a.inc";
  settings.outputPath = "/parts/a.apt";
  settings.feedAngleLimit = 12.5;
  settings.rapidAngleLimit = -3;
  settings.precision = 4;
  settings.vectorPrecision = 8;
  settings.columnWidth = 72;
  settings.toolAxisVectors = settings.cviewInfo = settings.stockDefinition = true;
  const DialogFields f = DialogFields::FromSettings(settings);
  EXPECT_EQ(f.inputPath, "/parts/a.inc");
  EXPECT_EQ(f.outputPath, "/parts/a.apt");
  EXPECT_EQ(f.feedAngleLimit, 12.5);
  EXPECT_EQ(f.rapidAngleLimit, -3);
  EXPECT_EQ(f.precision, 4u);
  EXPECT_EQ(f.vectorPrecision, 8u);
  EXPECT_EQ(f.columnWidth, 72u);
  EXPECT_EQ(f.toolAxisVectors, 1);
  EXPECT_EQ(f.cviewInfo, 1);
  EXPECT_EQ(f.stockDefinition, 1);
  EXPECT_EQ(f.worldCoordinates + f.reverseLcs + f.operationInfo + f.toolInfo + f.debugData, 0);

  ConversionSettings back;
  f.ApplyTo(back);
  EXPECT_EQ(back.inputPath, settings.inputPath);
  EXPECT_EQ(back.feedAngleLimit, 12.5);
  EXPECT_EQ(back.columnWidth, 72);
  EXPECT_TRUE(back.toolAxisVectors && back.cviewInfo && back.stockDefinition);
  EXPECT_FALSE(back.worldCoordinates || back.toolInfo);
}

TEST(DialogFields, EachBoxSetsItsOwnSwitch) {
  struct Case {
    int DialogFields::*field;
    bool ConversionSettings::*flag;
  };
  const Case cases[] = {
      {&DialogFields::worldCoordinates, &ConversionSettings::worldCoordinates},
      {&DialogFields::toolAxisVectors, &ConversionSettings::toolAxisVectors},
      {&DialogFields::operationInfo, &ConversionSettings::operationInfo},
      {&DialogFields::nextToolSelect, &ConversionSettings::nextToolSelect},
      {&DialogFields::rowStartEnd, &ConversionSettings::rowStartEnd},
      {&DialogFields::toolInfo, &ConversionSettings::toolInfo},
      {&DialogFields::toolNumberFormat, &ConversionSettings::toolNumberFormat},
      {&DialogFields::quadrantMotion, &ConversionSettings::quadrantMotion},
      {&DialogFields::warnOverwrite, &ConversionSettings::warnOverwrite},
      {&DialogFields::feedAfterRapid, &ConversionSettings::feedAfterRapid},
      {&DialogFields::rapidFormat, &ConversionSettings::rapidFormat},
      {&DialogFields::cviewInfo, &ConversionSettings::cviewInfo},
      {&DialogFields::eventData, &ConversionSettings::eventData},
      {&DialogFields::debugData, &ConversionSettings::debugData},
      {&DialogFields::turningCycleData, &ConversionSettings::turningCycleData},
      {&DialogFields::stockDefinition, &ConversionSettings::stockDefinition},
  };
  for (const Case& c : cases) {
    DialogFields fields;
    fields.*c.field = 1;
    ConversionSettings settings;
    fields.ApplyTo(settings);
    int on = 0;
    for (const Case& other : cases) on += settings.*other.flag ? 1 : 0;
    EXPECT_TRUE(settings.*c.flag);
    EXPECT_EQ(on, 1);
  }
}

TEST(DialogFields, ReverseLcsTurnsOnWorldCoordinates) {
  DialogFields fields;
  fields.reverseLcs = 1;
  ConversionSettings settings;
  fields.ApplyTo(settings);
  EXPECT_TRUE(settings.reverseLcs);
  EXPECT_TRUE(settings.worldCoordinates);
}

TEST(DialogFields, OnlyTheValueOneCountsAsChecked) {
  DialogFields fields;
  fields.toolInfo = 2;
  ConversionSettings settings;
  settings.toolInfo = true;
  fields.ApplyTo(settings);
  EXPECT_FALSE(settings.toolInfo);
}
