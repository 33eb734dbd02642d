// The indexed lookahead scans against the plain ones, on generated files
// that mix well-formed records with the malformed cases where the loop's
// framing and the scans' framing part ways: payload-less types stored with a
// length byte, wrong lengths, a missing length byte, payloads cut off by the
// end of the file.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "context/ConversionObserver.h"
#include "context/NumberConversions.h"
#include "inc/RecordTypes.h"
#include "inc/ScanIndex.h"
#include "tests/inc/LiteralScans.h"

namespace quorlan {

namespace {

namespace type = inc::type;

/// Record types the scans look for, and a few they pass over.
constexpr std::uint8_t kTypes[] = {type::ToolChange,
                                   type::ToolChangeShort,
                                   type::Text,
                                   type::ToolText,
                                   type::Operation,
                                   type::MillToolShort,
                                   type::ToolDefinition,
                                   type::LatheToolShort,
                                   type::LatheToolDefinition,
                                   type::SimpleToolDefinition,
                                   type::CycleParameters,
                                   type::CycleParametersExtended,
                                   type::WireSettings,
                                   type::Thickness2,
                                   type::Thickness3,
                                   type::Stop,
                                   type::FeedPoint,
                                   250};

// The file depends on the seed and the record count alone. The engine's sequence is fixed by the
// standard but the distribution's mapping is not, so another standard library may build other
// files from the same seeds.
class FileGenerator {
 public:
  explicit FileGenerator(std::uint32_t seed) : random_(seed) {}

  std::vector<std::uint8_t> Make(int records) {
    // Zeros do for the header because the comparison seeks straight to its positions and does not
    // call CheckHeader.
    std::vector<std::uint8_t> file(inc::kHeaderBytes, 0);
    for (int i = 0; i < records; ++i) AppendRecord(file);
    if (Chance(4)) file.push_back(Pick(kTypes));  // a type byte without its length byte
    // One to three bytes go. The size guard leaves at least one byte after the header, so the cut
    // can't reach into the header itself. It may remove the lone type byte just added.
    if (Chance(4) && file.size() > inc::kHeaderBytes + 3) file.resize(file.size() - 1 - Below(3));  // cut off
    return file;
  }

 private:
  bool Chance(int oneIn) { return Below(oneIn) == 0; }
  // The distribution includes both bounds, hence n - 1. n must be at least 1, since 0 would wrap
  // round to the full 32-bit range.
  std::uint32_t Below(std::uint32_t n) { return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(random_); }
  template <std::size_t N>
  std::uint8_t Pick(const std::uint8_t (&items)[N]) {
    return items[Below(N)];
  }

  std::uint32_t LengthWords(std::uint8_t t) {
    // Lengths are in two-byte words: the free-length types get 1 to 6 words, or 2 to 12 bytes, and
    // the others half of their table size.
    const std::uint32_t natural =
        (t == type::Text || t == type::ToolText || t == 250) ? 1 + Below(6) : inc::RecordType(t).payloadBytes / 2;
    // Stop gets 0 to 3 words and the others 0 to 119, which still fits the length byte. The draw
    // can hit the right length by chance.
    if (Chance(6)) return Below(t == type::Stop ? 4 : 120);  // wrong on purpose
    return natural;
  }

  void AppendRecord(std::vector<std::uint8_t>& file) {
    const std::uint8_t t = Pick(kTypes);
    const std::uint32_t words = LengthWords(t);
    file.push_back(t);
    file.push_back(static_cast<std::uint8_t>(words));
    std::vector<std::uint8_t> payload(2 * words);
    // Two bytes in three, on average, come from 0 to 3, the rest from the full byte range.
    for (auto& b : payload) b = static_cast<std::uint8_t>(Below(Chance(3) ? 256 : 4));
    // Tool numbers from a small set, so that repeats and differences both occur.
    const std::int32_t tool = static_cast<std::int32_t>(Below(3)) - 1;
    // A wrong length can leave the payload too short for a field, so these writes check the size
    // first: two bytes at offset 6 need 8.
    if (t == type::ToolChangeShort && payload.size() >= 8) inc::PutLE<std::int16_t>(payload, 6, tool);
    if (t == type::ToolChange && payload.size() >= 108) {
      inc::PutLE<std::int32_t>(payload, 60, tool);
      // Offset 100 holds the turret flag in its lowest bit, so 0 and 1 give both answers.
      inc::PutLE<std::int32_t>(payload, 100, Below(2));
    }
    if ((t == type::ToolDefinition || t == type::LatheToolDefinition) && payload.size() >= 4)
      inc::PutLE<std::int32_t>(payload, 0, Below(5));
    // 3e9 lies above 2147483647, the largest 32-bit signed integer, so this value can't be rounded
    // to one.
    if (t == type::WireSettings && payload.size() >= 28 && Chance(5)) inc::PutLE<float>(payload, 24, 3e9f);
    file.insert(file.end(), payload.begin(), payload.end());
  }

  std::mt19937 random_;
};

/// The positions the loop stops at (its framing: no payload for payload-less
/// types), then some arbitrary ones.
std::vector<std::uint64_t> QueryPositions(const std::vector<std::uint8_t>& file, std::mt19937& random) {
  std::vector<std::uint64_t> positions;
  std::uint64_t p = inc::kHeaderBytes;
  while (p < file.size()) {
    positions.push_back(p);
    const bool none = inc::RecordType(file[p]).check == inc::PayloadCheck::None;
    // A Stop stored with length 2 advances p by 2 here, where the scans advance by 6. The size
    // test also keeps file[p + 1] in range, and a lone last type byte moves p past the end.
    p += 2 + (none || p + 1 >= file.size() ? 0 : 2u * file[p + 1]);
  }
  positions.push_back(file.size());
  // The remainder runs from 0 to the file size, so queries also fall in the header, inside
  // payloads and at the end.
  for (int i = 0; i < 40; ++i) positions.push_back(random() % (file.size() + 1));
  std::shuffle(positions.begin(), positions.end(), random);
  return positions;
}

std::vector<std::string> IndexedToolTexts(inc::IncReader& reader) {
  std::vector<std::string> texts;
  inc::ToolTextScan scan(reader);
  while (auto text = scan.Next()) texts.push_back(*text);
  return texts;
}

std::vector<std::string> LiteralToolTexts(inc::IncReader& reader) { return literal::ToolTexts(reader); }

void ExpectSameDefinition(const inc::ToolDefinitionScan& a, const inc::ToolDefinitionScan& b) {
  EXPECT_EQ(a.shortForm, b.shortForm);
  EXPECT_EQ(a.fullForm, b.fullForm);
  EXPECT_EQ(a.type, b.type);
  EXPECT_EQ(a.toolKind, b.toolKind);
}

void ExpectSameChange(const inc::ToolChangeScan& a, const inc::ToolChangeScan& b) {
  EXPECT_EQ(a.shortForm, b.shortForm);
  EXPECT_EQ(a.fullForm, b.fullForm);
  EXPECT_EQ(a.type, b.type);
  EXPECT_EQ(a.toolNumber, b.toolNumber);
  EXPECT_EQ(a.turretMounted, b.turretMounted);
  EXPECT_EQ(a.flip, b.flip);
}

// Both readers are placed once and then run the scans in turn without another seek. A scan that
// left its reader elsewhere would upset the comparisons after it or the position checks at the
// end.
void CompareAt(inc::IncReader& indexed, inc::IncReader& plain, std::uint64_t p) {
  indexed.SeekTo(p);
  plain.SeekTo(p);
  SCOPED_TRACE(testing::Message() << "position " << p);

  const inc::PartTextScan a = inc::ScanPartText(indexed, "start");
  const inc::PartTextScan b = literal::ScanPartText(plain, "start");
  EXPECT_EQ(a.text, b.text);
  EXPECT_EQ(a.number, b.number);
  EXPECT_EQ(a.units, b.units);

  EXPECT_EQ(inc::ScanCycleKind(indexed), literal::ScanCycleKind(plain));

  int messages = 0;
  const inc::WireValueScan wire = inc::ScanWireValue(indexed);
  // The indexed scan gives an optional unrounded value, the plain one an integer with -1 for none,
  // so the first is brought to the form of the second. The plain call also has to run before
  // messages is looked at.
  EXPECT_EQ(wire.operationValue ? context::RoundedToInt32(*wire.operationValue) : -1,
            literal::ScanWireValue(plain, messages));
  EXPECT_EQ(wire.malformed, messages != 0);
  for (std::uint8_t t : {type::Thickness2, type::Thickness3})
    EXPECT_EQ(inc::ScanThickness(indexed, t), literal::ScanThickness(plain, t));

  ExpectSameDefinition(inc::ScanNextToolDefinition(indexed), literal::ScanNextToolDefinition(plain));
  // -1, 0 and 1 are the numbers AppendRecord writes on purpose; 7 stands for a tool it does not
  // write.
  for (std::int32_t tool : {-1, 0, 1, 7})
    ExpectSameChange(inc::ScanNextToolChange(indexed, tool), literal::ScanNextToolChange(plain, tool));
  const inc::TurretLookahead ta = inc::NextToolChangeIsTurret(indexed);
  const inc::TurretLookahead tb = literal::NextToolChangeIsTurret(plain);
  EXPECT_EQ(ta.turret, tb.turret);
  EXPECT_EQ(ta.flip, tb.flip);

  const auto found = inc::FindNextToolChange(indexed);
  // The expected answer comes from a plain search that returns to its start, decoded field by
  // field below.
  const auto expected = plain.FindRecord(type::ToolChange, true);
  // A mismatch has to leave the function here, because the lines below dereference both results.
  ASSERT_EQ(found.has_value(), expected.has_value());
  if (found) {
    // The stored payload may be shorter than the 108 bytes these fields reach to, so they are read
    // from a 196-byte layout instead.
    const auto change = inc::PaddedLayout<196>(*expected);
    EXPECT_EQ(found->toolNumber, inc::I32(change, 60));
    EXPECT_EQ(found->turretMounted, (inc::I32(change, 100) & 1) != 0);
    EXPECT_EQ(found->flip, inc::I32(change, 104));
  }

  EXPECT_EQ(IndexedToolTexts(indexed), LiteralToolTexts(plain));
  EXPECT_EQ(indexed.Position(), p);
  EXPECT_EQ(plain.Position(), p);
}

// Files have 5 to 64 records. The query generator runs on from file to file, so repeating one
// seed's positions means running the seeds before it too, while the file itself needs just its own
// seed.
TEST(ScanIndex, AnswersAsThePlainScansOnGeneratedFiles) {
  std::mt19937 random(20261216);
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    FileGenerator generator(seed);
    const std::vector<std::uint8_t> file = generator.Make(5 + static_cast<int>(seed % 60));
    inc::IncReader indexed(file);
    inc::IncReader plain(file);
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // Asked twice in different orders, so that remembered answers are used too.
    for (int round = 0; round < 2; ++round)
      for (std::uint64_t p : QueryPositions(file, random)) CompareAt(indexed, plain, p);
    // Stopping after the first failing file keeps its trace from being buried under those of later
    // seeds.
    if (HasFailure()) return;
  }
}

// The bytes have no file header, so positions count from 0. Stop covers 0 to 5 (2 + 2 * 2), Text 6
// to 9, and the last Stop is a single byte at 10.
TEST(ScanIndex, StepFollowsTheLengthByteForEveryType) {
  // Stop stored with length 2: the loop reads the next record from inside it,
  // the scans pass over the two words.
  const std::vector<std::uint8_t> file = {type::Stop, 2, 0xC7, 0, 0, 0, type::Text, 1, 'A', 0, type::Stop};
  const inc::MemorySource source(file);
  inc::ScanIndex index(source);
  EXPECT_EQ(index.Step(0), 6u);
  EXPECT_EQ(index.Step(6), 10u);
  EXPECT_EQ(index.Step(10), 11u);  // a type byte without a length byte ends the file
  // A type that is not found gives the file size, 11, in place of a position.
  EXPECT_EQ(index.FirstOf(inc::MakeTypeSet({type::ToolChange}), 0), 11u);
  EXPECT_EQ(index.FirstOf(inc::MakeTypeSet({type::ToolChange}), 2), 2u);  // from inside the Stop
  EXPECT_EQ(index.PartText(0).lastText, std::optional<std::uint64_t>(6));
}

}  // namespace

}  // namespace quorlan
