// Line breaking, continuation marks, CR LF line ends and when the stream
// hands its lines to the file.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apt/AptStreamOut.h"
#include "apt/NumberFormat.h"
#include "apt/Statement.h"
#include "tests/support/TestSupport.h"

namespace quorlan {

namespace {

using apt::AptStreamOut;
using testsupport::CrLf;

/// Everything the stream wrote once it is gone.
template <typename Body>
std::string Written(int columnWidth, Body body) {
  std::ostringstream target;
  {
    // The stream must be gone before the target is read, since it may still hold lines that only
    // its destructor hands over.
    apt::AptStreamOut out(target, columnWidth);
    body(out);
  }
  return target.str();
}

// The digits repeat from 0 to 9 and hold no comma, so the text offers no place for a break and a
// wrong cut is easy to see.
std::string Digits(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text.push_back(static_cast<char>('0' + i % 10));
  return text;
}

// One row of the breaking rules. The statement goes through WriteText when textStatement is set
// and through Write otherwise; a text breaks at 66 whatever the width is, as the rows with widths
// 120 and 20 show.
struct BreakCase {
  const char* name;
  int width;
  bool textStatement;
  std::string statement;
  std::string expected;
};

// Adds nothing to the gtest base; it only carries the row to the test.
class Breaking : public testing::TestWithParam<BreakCase> {};

TEST_P(Breaking, BreaksAsTheRulesSay) {
  const BreakCase& c = GetParam();
  EXPECT_EQ(
      Written(c.width,
              [&](apt::AptStreamOut& out) { c.textStatement ? out.WriteText(c.statement) : out.Write(c.statement); }),
      c.expected);
}

// A 90-character GOTO/ whose last comma within the first 72 characters is at 60.
std::string Goto90() {
  // 5 + 55 characters put the comma at index 60, counted from 0. The first line thus keeps 61
  // characters and the mark, and 29 remain for the second.
  std::string s = "GOTO/" + std::string(55, '1') + ',' + std::string(29, '2');
  return s;
}

// The break comes after the last comma among the first width characters. At width 10,
// "123456789,abc" has it in tenth place, so the line is 11 long with its mark. In "1234567890,ab"
// it comes eleventh and is not seen, so the cut falls after 9 characters to leave room for the
// mark. Widths below 2 are raised to 2, as a line needs one character beside the mark.
const BreakCase kBreakCases[] = {
    {"ExactWidthIsOneLine", 72, false, Digits(72), CrLf({Digits(72)})},
    {"CommaWithinWidth", 72, false, Goto90(), CrLf({Goto90().substr(0, 61) + "$", Goto90().substr(61)})},
    {"NoCommaCutsAtWidthMinusOne", 72, false, Digits(100), CrLf({Digits(71) + "$", Digits(100).substr(71)})},
    {"CommaAtLastPositionGivesWidthPlusOne", 10, false, "123456789,abc", CrLf({"123456789,$", "abc"})},
    {"CommaJustPastWidthIsNotSeen", 10, false, "1234567890,ab", CrLf({"123456789$", "0,ab"})},
    {"SeveralContinuations", 10, false, "A,B,C,D,E,F,G,H,I,J,K,L", CrLf({"A,B,C,D,E,$", "F,G,H,I,J,$", "K,L"})},
    {"ContinuationLineIsNotIndented", 9, false, "GOTO/1.5,2.25,3", CrLf({"GOTO/1.5,$", "2.25,3"})},
    {"TextStatementBreaksAt66", 120, true, Digits(100), CrLf({Digits(65) + "$", Digits(100).substr(65)})},
    {"TextStatementOf66IsOneLine", 20, true, Digits(66), CrLf({Digits(66)})},
    {"EmptyStatementIsAnEmptyLine", 72, false, "", "\r\n"},
    {"WidthOneIsTakenAsTwo", 1, false, "ABC", CrLf({"A$", "BC"})},
    {"WidthZeroIsTakenAsTwo", 0, false, "AB,C", CrLf({"A$", "B,$", "C"})},
    {"NegativeWidthIsTakenAsTwo", -5, false, ",,,", CrLf({",,$", ","})},
    // A comment's second half would no longer be a comment.
    {"CommentLineIsNeverBroken", 32, false, "$$ ORVANTE INC to APT Translator $Revision: 184 $ ",
     CrLf({"$$ ORVANTE INC to APT Translator $Revision: 184 $ "})},
    {"CommentTextStatementIsNeverBroken", 120, true, "$$ " + Digits(100), CrLf({"$$ " + Digits(100)})},
    {"OnlyALeadingMarkMakesAComment", 10, false, "A $$,BCDEFGHIJ", CrLf({"A $$,$", "BCDEFGHIJ"})},
};

// The row's name becomes part of the test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, Breaking, testing::ValuesIn(kBreakCases),
                         [](const testing::TestParamInfo<BreakCase>& info) { return info.param.name; });

TEST(AptStreamOut, AppendCollectsOneStatementUntilItEnds) {
  std::string written = Written(120, [](apt::AptStreamOut& out) {
    out.Append("GOTO/");
    out.Append("1,");
    out.Append("2,3");
    out.EndStatement(false);
    // Left pending when the stream is destroyed, and so it never reaches the file.
    out.Append("dropped: never ended");
  });
  EXPECT_EQ(written, CrLf({"GOTO/1,2,3"}));
}

TEST(AptStreamOut, WriteLineNeverBreaks) {
  EXPECT_EQ(Written(72,
                    [](apt::AptStreamOut& out) {
                      out.Append(Digits(300));
                      // Ends the line with all 300 characters although the width is 72. That
                      // empties the pending text, so the next call writes an empty line.
                      out.WriteLine();
                      out.WriteLine();
                    }),
            CrLf({Digits(300), ""}));
}

TEST(AptStreamOut, EveryKindOfLineEndBecomesCrLf) {
  // Raw text goes out as it is, with each LF, lone CR and CR LF made CR LF;
  // the pending statement stays pending.
  std::string written = Written(120, [](apt::AptStreamOut& out) {
    // Stays pending through the three raw writes and comes out only at EndStatement, after the
    // line with E.
    out.Append("MULTAX/ON");
    out.WriteRaw("OPERTN/1\nA\rB\r\nC\n\nD");
    out.WriteRaw("\r");
    // This line feed completes the carriage return of the write before, so D gets one line end and
    // no empty line follows.
    out.WriteRaw("\nE\n");
    out.EndStatement(false);
    out.WriteText("PPRINT/x\ny");
  });
  EXPECT_EQ(written, "OPERTN/1\r\nA\r\nB\r\nC\r\n\r\nD\r\nE\r\nMULTAX/ON\r\nPPRINT/x\r\ny\r\n");
}

TEST(AptStreamOut, CrLfSplitAcrossTwoRawWritesStaysOneLineEnd) {
  std::string written = Written(120, [](apt::AptStreamOut& out) {
    out.WriteRaw("A\r");
    out.WriteRaw("\nB");
    // A carriage return at the very end has no line feed to wait for and still becomes one CR LF.
    out.WriteRaw("\r");
  });
  EXPECT_EQ(written, "A\r\nB\r\n");
}

std::size_t CrLfCount(const std::string& text) {
  std::size_t n = 0;
  // Steps over both characters of a pair, so each line end is counted once.
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++n;
  return n;
}

TEST(AptStreamOut, CountsTheLinesAsTheFileHasThem) {
  // Whatever a statement or a raw text holds, the count after each step is
  // the number of lines it has ended in the file: broken statements, line
  // feeds and carriage returns inside texts, a CR LF split between two writes.
  const struct {
    const char* name;
    // The steps share one stream, so the counts run on from step to step and do not start again.
    std::vector<std::function<void(AptStreamOut&)>> steps;
    std::vector<std::uint64_t> counts;  // after each step
  } cases[] = {
      {"a text with a line feed, then a statement",
       {[](AptStreamOut& out) { out.WriteText("PARTNO/PN1\nPN2"); }, [](AptStreamOut& out) { out.Write("STOP"); }},
       {2, 3}},
      // At width 8: "GOTO/1.$", "5,2.5,$", "3.5", then "PPRINT/$", "A", "B".
      {"broken at the width and a carriage return inside",
       {[](AptStreamOut& out) { out.Write("GOTO/1.5,2.5,3.5"); }, [](AptStreamOut& out) { out.Write("PPRINT/A\rB"); }},
       {3, 6}},
      {"a CR LF inside a statement is one line end", {[](AptStreamOut& out) { out.Write("PPRINT/A\r\nB"); }}, {3}},
      {"raw text with every kind of line end, a CR LF split between writes",
       {[](AptStreamOut& out) { out.WriteRaw("A\nB\rC\r\n\n"); }, [](AptStreamOut& out) { out.WriteRaw("D\r"); },
        [](AptStreamOut& out) { out.WriteRaw("\nE\n"); }, [](AptStreamOut& out) { out.WriteRaw("F\r"); }},
       {4, 5, 6, 7}},
      {"a statement after a raw CR",
       {[](AptStreamOut& out) { out.WriteRaw("X\r"); }, [](AptStreamOut& out) { out.Write("END"); }},
       {1, 2}},
  };
  for (const auto& c : cases) {
    std::vector<std::uint64_t> counts;
    std::uint64_t last = 0;
    const std::string written = Written(8, [&](AptStreamOut& out) {
      for (const auto& step : c.steps) {
        step(out);
        counts.push_back(out.lineCount());
      }
      // Taken while the stream still lives and compared with the finished file, so the destructor
      // must not add a line that was not counted.
      last = out.lineCount();
    });
    EXPECT_EQ(counts, c.counts) << c.name;
    EXPECT_EQ(last, CrLfCount(written)) << c.name << ": " << written;
  }
}

/// Writes a composed statement as it is, or (`composed` false) its text.
using Step = std::function<void(AptStreamOut&, bool composed)>;

Step Goto(double x, double y, double z, int precision) {
  // Captures by copy, because the returned step runs after the arguments of this call are gone.
  return [=](AptStreamOut& out, bool composed) {
    apt::Statement s(precision);
    s << "GOTO/" << apt::TrimmedDouble{x} << ',' << apt::TrimmedDouble{y} << ',' << apt::TrimmedDouble{z};
    // The same statement is handed over either as an object or as its finished text, so any
    // difference in the output comes from the path taken inside the stream.
    composed ? out.Write(s) : out.Write(s.view());
  };
}
// Like Goto, but with three float values behind a fixed point, at precision 6.
Step Axis(float i, float j, float k) {
  return [=](AptStreamOut& out, bool composed) {
    apt::Statement s(6);
    s << "GOTO/1,2,3," << apt::TrimmedFloat{i} << ',' << apt::TrimmedFloat{j} << ',' << apt::TrimmedFloat{k};
    composed ? out.Write(s) : out.Write(s.view());
  };
}
Step Text(std::string text) {
  return [=](AptStreamOut& out, bool composed) {
    // Holds text alone and no real values; it is written by the rule for text statements.
    apt::Statement s(apt::kWithoutReals);
    s << text;
    composed ? out.WriteText(s) : out.WriteText(s.view());
  };
}
Step Raw(std::string text) {
  // Raw text has no composed form, so the flag is ignored and both passes write the same.
  return [=](AptStreamOut& out, bool) { out.WriteRaw(text); };
}

TEST(AptStreamOut, AComposedStatementIsWrittenAndCountedAsItsText) {
  // A statement handed over with its reals still values gives the bytes and
  // the line count of its text: when it certainly fits, when only its
  // written reals fit, when it is broken, and next to raw line ends.
  const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"fits", {Goto(1.5, 2.5, 3.5, 4), Axis(0.25f, -0.5f, 1.0f)}},
      {"exactly the width", {Goto(12345, 12345, 100, 0), Goto(12.5, 2.25, -3.25, 4)}},
      {"its reals could be longer than the width, but are not", {Goto(1, 1, 1, 16), Goto(0.99999999, 9.5, 0, 16)}},
      {"broken at the width", {Goto(1234.5678, 2345.6789, -3456.789, 4), Axis(0.123456f, -0.654321f, 0.5f)}},
      {"a line end inside", {Text("PPRINT/A\nB"), Text("PPRINT/C\rD"), Goto(1, 2, 3, 4)}},
      {"after a raw CR and before a raw LF",
       {Raw("X\r"), Goto(1.5, 2.5, 3.5, 4), Raw("\nY\r"), Axis(0, 0, 1), Raw("\n"), Goto(7, 8, 9, 2)}},
  };
  for (const auto& c : cases) {
    // Indexed by the flag: 0 holds the results for the plain text, 1 those for the composed
    // statement.
    std::vector<std::uint64_t> counts[2];
    std::string written[2];
    for (const bool composed : {false, true}) {
      // Width 20 is chosen to meet the limit exactly: "GOTO/12345,12345,100" and
      // "GOTO/12.5,2.25,-3.25" both have 20 characters and stay whole.
      written[composed] = Written(20, [&](AptStreamOut& out) {
        for (const Step& step : c.steps) {
          step(out, composed);
          counts[composed].push_back(out.lineCount());
        }
      });
    }
    EXPECT_EQ(written[true], written[false]) << c.name;
    EXPECT_EQ(counts[true], counts[false]) << c.name;
    // Equal results alone could both be wrong, so the last count is also held against the line
    // ends in the output.
    EXPECT_EQ(counts[true].back(), CrLfCount(written[true])) << c.name;
  }
  // Three of them spelled out.
  EXPECT_EQ(Written(20, [](AptStreamOut& out) { Goto(12345, 12345, 100, 0)(out, true); }), "GOTO/12345,12345,100\r\n");
  // One digit more than the row above, 21 characters, so it breaks after the comma behind 2.25.
  EXPECT_EQ(Written(20, [](AptStreamOut& out) { Goto(12.5, 2.25, -3.125, 4)(out, true); }),
            "GOTO/12.5,2.25,$\r\n-3.125\r\n");
  EXPECT_EQ(Written(20,
                    [](AptStreamOut& out) {
                      Raw("X\r")(out, true);
                      Goto(1.5, 2.5, 3.5, 4)(out, true);
                      // The line feed follows a finished statement and not a carriage return, so
                      // it ends an empty line of its own. Y has no line end and gets none.
                      Raw("\nY")(out, true);
                    }),
            "X\r\nGOTO/1.5,2.5,3.5\r\n\r\nY");
}

TEST(AptStreamOut, LinesReachTheFileOnlyWhenFlushedOrDestroyed) {
  std::ostringstream target;
  // Held by pointer so that the test can end the stream while the target is still there to be
  // read.
  auto out = std::make_unique<apt::AptStreamOut>(target, 120);
  for (int i = 0; i < 100; ++i) out->Write("GOTO/1,2,3");
  out->WriteLine();
  EXPECT_EQ(target.str(), "") << "no line end may push output to the file";
  out->Flush();
  // 100 lines of 10 characters and CR LF give 1200 bytes, and the empty line adds 2.
  EXPECT_EQ(target.str().size(), 100 * std::string("GOTO/1,2,3\r\n").size() + 2);
  out->Write("END");
  out.reset();
  EXPECT_TRUE(target.str().ends_with("GOTO/1,2,3\r\n\r\nEND\r\n"));
}

TEST(AptStreamOut, LargeOutputArrivesCompleteAndInOrder) {
  std::string expected;
  std::string written = Written(20, [&](apt::AptStreamOut& out) {
    for (int i = 0; i < 50000; ++i) {
      // The text has 18 characters beside the number, so it passes the width of 20 from 100
      // onwards, where the number has three digits.
      const std::string statement = "GOTO/" + std::to_string(i) + ",123.456,-7.5";
      out.Write(statement);
    }
  });
  for (int i = 0; i < 50000; ++i) {
    const std::string statement = "GOTO/" + std::to_string(i) + ",123.456,-7.5";
    // The last comma lies within the first 20 characters even for five digits, so the break always
    // falls just before the final four characters, "-7.5".
    expected +=
        statement.size() > 20 ? statement.substr(0, statement.size() - 4) + "$\r\n-7.5\r\n" : statement + "\r\n";
  }
  EXPECT_EQ(written, expected);
}

}  // namespace

}  // namespace quorlan
