// The options dialogs' rules for reading a typed value, shared by the Qt and
// the Win32 dialog: what is taken, what is refused and with which words.

#include "app/DialogValidation.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/DialogFields.h"

namespace quorlan {

namespace {

// Checks both directions between a field's text and ConversionSettings: FieldText writes a setting
// as text, and ReadFieldText parses a text into the settings, answering nothing when it was taken
// or a refusal with a short text and a detail. The tests reach a field by its switch name through
// Row, which dereferences the answer of FindSwitch, so each name used here must be in the switch
// table.
const app::SwitchRow& Row(std::string_view name) { return *app::FindSwitch(name); }

TEST(DialogValidation, ShowsEachKindOfField) {
  context::ConversionSettings fields = app::DialogDefaults();
  fields.feedAngleLimit = 12.5;
  fields.rapidAngleLimit = 0.1;
  fields.precision = 7;
  fields.toolInfo = true;
  fields.inputPath = "C:\\Teile\\部品.INC";
  EXPECT_EQ(app::FieldText(Row("F"), fields), "12.5");
  // 0.1 has no exact binary form; printing it with 17 significant digits would show
  // 0.10000000000000001 in the field.
  EXPECT_EQ(app::FieldText(Row("R"), fields), "0.1");
  EXPECT_EQ(app::FieldText(Row("PRECISION"), fields), "7");
  EXPECT_EQ(app::FieldText(Row("WIDTH"), fields), "72");
  EXPECT_EQ(app::FieldText(Row("TOOLINFO"), fields), "1");
  EXPECT_EQ(app::FieldText(Row("W"), fields), "0");
  EXPECT_EQ(app::FieldText(Row("I"), fields), "C:\\Teile\\部品.INC");
}

TEST(DialogValidation, TakesWhatTheRulesAllow) {
  struct Case {
    const char* name;
    const char* text;
    double real;
    int integer;
  };
  // A case fills the column of its field's kind; the other holds 0 and is not compared. Blanks and
  // tabs around the number, a plus sign and an exponent are accepted, so "1e3" gives 1000. The 16,
  // 32 and 256 are limits that still count as inside their ranges.
  const Case cases[] = {{"F", "360", 360, 0},         {"F", " 12.5 ", 12.5, 0}, {"R", "+3", 3, 0},
                        {"R", "1e3", 1000, 0},        {"F", "-0.25", -0.25, 0}, {"PRECISION", "16", 0, 16},
                        {"VPRECISION", " 1\t", 0, 1}, {"WIDTH", "32", 0, 32},   {"WIDTH", "256", 0, 256}};
  for (const Case& c : cases) {
    context::ConversionSettings fields = app::DialogDefaults();
    EXPECT_EQ(app::ReadFieldText(Row(c.name), c.text, fields), std::nullopt) << c.name << " " << c.text;
    const app::SwitchRow& row = Row(c.name);
    // The row's kind decides which member pointer applies: real for an angle, integer for a
    // precision or the width.
    if (row.kind == app::ArgumentKind::Real) {
      // Exact comparison works because values such as 12.5 and -0.25 have an exact binary form.
      EXPECT_EQ(fields.*row.real.setting(), c.real) << c.text;
    } else {
      EXPECT_EQ(fields.*row.integer.setting(), c.integer) << c.text;
    }
  }
}

TEST(DialogValidation, RefusesWithTheFieldAndItsRange) {
  struct Case {
    const char* name;
    const char* text;
    const char* refusal;
    const char* detail;
  };
  const char* kWidthDetail = "Feld „Spalten Breite“ (-WIDTH): erlaubt sind ganze Zahlen von 32 bis 256.";
  // A whole-number field has two refusals: "-40" is not taken as a positive whole number, while
  // "31" is one but lies outside 32 to 256. 4294967296 is 2 to the power 32 and would become 0 if
  // cut to 32 bits, so it must be refused, not wrapped. A decimal comma is refused as well.
  const Case cases[] = {
      {"F", "", "Bitte geben Sie eine Zahl ein.",
       "Feld „Vorschub Winkelbegrenz.“ (-F): erlaubt ist jede Zahl, zum Beispiel 360 oder 12.5."},
      {"R", "12,5", "Bitte geben Sie eine Zahl ein.",
       "Feld „Eilgang Winkelbegrenz.“ (-R): erlaubt ist jede Zahl, zum Beispiel 360 oder 12.5."},
      {"WIDTH", "-40", "Bitte geben Sie eine positive ganze Zahl ein.", kWidthDetail},
      {"WIDTH", "4294967296", "Bitte geben Sie eine positive ganze Zahl ein.", kWidthDetail},
      {"WIDTH", "31", "Bitte geben Sie eine ganze Zahl zwischen 32 und 256 ein.", kWidthDetail},
      {"PRECISION", "17", "Bitte geben Sie eine ganze Zahl zwischen 1 und 16 ein.",
       "Feld „Dezimalpräzision“ (-DPrecision): erlaubt sind ganze Zahlen von 1 bis 16."},
  };
  for (const Case& c : cases) {
    context::ConversionSettings fields = app::DialogDefaults();
    const context::ConversionSettings before = fields;
    const std::optional<app::FieldRefusal> refusal = app::ReadFieldText(Row(c.name), c.text, fields);
    // Stops the test here when there is no refusal, since the next lines dereference it.
    ASSERT_TRUE(refusal.has_value()) << c.name << " " << c.text;
    EXPECT_EQ(refusal->text, c.refusal);
    EXPECT_EQ(refusal->detail, c.detail);
    // A refused text must not change the settings: after "31" the width is still the default 72.
    EXPECT_EQ(fields.columnWidth, before.columnWidth);
    EXPECT_EQ(fields.precision, before.precision);
  }
}

}  // namespace

}  // namespace quorlan
