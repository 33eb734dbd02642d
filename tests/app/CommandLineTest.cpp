// The command line over the remembered values: switches, value switches with
// their fixed order of pending marks, and '/' switches beside absolute paths.

#include <gtest/gtest.h>

#include <map>

#include "app/CommandLine.h"
#include "app/RememberedValues.h"

namespace {

// The parser is a temporary that writes into `settings`, so the by-value parameter is both the
// starting state and the result, and the caller's object stays as it was.
ConversionSettings Parse(const std::vector<std::string>& arguments, ConversionSettings settings = {}) {
  CQuorlanCommandLineInfo(settings).ParseCommandLine(arguments);
  return settings;
}

// Keeps the remembered values in memory. `values` is public so that a test can plant a value
// without going through Write.
class MapStore : public IRememberedValues {
 public:
  std::optional<int> Read(const std::string& key) override {
    const auto it = values.find(key);
    // A missing key must give nullopt and not 0, since 0 could be a stored value.
    return it == values.end() ? std::nullopt : std::optional<int>(it->second);
  }
  void Write(const std::string& key, int value) override { values[key] = value; }
  std::map<std::string, int> values;
};

}  // namespace

TEST(CommandLine, PathsKeepTheirCaseAndSwitchesIgnoreIt) {
  const ConversionSettings s = Parse({"-i", "C:\\Parts\\a.inc", "/O", "/home/Anna/A.apt", "/toolinfo", "-tOoLnO"});
  EXPECT_EQ(s.inputPath, "C:\\Parts\\a.inc");
  EXPECT_EQ(s.outputPath, "/home/Anna/A.apt");
  EXPECT_TRUE(s.toolInfo);
  EXPECT_TRUE(s.toolNumberFormat);
}

TEST(CommandLine, SlashStartsASwitchOnlyBeforeAKnownName) {
  // -I leaves a mark, "/w" is taken as a switch, and -O leaves a second mark before the first path
  // arrives.
  const ConversionSettings s = Parse({"-I", "/w", "-O", "/tmp/out.apt"});
  // "/w" is the -W switch, so -I's mark takes the next plain argument.
  EXPECT_TRUE(s.worldCoordinates);
  // Both marks are pending here and -I's is served first, so -O ends without a value.
  EXPECT_EQ(s.inputPath, "/tmp/out.apt");
  EXPECT_EQ(s.outputPath, "");
  EXPECT_TRUE(CQuorlanCommandLineInfo::IsSwitch("/StockDef"));
  EXPECT_FALSE(CQuorlanCommandLineInfo::IsSwitch("/home/a.inc"));
  EXPECT_FALSE(CQuorlanCommandLineInfo::IsSwitch("/"));
  EXPECT_TRUE(CQuorlanCommandLineInfo::IsSwitch("-anything"));
}

TEST(CommandLine, ValueSwitches) {
  struct Case {
    std::vector<std::string> arguments;
    double feed, rapid;
    int precision, width;
    std::vector<std::string> documents;
  };
  // Unnamed settings keep their defaults of 360, 360, 6 and 0. "abc" uses up the -PRECISION mark
  // without changing the 6, so "7" becomes a document name. "-12.5" is read as an unknown switch
  // and leaves -F pending for "7". "-WIDTHX" does not match -WIDTH, so "90" is a document name
  // too.
  const Case cases[] = {
      {{"-R", "-F", "10", "20"}, 10, 20, 6, 0, {}},  // marks are served -F first
      {{"-F", "-R", "10"}, 10, 360, 6, 0, {}},       // -R stays pending
      {{"-PRECISION", "abc", "7"}, 360, 360, 6, 0, {"7"}},
      {{"-PRECISION", "0", "-WIDTH", "10"}, 360, 360, 0, 10, {}},  // no ranges here
      {{"-F", "-12.5", "7"}, 7, 360, 6, 0, {}},                    // a minus sign always starts a switch
      {{"-WIDTHX", "90"}, 360, 360, 6, 0, {"90"}},
  };
  for (const Case& c : cases) {
    ConversionSettings s;
    CQuorlanCommandLineInfo info(s);
    info.ParseCommandLine(c.arguments);
    SCOPED_TRACE(c.arguments.front());
    EXPECT_EQ(s.feedAngleLimit, c.feed);
    EXPECT_EQ(s.rapidAngleLimit, c.rapid);
    EXPECT_EQ(s.precision, c.precision);
    EXPECT_EQ(s.columnWidth, c.width);
    EXPECT_EQ(info.documentNames(), c.documents);
  }
}

TEST(CommandLine, FlagSwitches) {
  const ConversionSettings m = Parse({"-M"});
  EXPECT_TRUE(m.reverseLcs && m.worldCoordinates);
  // Each argument is matched by itself: "-W" followed by "IDTH" is not -WIDTH.
  const ConversionSettings w = Parse({"-W", "IDTH"});
  EXPECT_TRUE(w.worldCoordinates);
  EXPECT_EQ(w.columnWidth, 0);
  // Several names begin alike, such as -C and -CVIEW or -D and -DEBUG, so matching by the first
  // letters would set the wrong flags.
  const ConversionSettings all = Parse(
      {"-5", "-X", "-B", "-N", "-OP", "-CVIEW", "-EVENT", "-DEBUG", "-TC", "-C", "-FAR", "-P", "-D", "-STOCKDEF"});
  EXPECT_TRUE(all.toolAxisVectors && all.quadrantMotion && all.rowStartEnd && all.rapidFormat && all.operationInfo &&
              all.cviewInfo && all.eventData && all.debugData && all.turningCycleData && all.warnOverwrite &&
              all.feedAfterRapid && all.nextToolSelect && all.showDialog && all.stockDefinition);
  EXPECT_FALSE(all.worldCoordinates || all.toolInfo);
}

TEST(CommandLine, ReadsOverTheRememberedValues) {
  MapStore store;
  // The vector precision is left out of the store on purpose: it must come out as its default, 10.
  store.values = {{"Precision", 3}, {"Width", 20}};
  ConversionSettings s;
  ReadRememberedValues(store, s);
  EXPECT_EQ(s.precision, 3);
  EXPECT_EQ(s.vectorPrecision, 10);
  // A remembered width of 20 is replaced by 120, while the command line below takes the same 20
  // unchanged.
  EXPECT_EQ(s.columnWidth, 120);
  s = Parse({"-WIDTH", "20"}, s);
  EXPECT_EQ(s.columnWidth, 20);
  // The settings hold 20 by now, so the 120 expected below shows that a bad stored value brings
  // the default and does not keep what was there.
  store.values["Width"] = -5;
  ReadRememberedValues(store, s);
  EXPECT_EQ(s.columnWidth, 120);
}
