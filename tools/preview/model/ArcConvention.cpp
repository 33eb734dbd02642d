/*
 * Settles which way arcs turn as far as a file's words can tell, and answers lookups per tool
 * path. DialectDetector takes statements and comments in file order; the first telling one passes
 * through Decide and fixes the outcome, while weaker signs count only in Result. ArcReading holds
 * one convention for the file and a sorted list of the paths that differ from it.
 */
#include "tools/preview/model/ArcConvention.h"

#include <algorithm>
#include <cctype>

#include "tools/preview/read/AptStatement.h"

namespace quorlan::preview {
namespace {

// Only `text` is folded to upper case, so `upperName` must be given in capitals for its letters to
// match.
bool ContainsUpper(std::string_view text, std::string_view upperName) {
  const auto it = std::search(text.begin(), text.end(), upperName.begin(), upperName.end(),
                              [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
  return it != text.end();
}

// A CIRCLE/ of quorlan has seven numbers: centre, axis, radius.
constexpr std::size_t kQuorlanCircleNumbers = 7;

}  // namespace

ArcConvention ArcReading::For(std::uint32_t operation) const {
  if (paths_.empty()) return file_;
  // The binary search relies on SetForPath being called with increasing operations, since that
  // appends without sorting. With paths 2 and 5 stored, a lookup of 3 lands on 5, fails the
  // equality test and gets the file's convention.
  const auto found = std::lower_bound(paths_.begin(), paths_.end(), operation,
                                      [](const auto& path, std::uint32_t op) { return path.first < op; });
  return found != paths_.end() && found->first == operation ? found->second : file_;
}

void ArcReading::SetForPath(std::uint32_t operation, ArcConvention convention) {
  paths_.emplace_back(operation, convention);
}

std::string ArcDialect::Evidence() const {
  return std::string(ConventionName(convention)) + ": " + reason + (tieBreak.empty() ? "" : "; from " + tieBreak);
}

const char* ConventionName(ArcConvention convention) {
  return convention == ArcConvention::Clockwise ? "clockwise" : "counter-clockwise";
}

void DialectDetector::Decide(ArcConvention convention, std::string reason) {
  if (decided_) return;
  decided_ = true;
  decision_ = {convention, std::move(reason), {}};
}

void DialectDetector::Comment(std::string_view text, std::uint64_t line) {
  if (ContainsUpper(text, "INC TO APT TRANSLATOR"))
    Decide(ArcConvention::CounterClockwise, "quorlan's header line (line " + std::to_string(line) + ")");
}

void DialectDetector::Statement(std::string_view text, std::uint64_t line) {
  const AptStatement s(text);
  const std::string at = " (line " + std::to_string(line) + ")";
  if (s.HasMajor("TOOL PATH")) return Decide(ArcConvention::Clockwise, "TOOL PATH/" + at);
  if (s.HasMajor("MSYS")) return Decide(ArcConvention::Clockwise, "MSYS/" + at);
  if (s.HasMajor("LOAD") && s.IsWord(0, "TOOL")) return Decide(ArcConvention::Clockwise, "LOAD/TOOL" + at);
  if (s.HasMajor("CIRCLE")) {
    const std::size_t numbers = s.LeadingNumbers();
    // More than seven numbers decide at once. Exactly seven are only a hint, as a telling word may
    // still follow, and fewer say nothing.
    if (numbers > kQuorlanCircleNumbers)
      return Decide(ArcConvention::Clockwise, "CIRCLE/ with " + std::to_string(numbers) + " values" + at);
    if (numbers == kQuorlanCircleNumbers) sawShortCircle_ = true;
  }
}

ArcDialect DialectDetector::Result() const {
  if (decided_) return decision_;
  if (sawShortCircle_) return {ArcConvention::CounterClockwise, "7-value CIRCLE/ only", {}};
  return {ArcConvention::CounterClockwise, "no dialect words, APT's rule", {}};
}

}  // namespace quorlan::preview
