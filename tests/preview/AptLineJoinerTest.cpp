// APT-CL text to statements: line ends, comments, continuation lines, input
// split at any byte, and overlong lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/preview/read/AptLineJoiner.h"

namespace quorlan {

namespace {

// Keeps a copy of each statement, because the text arrives as a view that need not outlive the
// call. The line number is ignored here.
class Collect : public preview::IStatementSink {
 public:
  void Statement(std::string_view text, std::uint64_t) override { statements.emplace_back(text); }
  std::vector<std::string> statements;
};

// Feeds the text in pieces of the given size, the last one shortened to what is left. A chunk of 0
// would never advance. Finish hands out a last line that has no line end, such as the GOTO in
// "RAPID\nGOTO/1,2,3".
std::vector<std::string> Join(const std::string& text, std::size_t chunk) {
  Collect sink;
  preview::AptLineJoiner joiner(sink);
  for (std::size_t at = 0; at < text.size(); at += chunk)
    joiner.Feed(text.data() + at, std::min(chunk, text.size() - at));
  joiner.Finish();
  return sink.statements;
}

struct Case {
  const char* name;
  std::string text;
  std::vector<std::string> statements;
};

// A single $ at the end of a line joins the next one without adding a blank, so FIXTUR$ and E
// PLATE become FIXTURE PLATE. $$ starts a comment, and a $ inside or at the end of that comment
// joins nothing. In "D/4\r\r\nE/5" the first CR ends the statement and the CR LF ends an empty
// line, which gives no statement.
const std::vector<Case> kCases = {
    {"crlf and lf", "GOTO/1,2,3\r\nRAPID\nEND\r\n", {"GOTO/1,2,3", "RAPID", "END"}},
    {"continuation", "GOTO/1,$\r\n2,3\r\n", {"GOTO/1,2,3"}},
    {"several continuations", "MCS/$\n0,1,0,$\n-1,0,0\nFINI\n", {"MCS/0,1,0,-1,0,0", "FINI"}},
    {"text continues without a gap", "PARTNO/WITH FIXTUR$\r\nE PLATE\r\n", {"PARTNO/WITH FIXTURE PLATE"}},
    {"comment line ending in a dollar", "$$ HEADER $Revision: 184 $ \r\nPARTNO/X\r\n", {"PARTNO/X"}},
    {"comment after a statement", "GOTO/1,2,3 $$ note $\nEND\n", {"GOTO/1,2,3", "END"}},
    {"comment after a continuation mark", "GOTO/1,$ $$ more\n2,3\n", {"GOTO/1,2,3"}},
    {"blank and white lines", "\r\n  \t\r\nEND\r\n\r\n", {"END"}},
    {"no line end at the end", "RAPID\nGOTO/1,2,3", {"RAPID", "GOTO/1,2,3"}},
    {"continuation at the very end", "GOTO/1,$", {"GOTO/1,"}},
    {"spaces around a statement", "   GOTO/1, 2, 3   \r\n", {"GOTO/1, 2, 3"}},
    {"carriage returns alone end lines", "GOTO/1,2,3\rRAPID\rGOTO/4,5,6\r", {"GOTO/1,2,3", "RAPID", "GOTO/4,5,6"}},
    {"every kind of line end at once", "A/1\rB/2\r\nC/3\nD/4\r\r\nE/5", {"A/1", "B/2", "C/3", "D/4", "E/5"}},
    {"a continuation over a carriage return", "GOTO/1,$\r2,3\rEND\r", {"GOTO/1,2,3", "END"}},
};

TEST(AptLineJoiner, StatementsOfEachCase) {
  // One more than the length puts the whole text into a single call and keeps the chunk above
  // zero.
  for (const Case& c : kCases) EXPECT_EQ(Join(c.text, c.text.size() + 1), c.statements) << c.name;
}

TEST(AptLineJoiner, AnySplitOfTheInputGivesTheSameStatements) {
  // Chunks of one byte part each CR from its LF and each $ from the next, so the joiner has to
  // remember across calls what it saw last.
  for (const Case& c : kCases)
    for (std::size_t chunk : {1, 2, 3, 5, 7})
      EXPECT_EQ(Join(c.text, chunk), c.statements) << c.name << ", chunks of " << chunk;
}

// Joins text and line number with an @, so that one comparison covers both. Comments are kept
// apart from statements.
class CollectLines : public preview::IStatementSink {
 public:
  void Statement(std::string_view text, std::uint64_t line) override {
    statements.emplace_back(std::string(text) + "@" + std::to_string(line));
  }
  void Comment(std::string_view text, std::uint64_t line) override {
    comments.emplace_back(std::string(text) + "@" + std::to_string(line));
  }
  std::vector<std::string> statements, comments;
};

TEST(AptLineJoiner, StatementsKnowTheirFirstLineAndCommentsArePassedOn) {
  const std::string text = "$$ head\r\nGOTO/1,$\r\n2,3\r\n\r\n  \r\nRAPID $$ note\r\n$\r\nGOTO/4,$\r\n5,6";
  for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, text.size()}) {
    CollectLines sink;
    preview::AptLineJoiner joiner(sink);
    for (std::size_t at = 0; at < text.size(); at += chunk)
      joiner.Feed(text.data() + at, std::min(chunk, text.size() - at));
    joiner.Finish();
    EXPECT_EQ(sink.statements, (std::vector<std::string>{"GOTO/1,2,3@2", "RAPID@6", "GOTO/4,5,6@7"}));
    EXPECT_EQ(sink.comments, (std::vector<std::string>{" head@1", " note@6"}));
  }
}

TEST(AptLineJoiner, LinesAreCountedAsAnyLineEndEndsThem) {
  // CR, CR LF and LF each end one line, also when a CR LF is split between
  // two chunks; two CRs are a line between them.
  const std::string text = "GOTO/1,2,3\r\rGOTO/4,5,6\r\nGOTO/7,8,9\nEND\r";
  for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{11}, text.size()}) {
    CollectLines sink;
    preview::AptLineJoiner joiner(sink);
    for (std::size_t at = 0; at < text.size(); at += chunk)
      joiner.Feed(text.data() + at, std::min(chunk, text.size() - at));
    joiner.Finish();
    EXPECT_EQ(sink.statements, (std::vector<std::string>{"GOTO/1,2,3@1", "GOTO/4,5,6@3", "GOTO/7,8,9@4", "END@5"}))
        << chunk;
  }
}

TEST(AptLineJoiner, OverlongLineIsCutAndCountedAndTheNextStatementIsWhole) {
  const std::size_t cap = preview::AptLineJoiner::kMaxStatement;
  // The line is 5007 characters over the limit, counting PPRINT/. The excess is dropped, but its
  // line end still has to be seen, or the GOTO would be lost with it.
  const std::string text = "PPRINT/" + std::string(cap + 5000, 'A') + "\nGOTO/1,2,3\n";
  // In pieces of 4096 the long line is spread over several calls, so the limit has to hold for the
  // collected text and not just for one call.
  for (std::size_t chunk : {std::size_t{4096}, text.size()}) {
    Collect sink;
    preview::AptLineJoiner joiner(sink);
    for (std::size_t at = 0; at < text.size(); at += chunk)
      joiner.Feed(text.data() + at, std::min(chunk, text.size() - at));
    joiner.Finish();
    ASSERT_EQ(sink.statements.size(), 2u);
    EXPECT_EQ(sink.statements[0].size(), cap);
    EXPECT_EQ(sink.statements[1], "GOTO/1,2,3");
    EXPECT_EQ(joiner.truncatedStatements(), 1u);
  }
}

TEST(AptLineJoiner, EndlessContinuationStaysBounded) {
  Collect sink;
  preview::AptLineJoiner joiner(sink);
  const std::string line = "1,2,3,$\n";
  // Each line adds six characters once its $ is gone, 120,000 in all, and none of them ends the
  // statement.
  for (int i = 0; i < 20000; ++i) joiner.Feed(line.data(), line.size());
  // The first line without a $ ends the statement, so it comes out without a call to Finish.
  joiner.Feed("4\n", 2);
  ASSERT_EQ(sink.statements.size(), 1u);
  EXPECT_EQ(sink.statements[0].size(), preview::AptLineJoiner::kMaxStatement);
  // The count is of statements cut, not of lines dropped, so thousands of lost continuation lines
  // still count as one.
  EXPECT_EQ(joiner.truncatedStatements(), 1u);
}

}  // namespace

}  // namespace quorlan
