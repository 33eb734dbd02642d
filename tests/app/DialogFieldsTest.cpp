// The options dialog's values and the settings, both ways, as the switch
// table places them in the dialog.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DialogFields.h"
#include "app/SwitchTable.h"

namespace quorlan {

namespace {

// Checks how ApplyDialogFields carries the dialog's values into ConversionSettings, which values
// DialogDefaults starts with and how ProposedAptPath derives an output name. The box test names no
// switch itself: DialogFlags picks the rows of app::Switches() that are flags shown in the dialog,
// and the member pointers in each row reach the matching setting. The pointers refer to the
// elements of that table, so it must outlive them.
std::vector<const app::SwitchRow*> DialogFlags() {
  std::vector<const app::SwitchRow*> rows;
  for (const app::SwitchRow& row : app::Switches())
    if (row.dialog.Shown() && row.kind == app::ArgumentKind::Flag) rows.push_back(&row);
  return rows;
}

}  // namespace

TEST(DialogFields, CarryEverySettingThere) {
  context::ConversionSettings fields = app::DialogDefaults();
  fields.inputPath = "/parts/a.inc";
  fields.outputPath = "/parts/a.apt";
  fields.feedAngleLimit = 12.5;
  fields.rapidAngleLimit = -3;
  fields.precision = 4;
  fields.vectorPrecision = 8;
  fields.columnWidth = 72;
  fields.toolAxisVectors = fields.cviewInfo = fields.stockDefinition = true;

  context::ConversionSettings back;
  back.toolInfo = true;  // the dialog's clear box wins
  app::ApplyDialogFields(fields, back);
  EXPECT_EQ(back.inputPath, "/parts/a.inc");
  EXPECT_EQ(back.outputPath, "/parts/a.apt");
  EXPECT_EQ(back.feedAngleLimit, 12.5);
  EXPECT_EQ(back.rapidAngleLimit, -3);
  EXPECT_EQ(back.precision, 4);
  EXPECT_EQ(back.vectorPrecision, 8);
  EXPECT_EQ(back.columnWidth, 72);
  EXPECT_TRUE(back.toolAxisVectors && back.cviewInfo && back.stockDefinition);
  // toolInfo was true before the call, so a copy that only turned flags on and never off would
  // fail here.
  EXPECT_FALSE(back.worldCoordinates || back.toolInfo || back.reverseLcs || back.debugData);
}

TEST(DialogFields, TheDialogStartsWithWidth72AndTheOtherDefaults) {
  const context::ConversionSettings fields = app::DialogDefaults();
  EXPECT_EQ(fields.columnWidth, 72);
  EXPECT_EQ(fields.precision, 6);
  EXPECT_EQ(fields.vectorPrecision, 10);
  EXPECT_EQ(fields.feedAngleLimit, 360.0);
  EXPECT_TRUE(fields.inputPath.empty());
}

TEST(DialogFields, EachBoxSetsItsOwnSwitch) {
  const std::vector<const app::SwitchRow*> boxes = DialogFlags();
  // Adding or removing a flag in the dialog means changing this count. It also keeps the loop from
  // passing with an empty list.
  ASSERT_EQ(boxes.size(), 17u);
  for (const app::SwitchRow* box : boxes) {
    context::ConversionSettings fields = app::DialogDefaults();
    // The call binds tighter than .*, so setting() first yields the member pointer, which is then
    // applied to fields.
    fields.*box->flag.setting() = true;
    context::ConversionSettings settings;
    app::ApplyDialogFields(fields, settings);
    int on = 0;
    for (const app::SwitchRow* other : boxes) on += settings.*other->flag.setting() ? 1 : 0;
    EXPECT_TRUE(settings.*box->flag.setting()) << box->name;
    // A row with alsoFlag turns on a second setting, as reverseLcs does with worldCoordinates in
    // the next test, hence 2; any other box may turn on only its own.
    EXPECT_EQ(on, box->alsoFlag.IsSet() ? 2 : 1) << box->name;
  }
}

TEST(DialogFields, ReverseLcsTurnsOnWorldCoordinates) {
  context::ConversionSettings fields = app::DialogDefaults();
  fields.reverseLcs = true;
  context::ConversionSettings settings;
  app::ApplyDialogFields(fields, settings);
  EXPECT_TRUE(settings.reverseLcs);
  EXPECT_TRUE(settings.worldCoordinates);
}

TEST(DialogFields, WhatTheDialogDoesNotShowIsLeftAlone) {
  context::ConversionSettings fields = app::DialogDefaults();
  fields.showDialog = true;
  context::ConversionSettings settings;
  // Differs from the dialog's 72, so the last check proves that a shown field is overwritten while
  // showDialog keeps its value.
  settings.columnWidth = 120;
  app::ApplyDialogFields(fields, settings);
  EXPECT_FALSE(settings.showDialog) << "-D has no box";
  EXPECT_EQ(settings.columnWidth, 72);
}

TEST(DialogFields, TheProposedAptFileIsTheIncFilesNameWithApt) {
  struct Case {
    const char* inc;
    const char* apt;
  };
  // Only the last extension is replaced ("a.b.inc" gives "a.b.apt"), and a name without one gets
  // it added. An empty path, or one that ends in a separator, has no file name and gives an empty
  // proposal.
  const Case cases[] = {
      {"part.inc", "part.apt"},
      {"Teil 1.INC", "Teil 1.apt"},
      {"部品.inc", "部品.apt"},
      {"a.b.inc", "a.b.apt"},
      {"noext", "noext.apt"},
      {"", ""},
#ifdef _WIN32
      {"C:\\Teile\\Fräsbahn ü.Inc", "C:\\Teile\\Fräsbahn ü.apt"},
      {"C:/Teile/a.inc", "C:/Teile/a.apt"},
      {"C:\\Teile\\", ""},
#else
      {"/parts/sub.dir/a.inc", "/parts/sub.dir/a.apt"},
      {"/parts/", ""},
#endif
  };
  for (const Case& c : cases) EXPECT_EQ(app::ProposedAptPath(c.inc), c.apt) << c.inc;
}

}  // namespace quorlan
