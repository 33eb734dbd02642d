#include "inc/LookaheadScans.h"

#include <cmath>
#include <limits>

#include "apt/AptStreamOut.h"
#include "context/ConversionObserver.h"
#include "inc/IncErrors.h"
#include "inc/RecordTypes.h"
#include "inc/ScanIndex.h"

namespace inc {
namespace {

const TypeSet kCycleParameters = MakeTypeSet({type::CycleParameters, type::CycleParametersExtended});
const TypeSet kWireSettings = MakeTypeSet({type::WireSettings});
const TypeSet kToolChangeFull = MakeTypeSet({type::ToolChange});
const TypeSet kToolDefinitions = MakeTypeSet({type::MillToolShort, type::ToolDefinition, type::LatheToolShort,
                                              type::LatheToolDefinition, type::SimpleToolDefinition});
// WriteToolTexts stops at the next operation, tool definition or tool change;
// ToolText records on the way are written.
const TypeSet kToolTextOrStop =
    MakeTypeSet({type::ToolText, type::Operation, type::MillToolShort, type::ToolDefinition, type::LatheToolShort,
                 type::LatheToolDefinition, type::SimpleToolDefinition, type::ToolChangeShort, type::ToolChange});

constexpr std::size_t kWireSettingsBytes = 40;

/// floor(v + 0.5) as an int32; values the int32 cannot hold (NaN included)
/// give INT32_MIN, as the processor's conversion does.
std::int32_t RoundToInt32(float v) {
  const double rounded = std::floor(static_cast<double>(v) + 0.5);
  if (!(rounded >= -2147483648.0 && rounded < 2147483648.0)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(rounded);
}

}  // namespace

PartTextScan ScanPartText(IncReader& reader, std::string text) {
  ScanIndex& index = reader.Scans();
  const ScanIndex::PartTextHit hit = index.PartText(reader.Position());
  PartTextScan result;
  result.text = hit.lastText ? TextField(index.PayloadAt(*hit.lastText), 0, 510) : std::move(text);
  if (hit.toolChange < index.End()) {
    if (index.TypeAt(hit.toolChange) == type::ToolChangeShort) {
      const auto layout = PaddedLayout<kShortToolBytes>(index.PayloadAt(hit.toolChange));
      result.units = (U16(layout, 32) >> 2) & 1;
      result.number = I16(layout, 0);
    } else {
      const auto layout = PaddedLayout<kFullToolBytes>(index.PayloadAt(hit.toolChange));
      result.units = I32(layout, 44) & 1;
      result.number = I32(layout, 48);
    }
  }
  return result;
}

std::int32_t ScanCycleKind(IncReader& reader) {
  ScanIndex& index = reader.Scans();
  const std::uint64_t found = index.FirstOf(kCycleParameters, reader.Position());
  if (found >= index.End()) return -1;
  return U16(PaddedLayout<2>(index.PayloadAt(found)), 0);
}

std::int32_t ScanWireValue(IncReader& reader, IConversionObserver& observer) {
  ScanIndex& index = reader.Scans();
  const std::uint64_t found = index.FirstOf(kWireSettings, reader.Position());
  if (found >= index.End()) return -1;
  const bool hasLengthByte = found + 1 < index.End();
  const std::size_t declared = hasLengthByte ? 2u * U8(reader.FileBytes(), found + 1) : 0;
  const Bytes payload = index.PayloadAt(found);
  if (declared != kWireSettingsBytes || payload.size() != kWireSettingsBytes) {
    observer.ShowMessage(kMessage104);
    return -1;
  }
  return RoundToInt32(F32(payload, 24));
}

double ScanThickness(IncReader& reader, std::uint8_t thicknessType) {
  ScanIndex& index = reader.Scans();
  const std::uint64_t found = index.FirstOf(MakeTypeSet({thicknessType}), reader.Position());
  if (found >= index.End()) return 0.0;
  return F64(PaddedLayout<8>(index.PayloadAt(found)), 0);
}

NextToolDefinition ScanNextToolDefinition(IncReader& reader) {
  ScanIndex& index = reader.Scans();
  NextToolDefinition result;
  const std::uint64_t found = index.FirstOf(kToolDefinitions, reader.Position());
  if (found >= index.End()) return result;
  result.type = index.TypeAt(found);
  if (result.type == type::MillToolShort || result.type == type::LatheToolShort) {
    result.shortForm = true;
    result.shortDefinition = PaddedLayout<kShortToolBytes>(index.PayloadAt(found));
  } else {
    result.fullForm = true;
    result.fullDefinition = PaddedLayout<kFullToolBytes>(index.PayloadAt(found));
  }
  return result;
}

std::int32_t NextToolChange::ToolNumber() const {
  if (shortForm) return I16(shortChange, 6);
  if (fullForm) return I32(fullChange, 60);
  return 0;
}

NextToolChange ScanNextToolChange(IncReader& reader, std::int32_t toolNumber) {
  ScanIndex& index = reader.Scans();
  NextToolChange result;
  const std::uint64_t found = index.NextDifferentToolChange(reader.Position(), toolNumber);
  if (found >= index.End()) return result;
  result.type = index.TypeAt(found);
  if (result.type == type::ToolChangeShort) {
    result.shortForm = true;
    result.shortChange = PaddedLayout<kShortToolBytes>(index.PayloadAt(found));
  } else {
    result.fullForm = true;
    result.fullChange = PaddedLayout<kFullToolBytes>(index.PayloadAt(found));
  }
  return result;
}

TurretLookahead NextToolChangeIsTurret(IncReader& reader) {
  const NextToolDefinition definition = ScanNextToolDefinition(reader);
  const NextToolChange change = ScanNextToolChange(reader, -1);
  if (!definition.fullForm || !change.fullForm) return {};
  const std::int32_t kind = I32(definition.fullDefinition, 0);
  const bool mounted = (I32(change.fullChange, 100) & 1) != 0;
  const bool turret = kind == 2 || kind == 3 || ((kind == 0 || kind == 1) && mounted);
  if (!turret) return {};
  return {true, I32(change.fullChange, 104)};
}

std::optional<std::array<std::uint8_t, kFullToolBytes>> FindNextToolChangeRecord(IncReader& reader) {
  ScanIndex& index = reader.Scans();
  const std::uint64_t found = index.FirstOf(kToolChangeFull, reader.Position());
  if (found >= index.End()) return std::nullopt;
  return PaddedLayout<kFullToolBytes>(index.PayloadAt(found));
}

void WriteToolTexts(IncReader& reader, quorlan::AptStreamOut& out) {
  ScanIndex& index = reader.Scans();
  std::uint64_t found = index.FirstOf(kToolTextOrStop, reader.Position());
  while (found < index.End() && index.TypeAt(found) == type::ToolText) {
    const Bytes payload = index.PayloadAt(found);
    out.Write(TextField(payload, 0, payload.size()));
    found = index.FirstOf(kToolTextOrStop, index.Step(found));
  }
}

void FlushDeferredTexts(std::deque<std::string>& queue, quorlan::AptStreamOut& out) {
  for (const std::string& line : queue) out.Write(line);
  queue.clear();
}

}  // namespace inc
