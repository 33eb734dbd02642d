// The command line and the remembered values: switches, value switches with
// their fixed order of pending marks, and the width rule of the remembered
// values.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RememberedValues.h"
#include "tests/support/MemoryStore.h"

namespace quorlan {

namespace {

// Everything one parse leaves behind, gathered by value so that a test can look at it after the
// parser object is gone.
struct Parsed {
  context::ConversionSettings settings;
  app::StartupOptions startup;
  std::vector<std::string> documentNames;
  std::vector<std::string> warnings;
};

// The parser writes the settings and start-up options straight into the result through the objects
// given to its constructor. Document names and warnings are held by the parser itself, so they are
// copied out after parsing and before it is destroyed.
Parsed Parse(const std::vector<std::string>& arguments) {
  Parsed parsed;
  app::CQuorlanCommandLineInfo info(parsed.settings, parsed.startup);
  info.ParseCommandLine(arguments);
  parsed.documentNames = info.documentNames();
  parsed.warnings = info.warnings();
  return parsed;
}

// Compares field by field and exactly, also for the angle limits. The tests that expect unchanged
// settings rely on it, so a field added to the settings has to be added here or a change to it
// goes unnoticed.
bool SameSettings(const context::ConversionSettings& a, const context::ConversionSettings& b) {
  return a.feedAngleLimit == b.feedAngleLimit && a.inputPath == b.inputPath && a.outputPath == b.outputPath &&
         a.rapidAngleLimit == b.rapidAngleLimit && a.precision == b.precision &&
         a.vectorPrecision == b.vectorPrecision && a.columnWidth == b.columnWidth &&
         a.worldCoordinates == b.worldCoordinates && a.reverseLcs == b.reverseLcs &&
         a.toolAxisVectors == b.toolAxisVectors && a.quadrantMotion == b.quadrantMotion &&
         a.rowStartEnd == b.rowStartEnd && a.rapidFormat == b.rapidFormat && a.warnOverwrite == b.warnOverwrite &&
         a.feedAfterRapid == b.feedAfterRapid && a.nextToolSelect == b.nextToolSelect && a.showDialog == b.showDialog &&
         a.operationInfo == b.operationInfo && a.toolInfo == b.toolInfo && a.cviewInfo == b.cviewInfo &&
         a.eventData == b.eventData && a.debugData == b.debugData && a.turningCycleData == b.turningCycleData &&
         a.toolNumberFormat == b.toolNumberFormat && a.stockDefinition == b.stockDefinition;
}

// Each flag is parsed in four spellings, and after each parse all the fields in the table are
// checked, not just its own. A switch wired to a wrong or a second field of the table therefore
// fails as well.
TEST(CommandLine, EveryFlagSwitchTurnsOnItsOwnFieldInAnyCaseWithMinusOrSlash) {
  using Field = bool context::ConversionSettings::*;
  const std::map<std::string, Field> flags = {{"W", &context::ConversionSettings::worldCoordinates},
                                              {"5", &context::ConversionSettings::toolAxisVectors},
                                              {"X", &context::ConversionSettings::quadrantMotion},
                                              {"B", &context::ConversionSettings::rowStartEnd},
                                              {"N", &context::ConversionSettings::rapidFormat},
                                              {"C", &context::ConversionSettings::warnOverwrite},
                                              {"FAR", &context::ConversionSettings::feedAfterRapid},
                                              {"P", &context::ConversionSettings::nextToolSelect},
                                              {"D", &context::ConversionSettings::showDialog},
                                              {"OP", &context::ConversionSettings::operationInfo},
                                              {"TOOLINFO", &context::ConversionSettings::toolInfo},
                                              {"CVIEW", &context::ConversionSettings::cviewInfo},
                                              {"EVENT", &context::ConversionSettings::eventData},
                                              {"DEBUG", &context::ConversionSettings::debugData},
                                              {"TC", &context::ConversionSettings::turningCycleData},
                                              {"TOOLNO", &context::ConversionSettings::toolNumberFormat},
                                              {"STOCKDEF", &context::ConversionSettings::stockDefinition}};
  for (const auto& [name, field] : flags) {
    std::string lower = name;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, and char may be signed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& argument : {"-" + name, "/" + name, "-" + lower, "/" + lower}) {
      const Parsed parsed = Parse({argument, argument});  // twice is simply on
      for (const auto& [otherName, otherField] : flags)
        EXPECT_EQ(parsed.settings.*otherField, otherName == name || (name == "M" && otherName == "W"))
            << argument << " and " << otherName;
    }
  }
  // -M is tested apart from the table because it turns on two fields, while -W turns on only the
  // first of them.
  const Parsed m = Parse({"-m"});
  EXPECT_TRUE(m.settings.worldCoordinates);
  EXPECT_TRUE(m.settings.reverseLcs);
  const Parsed w = Parse({"-W"});
  EXPECT_FALSE(w.settings.reverseLcs);
}

TEST(CommandLine, ValueSwitchesTakeTheNextPlainArgumentsInTheirFixedOrder) {
  // -F's mark is tested before -R's, whatever their order on the line.
  const Parsed parsed = Parse({"-R", "-F", "10", "20"});
  EXPECT_EQ(parsed.settings.feedAngleLimit, 10.0);
  EXPECT_EQ(parsed.settings.rapidAngleLimit, 20.0);

  // With a single value for two waiting switches, -F takes it and -R keeps its default of 360.
  const Parsed pending = Parse({"-F", "-R", "10"});
  EXPECT_EQ(pending.settings.feedAngleLimit, 10.0);
  EXPECT_EQ(pending.settings.rapidAngleLimit, 360.0) << "-R is left pending at the end";

  // The seven switches stand in exactly the reverse of the order in which their marks are tested:
  // -F, -R, -PRECISION, -VPRECISION, -I, -O, -WIDTH. Each plain argument goes to the first mark
  // still set and clears it, so 1.5 reaches -F and 99 reaches -WIDTH. Nothing is left over to
  // become a document name.
  const Parsed all = Parse(
      {"-WIDTH", "-O", "-I", "-VPRECISION", "-PRECISION", "-R", "-F", "1.5", "2", "3", "4", "in.INC", "Out.Apt", "99"});
  EXPECT_EQ(all.settings.feedAngleLimit, 1.5);
  EXPECT_EQ(all.settings.rapidAngleLimit, 2.0);
  EXPECT_EQ(all.settings.precision, 3);
  EXPECT_EQ(all.settings.vectorPrecision, 4);
  EXPECT_EQ(all.settings.inputPath, "in.INC");
  EXPECT_EQ(all.settings.outputPath, "Out.Apt");
  EXPECT_EQ(all.settings.columnWidth, 99);
  EXPECT_TRUE(all.documentNames.empty());
}

TEST(CommandLine, NumbersAreReadAsScanfReadsThemAndUnreadableOnesAreDropped) {
  // Each case lists the precision and feed limit after parsing; 6 and 360 are the defaults and
  // mean that the value was not taken.
  struct Case {
    std::vector<std::string> arguments;
    int precision;
    double feed;
    std::vector<std::string> documentNames;
  };
  // Leading blanks are skipped and reading stops at the first character that does not fit, so 3x
  // gives 3 and .5deg gives 0.5. A value that cannot be read still uses up its switch, even when
  // it is empty: the argument after it is then a document name.
  const Case cases[] = {
      {{"-PRECISION", "abc", "7"}, 6, 360.0, {"7"}},  // the mark is cleared, 7 is not a precision
      {{"-PRECISION", "3x"}, 3, 360.0, {}},
      {{"-PRECISION", "  12"}, 12, 360.0, {}},
      {{"-PRECISION", "0"}, 0, 360.0, {}},
      {{"-PRECISION", "40"}, 40, 360.0, {}},                   // no range is checked here
      {{"-PRECISION", "99999999999"}, 2147483647, 360.0, {}},  // too large for an int: clamped
      {{"-PRECISION", "+8"}, 8, 360.0, {}},
      {{"-F", "1e2"}, 6, 100.0, {}},
      {{"-F", ".5deg"}, 6, 0.5, {}},
      {{"-F", "abc"}, 6, 360.0, {}},
      {{"-F", "+-3"}, 6, 360.0, {}},
      {{"-PRECISION"}, 6, 360.0, {}},  // a value switch at the end changes nothing
      {{"-PRECISION", "", "5"}, 6, 360.0, {"5"}},
  };
  for (const Case& c : cases) {
    const Parsed parsed = Parse(c.arguments);
    EXPECT_EQ(parsed.settings.precision, c.precision) << c.arguments[0] << " " << c.arguments.size();
    // The modulo picks the value for the message and falls back to argument 0 when the case has
    // only one, where index 1 would be out of range.
    EXPECT_EQ(parsed.settings.feedAngleLimit, c.feed) << c.arguments[1 % c.arguments.size()];
    EXPECT_EQ(parsed.documentNames, c.documentNames) << c.arguments[1 % c.arguments.size()];
  }
  // A negative number is a switch of its own: -5 turns on the tool-axis vectors.
  const Parsed negative = Parse({"-F", "-5", "-2.5"});
  // Because of the leading minus, neither -5 nor -2.5 can serve as the value of -F, so the feed
  // limit stays at its default.
  EXPECT_TRUE(negative.settings.toolAxisVectors);
  EXPECT_EQ(negative.settings.feedAngleLimit, 360.0);
}

TEST(CommandLine, SwitchTextsAreComparedInFull) {
  // The default is read from a fresh settings object, so this test does not depend on its number.
  const int unset = context::ConversionSettings{}.columnWidth;
  // -WIDTHX must match neither -WIDTH nor -W by its beginning. As an unknown switch it sets no
  // mark, so 30 finds no taker and ends up as a document name.
  const Parsed widthx = Parse({"-WIDTHX", "30"});
  EXPECT_EQ(widthx.settings.columnWidth, unset);
  EXPECT_FALSE(widthx.settings.worldCoordinates);
  EXPECT_EQ(widthx.documentNames, std::vector<std::string>{"30"});

  // A switch and the argument after it are not joined: -W is complete by itself, and the two plain
  // arguments are document names.
  const Parsed split = Parse({"-W", "IDTH", "30"});
  EXPECT_TRUE(split.settings.worldCoordinates);
  EXPECT_EQ(split.settings.columnWidth, unset);
  EXPECT_EQ(split.documentNames, (std::vector<std::string>{"IDTH", "30"}));

  // -TOOL is shorter and -TOOLINFOS longer than the real name, so a prefix match in either
  // direction would turn the field on.
  const Parsed nothing = Parse({"-", "-TOOL", "-TOOLINFOS", "/XYZ"});
  EXPECT_FALSE(nothing.settings.toolInfo);
  EXPECT_EQ(nothing.documentNames, std::vector<std::string>{"/XYZ"}) << "a slash before no switch name is a path";
}

TEST(CommandLine, PathsKeepTheirSpellingAndAbsolutePathsAreNotSwitches) {
  const Parsed windows = Parse({"-i", "C:\\Parts\\a.inc", "-o", "C:\\Parts\\a.apt"});
  EXPECT_EQ(windows.settings.inputPath, "C:\\Parts\\a.inc");
  EXPECT_EQ(windows.settings.outputPath, "C:\\Parts\\a.apt");

  // A slash opens a switch only when a known name follows in full. The two paths are therefore
  // values for the waiting /I and /o, while /toolinfo right behind them is still read as a switch.
  const Parsed absolute = Parse({"/I", "/home/cam/Part 1.INC", "/o", "/tmp/out.apt", "/toolinfo"});
  EXPECT_EQ(absolute.settings.inputPath, "/home/cam/Part 1.INC");
  EXPECT_EQ(absolute.settings.outputPath, "/tmp/out.apt");
  EXPECT_TRUE(absolute.settings.toolInfo);
}

TEST(CommandLine, EachProblemIsReportedOnALineOfItsOwnAndChangesNothing) {
  // The beginning shared by the expected warnings; the texts are compared in full, so a change of
  // wording has to be repeated here.
  const std::string w = "quorlan: Warnung: ";
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> warnings;
  };
  // An unknown switch is quoted as it was typed, while a known one is named in upper case, so -f
  // is reported as -F. Missing values are reported after the other problems, since a mark can
  // still be served until the line ends. In the last case -PRECISION takes 3x ahead of the waiting
  // -I, and the warning for -I names the argument that directly followed it, not the last one.
  const Case cases[] = {
      {{"-FOOBAR"}, {w + "unbekannter Schalter -FOOBAR wird ignoriert"}},
      {{"-widthx", "-TOOL"},
       {w + "unbekannter Schalter -widthx wird ignoriert", w + "unbekannter Schalter -TOOL wird ignoriert"}},
      {{"-PRECISION", "abc"}, {w + "Wert \"abc\" für -PRECISION ist keine ganze Zahl und wird ignoriert"}},
      {{"-f", "x1"}, {w + "Wert \"x1\" für -F ist keine Zahl und wird ignoriert"}},
      {{"-WIDTH", ""}, {w + "Wert \"\" für -WIDTH ist keine ganze Zahl und wird ignoriert"}},
      {{"-VPRECISION"}, {w + "-VPRECISION ohne Wert am Ende der Befehlszeile wird ignoriert"}},
      {{"-WIDTH", "-5"}, {w + "-WIDTH ohne Wert wird ignoriert (das nächste Argument -5 ist selbst ein Schalter)"}},
      // -F takes 10 (its mark is tested first), so -R is the one left waiting.
      {{"-F", "-R", "10"}, {w + "-R ohne Wert am Ende der Befehlszeile wird ignoriert"}},
      {{"-I", "-O"},
       {w + "-I ohne Wert wird ignoriert (das nächste Argument -O ist selbst ein Schalter)",
        w + "-O ohne Wert am Ende der Befehlszeile wird ignoriert"}},
      {{"-I", "/toolinfo", "-FOOBAR", "-PRECISION", "3x"},
       {w + "unbekannter Schalter -FOOBAR wird ignoriert",
        w + "-I ohne Wert wird ignoriert (das nächste Argument /toolinfo ist selbst ein Schalter)"}},
  };
  for (const Case& c : cases) {
    const Parsed parsed = Parse(c.arguments);
    EXPECT_EQ(parsed.warnings, c.warnings) << c.arguments[0];
  }
  // Nothing to report for a good line; the problems leave every field as it was.
  EXPECT_EQ(
      Parse({"-I", "a.inc", "-O", "a.apt", "-W", "-PRECISION", "3x", "-F", "-7"}).warnings,
      (std::vector<std::string>{w + "unbekannter Schalter -7 wird ignoriert",
                                w + "-F ohne Wert wird ignoriert (das nächste Argument -7 ist selbst ein Schalter)"}));
  EXPECT_TRUE(Parse({"-I", "a.inc", "-O", "a.apt", "/toolno", "-WIDTH", "80"}).warnings.empty());
  // Combines an unknown switch, two unreadable values and a missing value. The unreadable values
  // are used up by their switches, so they do not turn into document names either.
  const Parsed bad = Parse({"-FOOBAR", "-PRECISION", "abc", "-F", "x", "-WIDTH"});
  EXPECT_TRUE(SameSettings(bad.settings, context::ConversionSettings{}));
  EXPECT_TRUE(bad.documentNames.empty());
}

// These switches must leave the conversion settings at their defaults and give neither warnings
// nor document names. The last case shows that two of them can be combined.
TEST(CommandLine, StartUpSwitchesGoToTheStartUpOptionsOnly) {
  struct Case {
    std::vector<std::string> arguments;
    bool noSave, usage, version;
  };
  const Case cases[] = {
      {{"-NOSAVE"}, true, false, false},   {{"/nosave"}, true, false, false},
      {{"--help"}, false, true, false},    {{"--HELP"}, false, true, false},
      {{"-h"}, false, true, false},        {{"-?"}, false, true, false},
      {{"/?"}, false, true, false},        {{"/H"}, false, true, false},
      {{"--version"}, false, false, true}, {{"-NoSave", "--Version"}, true, false, true},
  };
  for (const Case& c : cases) {
    const Parsed parsed = Parse(c.arguments);
    EXPECT_EQ(parsed.startup.noSave, c.noSave) << c.arguments[0];
    EXPECT_EQ(parsed.startup.showUsage, c.usage) << c.arguments[0];
    EXPECT_EQ(parsed.startup.showVersion, c.version) << c.arguments[0];
    EXPECT_TRUE(parsed.warnings.empty()) << c.arguments[0];
    EXPECT_TRUE(parsed.documentNames.empty()) << c.arguments[0];
    EXPECT_TRUE(SameSettings(parsed.settings, context::ConversionSettings{})) << c.arguments[0];
  }
  // Only the spellings in the table: "-help" and "-version" are unknown switches.
  const Parsed single = Parse({"-help", "-version", "/help"});
  // The two spellings with a minus are reported as unknown, but /help counts as a path. That is
  // why three arguments give only two warnings and one document name.
  EXPECT_FALSE(single.startup.showUsage || single.startup.showVersion);
  EXPECT_EQ(single.warnings.size(), 2u);
  EXPECT_EQ(single.documentNames, std::vector<std::string>{"/help"});
}

TEST(SwitchTable, EverySwitchIsFoundByItsNameAndOnlyByIt) {
  for (const app::SwitchRow& row : app::Switches()) {
    // Comparing addresses also proves that names are unique: with a duplicate, the lookup could
    // return only one of the two rows and the other would fail. It requires the table and the
    // lookup to share the same row objects.
    EXPECT_EQ(app::FindSwitch(row.name), &row) << row.name;
    EXPECT_TRUE(app::CQuorlanCommandLineInfo::IsSwitch("/" + std::string(row.name))) << row.name;
  }
  EXPECT_EQ(app::FindSwitch("toolinfo"), nullptr) << "the parser upper-cases before it looks";
  EXPECT_EQ(app::FindSwitch(""), nullptr);
  // A slash needs a known name behind it to be a switch, whereas a minus is enough by itself, even
  // with nothing after it.
  EXPECT_FALSE(app::CQuorlanCommandLineInfo::IsSwitch("/home/cam/part.inc"));
  EXPECT_FALSE(app::CQuorlanCommandLineInfo::IsSwitch("/"));
  EXPECT_TRUE(app::CQuorlanCommandLineInfo::IsSwitch("-"));
}

using FakeStore = testsupport::MemoryStore;

TEST(RememberedValues, AWidthBelow32AndAnyNegativeWidthBecome120) {
  struct Case {
    // No value means that the store has no Width entry at all, which differs from a stored 0.
    std::optional<int> stored;
    int width;
  };
  // 31 and 32 mark the border, and 32 itself is accepted. The last entry is the smallest int,
  // written as a difference because 2147483648 does not fit an int and so cannot simply be negated
  // as one.
  const Case cases[] = {{std::nullopt, 120},   {0, 120}, {20, 120}, {31, 120}, {32, 32}, {256, 256}, {-5, 120},
                        {-2147483647 - 1, 120}};
  for (const Case& c : cases) {
    FakeStore store;
    if (c.stored) store.values["Width"] = *c.stored;
    context::ConversionSettings settings;
    app::LoadRememberedValues(store, settings);
    // The fallback of -1 serves the failure message only and stands for a case without a stored
    // value.
    EXPECT_EQ(settings.columnWidth, c.width) << c.stored.value_or(-1);
  }
}

TEST(RememberedValues, PrecisionsAreReadAndAllThreeWrittenBackUnderTheirNames) {
  FakeStore store;
  // A stored vector precision of 0 is kept as it is; the replacement of small values applies to
  // the width, not to this field.
  store.values = {{"Precision", 3}, {"Vector Precision", 0}};
  context::ConversionSettings settings;
  app::LoadRememberedValues(store, settings);
  EXPECT_EQ(settings.precision, 3);
  EXPECT_EQ(settings.vectorPrecision, 0);

  // The command line comes after the remembered values, so -WIDTH 20 stays 20.
  store.values["Width"] = 20;
  // Loading turns the stored 20 into 120 first, so the 20 checked below can only come from the
  // command line. With the two calls swapped, loading would overwrite the user's choice.
  app::LoadRememberedValues(store, settings);
  app::CQuorlanCommandLineInfo(settings).ParseCommandLine({"-WIDTH", "20", "-VPRECISION", "12"});
  EXPECT_EQ(settings.columnWidth, 20);
  // Saving does not apply the lower limit: 20 is written as it stands, although the next load
  // would turn it into 120 again. Precision is written back too, though the command line did not
  // touch it.
  app::SaveRememberedValues(store, settings);
  EXPECT_EQ(store.values, (std::map<std::string, int>{{"Precision", 3}, {"Vector Precision", 12}, {"Width", 20}}));
}

}  // namespace

}  // namespace quorlan
