// What the page's data says beside the moves, worked out by hand for small
// files: the kinds and flag bits the page takes from the program, the units,
// each tool's cutter, the named tool paths, the machine state at each display
// move, and each arc's geometry from the line of its CIRCLE/.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/preview/PageTestSupport.h"

namespace quorlan {

namespace {

using pagetest::PageOfApt;
using preview::PageArray;
using preview::PageElement;

bool Has(const std::string& page, const std::string& json) {
  return PageElement(page, "q-meta").find(json) != std::string::npos;
}

TEST(PageData, KindsAndFlagBitsComeFromTheProgram) {
  const std::string page = PageOfApt("GOTO/0,0,0\nGOTO/1,0,0\n");
  EXPECT_TRUE(Has(page, R"("moveKinds":["feed","rapid","arc","cycle point","hole","curve"])"));
  EXPECT_TRUE(Has(page, R"("flagBits":{"kindMask":15,"apart":16,"rapid":32,"axis":64})"));
  EXPECT_TRUE(Has(page, R"("coolants":["not stated","off","flood","mist","through tool","air","on"])"));
  EXPECT_TRUE(Has(page, R"("cutcoms":["not stated","off","left","right"])"));
}

TEST(PageData, UnitsAsTheFileStatesThemOrNull) {
  const struct {
    const char* apt;
    const char* units;
  } cases[] = {{"UNITS/MM\nGOTO/0,0,0\n", R"("units":"mm")"},
               {"UNITS/INCH\nGOTO/0,0,0\n", R"("units":"in")"},
               {"GOTO/0,0,0\n", R"("units":null)"}};
  for (const auto& c : cases) EXPECT_TRUE(Has(PageOfApt(c.apt), c.units)) << c.apt;
}

TEST(PageData, EachToolHasTheLastCutterBeforeItsFirstMove) {
  const std::string page = PageOfApt(
      "CUTTER/10,2\nLOADTL/1\nGOTO/0,0,0\n"
      "CUTTER/6\nLOADTL/2\nCUTTER/8,1,0,0,0,0,25\nGOTO/5,0,0\n"
      "LOADTL/1\nCUTTER/99\nGOTO/6,0,0\n"  // tool 1 keeps the cutter of its first move
      "LOADTL/3\nGOTO/7,0,0\n");
  EXPECT_TRUE(Has(
      page,
      R"("tools":[)"
      R"({"number":1,"colour":"#1f77b4","dash":0,"cutter":{"statement":"CUTTER/10,2","diameter":10,"cornerRadius":2,"height":null}},)"
      R"({"number":2,"colour":"#d62728","dash":0,"cutter":{"statement":"CUTTER/8,1,0,0,0,0,25","diameter":8,"cornerRadius":1,"height":25}},)"
      R"({"number":3,"colour":"#2ca02c","dash":0,"cutter":{"statement":"CUTTER/99","diameter":99,"cornerRadius":null,"height":null}}])"))
      << PageElement(page, "q-meta");
  EXPECT_EQ(PageArray<std::uint16_t>(page, "q-tools"), (std::vector<std::uint16_t>{0, 1, 0, 2}));
  EXPECT_TRUE(Has(PageOfApt("GOTO/0,0,0\n"), R"("cutter":null)"));
}

TEST(PageData, NamedToolPathsAndTheMovesInThem) {
  const std::string page =
      PageOfApt("GOTO/0,0,0\nTOOL PATH/ROUGH,TOOL,EM10\nGOTO/1,0,0\nOPERTN/5,0,0\nGOTO/2,0,0\nGOTO/3,0,0\n");
  EXPECT_TRUE(Has(page, R"("operations":[{"name":"","line":0},{"name":"TOOL PATH/ROUGH,TOOL,EM10","line":2},)"
                        R"({"name":"OPERTN/5,0,0","line":4}])"))
      << PageElement(page, "q-meta");
  EXPECT_EQ(PageArray<std::uint16_t>(page, "q-operation"), (std::vector<std::uint16_t>{0, 1, 2, 2}));
}

TEST(PageData, TheMachineStateAtEachDisplayMove) {
  const std::string page = PageOfApt(
      "UNITS/MM\nSPINDL/RPM,1000,CLW\nFEDRAT/MMPM,100\nGOTO/0,0,0\n"
      "COOLNT/FLOOD\nCUTCOM/LEFT,1\nGOTO/10,0,0\n"                   // 10 mm at 100 mm/min: 0.1 min
      "SPINDL/RPM,500,CCLW\nFEDRAT/MMPR,0.2\nGOTO/10,20,0\n"         // 20 mm at 0.2 x 500 = 100 mm/min: 0.2 min
      "SPINDL/OFF\nCOOLNT/OFF\nCUTCOM/OFF\nRAPID\nGOTO/10,20,100\n"  // 100 mm at 10000 mm/min: 0.01 min
      "SPINDL/ON\nCOOLNT/MIST\nGOTO/0,0,100\n");
  EXPECT_EQ(PageArray<float>(page, "q-feed"), (std::vector<float>{100, 100, 100, 100, 100}));
  EXPECT_EQ(PageArray<float>(page, "q-spindle"), (std::vector<float>{1000, 1000, -500, 0, -500}));
  EXPECT_EQ(PageArray<std::uint8_t>(page, "q-coolant"), (std::vector<std::uint8_t>{0, 2, 2, 1, 3}));
  EXPECT_EQ(PageArray<std::uint8_t>(page, "q-cutcom"), (std::vector<std::uint8_t>{0, 2, 2, 1, 1}));
  const std::vector<double> minutes = PageArray<double>(page, "q-time");
  const std::vector<double> lengths = PageArray<double>(page, "q-length");
  const double expectedMinutes[] = {0, 0.1, 0.3, 0.31, 0.31 + std::hypot(10.0, 20.0) / 100};
  const double expectedLengths[] = {0, 10, 30, 130, 130 + std::hypot(10.0, 20.0)};
  ASSERT_EQ(minutes.size(), 5u);
  ASSERT_EQ(lengths.size(), 5u);
  for (std::size_t m = 0; m < 5; ++m) {
    EXPECT_NEAR(minutes[m], expectedMinutes[m], 1e-12) << m;
    EXPECT_NEAR(lengths[m], expectedLengths[m], 1e-12) << m;
  }
  // Nothing stated: no feed, no spindle.
  const std::string bare = PageOfApt("GOTO/0,0,0\nGOTO/1,0,0\nSPINDL/SFM,300\nGOTO/2,0,0\n");
  for (float feed : PageArray<float>(bare, "q-feed")) EXPECT_TRUE(std::isnan(feed));
  const std::vector<float> spindle = PageArray<float>(bare, "q-spindle");
  ASSERT_EQ(spindle.size(), 3u);
  for (float rpm : spindle) EXPECT_TRUE(std::isnan(rpm)) << "a surface speed gives no revolutions";
}

TEST(PageData, AnArcFromItsCircleLineWithItsCentreAxisRadiusAndSweep) {
  // A quarter circle, then a helix down from Z 0 to -3 about a centre given
  // at Z 5: its centre is shown in the plane of its start.
  const std::string page = PageOfApt(
      "GOTO/10,0,0\nCIRCLE/0,0,0,0,0,1,10\nGOTO/0,10,0\nGOTO/0,20,0\n"
      "GOTO/10,20,0\nCIRCLE/0,20,5,0,0,1,10\nGOTO/-10,20,-3\n");
  EXPECT_EQ(PageArray<double>(page, "q-first-lines"), (std::vector<double>{1, 2, 4, 5, 6}));
  EXPECT_EQ(PageArray<double>(page, "q-last-lines"), (std::vector<double>{1, 3, 4, 5, 7}));
  EXPECT_EQ(PageArray<std::uint32_t>(page, "q-arc-moves"), (std::vector<std::uint32_t>{1, 4}));
  const std::vector<float> geometry = PageArray<float>(page, "q-arc-geometry");
  const std::vector<float> expected{0, 0, 0, 0, 0, 1, 10, 90, 0, 20, 0, 0, 0, 1, 10, 180};
  ASSERT_EQ(geometry.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(geometry[i], expected[i], 1e-5) << i;
}

}  // namespace

}  // namespace quorlan
