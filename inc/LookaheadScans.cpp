/*
 * Looks ahead in the file for values that are needed before the loop reaches their records. A scan
 * asks the reader's index for a matching record from the current position on and decodes a few
 * fields, without moving the reader. An offset at or past End() means that nothing was found, so
 * it is tested before the record there is used. Most payloads are padded to the part of the layout
 * that is read, so a short record still decodes; wire settings must have their exact length
 * instead.
 */
#include "inc/LookaheadScans.h"

#include <cmath>

#include "inc/MotionRecords.h"
#include "inc/RecordTypes.h"
#include "inc/ScanIndex.h"
#include "inc/SetupRecords.h"
#include "inc/ToolRecords.h"

namespace quorlan::inc {
namespace {

const TypeSet kCycleParameters = MakeTypeSet({type::CycleParameters, type::CycleParametersExtended});
const TypeSet kWireSettings = MakeTypeSet({type::WireSettings});
// Without the short form: FindNextToolChange passes over short changes, while ScanNextToolChange
// can answer either form.
const TypeSet kToolChangeFull = MakeTypeSet({type::ToolChange});
// A type added here counts as a full form in ScanNextToolDefinition unless it is also named among
// the short ones there, and its kind is then read at the mill layout's offset.
const TypeSet kToolDefinitions = MakeTypeSet({type::MillToolShort, type::ToolDefinition, type::LatheToolShort,
                                              type::LatheToolDefinition, type::SimpleToolDefinition});
// Tool texts belong to the tool change before them: they end at the next
// operation, tool definition or tool change.
const TypeSet kToolTextOrStop =
    MakeTypeSet({type::ToolText, type::Operation, type::MillToolShort, type::ToolDefinition, type::LatheToolShort,
                 type::LatheToolDefinition, type::SimpleToolDefinition, type::ToolChangeShort, type::ToolChange});

/// The most a text record holds.
constexpr std::size_t kTextBytesMax = 510;

/// A short change is kept as the scans have always kept it: in a buffer of
/// its layout's size.
constexpr std::size_t kShortChangeBytes = ToolChangeShortLayout::kBytes;

}  // namespace

PartTextScan ScanPartText(IncReader& reader, std::string text) {
  ScanIndex& index = reader.Scans();
  const ScanIndex::PartTextHit hit = index.PartText(reader.Position());
  PartTextScan result;
  // The caller's text stands when no text record was found. The limit of 510 is the most a length
  // byte can declare, 2 x 255, so it shortens no payload.
  result.text = hit.lastText ? ReadText(index.PayloadAt(*hit.lastText), 0, kTextBytesMax) : std::move(text);
  if (hit.toolChange < index.End()) {
    if (index.TypeAt(hit.toolChange) == type::ToolChangeShort) {
      using Short = ToolChangeShortLayout;
      const auto change = PaddedLayout<Short::kBytes>(index.PayloadAt(hit.toolChange));
      result.units = ShortChangeFlags{Short::flagsWord(change)}.unitsIndex();
      result.number = Short::partNumber(change);
    } else {
      using Full = ToolChangeLayout;
      const auto change = PaddedLayout<Full::kBytes>(index.PayloadAt(hit.toolChange));
      // Only the lowest bit counts: a code of 2 gives 0 and a code of 3 gives 1.
      result.units = Full::unitsCode(change) & 1;
      result.number = Full::partNumber(change);
    }
  }
  return result;
}

std::int32_t ScanCycleKind(IncReader& reader) {
  ScanIndex& index = reader.Scans();
  const std::uint64_t found = index.FirstOf(kCycleParameters, reader.Position());
  // -1 stands for no cycle parameters ahead.
  if (found >= index.End()) return -1;
  using Parameters = CycleParametersLayout;
  // Padded only as far as the end of cycleCode, the one field needed, so both parameter types can
  // be read through this layout whatever follows it.
  return Parameters::cycleCode(PaddedLayout<Parameters::cycleCode.End()>(index.PayloadAt(found)));
}

WireValueScan ScanWireValue(IncReader& reader) {
  ScanIndex& index = reader.Scans();
  const std::uint64_t found = index.FirstOf(kWireSettings, reader.Position());
  if (found >= index.End()) return {};
  using Wire = WireSettingsLayout;
  const Payload payload = index.PayloadAt(found);
  // Both lengths are tested, since a record may declare the right length and still be cut off by
  // the end of the file. The flag tells such a broken record from none at all, which answers {}.
  if (index.DeclaredLengthAt(found) != Wire::kBytes || payload.size() != Wire::kBytes) return {std::nullopt, true};
  return {Wire::wireOperationValue(payload), false};
}

double ScanThickness(IncReader& reader, std::uint8_t thicknessType) {
  ScanIndex& index = reader.Scans();
  const std::uint64_t found = index.FirstOf(MakeTypeSet({thicknessType}), reader.Position());
  // No record reads as thickness 0, the same as a stored zero.
  if (found >= index.End()) return 0.0;
  return ThicknessLayout::thickness(PaddedLayout<ThicknessLayout::kBytes>(index.PayloadAt(found)));
}

ToolDefinitionScan ScanNextToolDefinition(IncReader& reader) {
  ScanIndex& index = reader.Scans();
  ToolDefinitionScan result;
  const std::uint64_t found = index.FirstOf(kToolDefinitions, reader.Position());
  // Neither form flag is set here, which is how callers see that no definition follows.
  if (found >= index.End()) return result;
  result.type = index.TypeAt(found).value_or(0);
  if (result.type == type::MillToolShort || result.type == type::LatheToolShort) {
    result.shortForm = true;
  } else {
    result.fullForm = true;
    using Full = MillToolLayout;  // the lathe layout's kind is at the same offset
    result.toolKind = Full::toolKind(PaddedLayout<Full::toolKind.End()>(index.PayloadAt(found)));
  }
  return result;
}

namespace {

/// A ToolChange or ToolChangeShort at `p`, its payload padded to its layout.
ToolChangeScan ToolChangeAt(ScanIndex& index, std::uint64_t p) {
  ToolChangeScan result;
  result.type = index.TypeAt(p).value_or(0);
  if (result.type == type::ToolChangeShort) {
    result.shortForm = true;
    // A short change yields the tool number alone; turretMounted and flip are filled from the full
    // form only.
    result.toolNumber = ToolChangeShortLayout::toolNumber(PaddedLayout<kShortChangeBytes>(index.PayloadAt(p)));
    return result;
  }
  using Full = ToolChangeLayout;
  const auto change = PaddedLayout<Full::kBytes>(index.PayloadAt(p));
  result.fullForm = true;
  result.toolNumber = Full::toolNumber(change);
  result.turretMounted = (Full::toolChangeFlags(change) & Full::kTurretMounted) != 0;
  result.flip = Full::flip(change);
  return result;
}

}  // namespace

ToolChangeScan ScanNextToolChange(IncReader& reader, std::int32_t toolNumber) {
  ScanIndex& index = reader.Scans();
  // The index is given toolNumber too, so the answer depends on the tool as well as on the
  // position.
  const std::uint64_t found = index.NextDifferentToolChange(reader.Position(), toolNumber);
  if (found >= index.End()) return {};
  return ToolChangeAt(index, found);
}

// Both scans start from the same position, so the definition and the change may come in either
// order and need not be neighbours.
TurretLookahead NextToolChangeIsTurret(IncReader& reader) {
  const ToolDefinitionScan definition = ScanNextToolDefinition(reader);
  const ToolChangeScan change = ScanNextToolChange(reader, -1);
  // Both must be full forms, as the short ones give neither tool kind nor turret flag. A short
  // definition with a full one behind it still answers no, because only the first is looked at.
  if (!definition.fullForm || !change.fullForm) return {};
  if (!IsTurretTool(definition.toolKind, change.turretMounted)) return {};
  return {true, change.flip};
}

std::optional<ToolChangeScan> FindNextToolChange(IncReader& reader) {
  ScanIndex& index = reader.Scans();
  const std::uint64_t found = index.FirstOf(kToolChangeFull, reader.Position());
  if (found >= index.End()) return std::nullopt;
  return ToolChangeAt(index, found);
}

// next_ is computed through index_, so index_ has to be declared before it in the class.
ToolTextScan::ToolTextScan(IncReader& reader)
    : index_(reader.Scans()), next_(index_.FirstOf(kToolTextOrStop, reader.Position())) {}

std::optional<std::string> ToolTextScan::Next() {
  // next_ stays on the stopping record, so further calls keep answering nullopt. With text, text,
  // tool change, text ahead, two strings come out and the last text is left to its own change.
  if (next_ >= index_.End() || index_.TypeAt(next_) != type::ToolText) return std::nullopt;
  const Payload payload = index_.PayloadAt(next_);
  // The search starts one record further on; from next_ itself it would find the same text again.
  next_ = index_.FirstOf(kToolTextOrStop, index_.Step(next_));
  return ReadText(payload, 0, payload.size());
}

}  // namespace quorlan::inc
