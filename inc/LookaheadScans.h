#pragma once
// Lookahead scans: read records ahead of the dispatch loop and put the file
// position back where it was.
//
// The scans frame records their own way (type byte, length byte, then as many
// payload bytes as the length byte says, whatever the type), which differs
// from the loop's framing for payload-less types stored with a length byte.
// A found record's payload is copied into a buffer of the size its layout
// defines: a longer payload is cut, a shorter one (or one cut off by the end
// of the file) leaves the rest of the buffer zero. The loop rejects such a
// record when it reaches it.
//
// Answers come from an index over the file built as the scans go (see
// inc/ScanIndex.h), so scanning ahead at every record stays linear overall.

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "inc/IncReader.h"

class IConversionObserver;
namespace quorlan {
class AptStreamOut;
}

namespace inc {

struct PartTextScan {
  std::string text;                   ///< the last Text record before the first tool change
  std::int32_t number = 0;            ///< part number of the first tool change, 0 without one
  std::optional<std::int32_t> units;  ///< units index of the first tool change, if any
};

/// Finds the part name and the units in force. `text` starts as the given text
/// and is replaced by every Text record before the first tool change.
PartTextScan ScanPartText(IncReader& reader, std::string text = {});

/// The cycle code (uint16 at 0) of the next CycleParameters or
/// CycleParametersExtended record; -1 when none follows.
std::int32_t ScanCycleKind(IncReader& reader);

/// floor(v + 0.5) of the float32 at 24 of the next WireSettings record; -1
/// when none follows. A WireSettings record of another length than 40 bytes,
/// or cut off, shows message 104 through `observer` and answers -1; the run
/// goes on. A value outside the int32 range answers INT32_MIN.
std::int32_t ScanWireValue(IncReader& reader, IConversionObserver& observer);

/// The float64 at 0 of the next record of `type` (60 or 61); 0.0 when none.
double ScanThickness(IncReader& reader, std::uint8_t type);

inline constexpr std::size_t kShortToolBytes = 36;
inline constexpr std::size_t kFullToolBytes = 196;

struct NextToolDefinition {
  bool shortForm = false;  ///< a MillToolShort or LatheToolShort was found
  bool fullForm = false;   ///< a ToolDefinition, LatheToolDefinition or SimpleToolDefinition
  std::int32_t type = 0;   ///< 7, 8, 9, 10, 17, or 0 when none follows
  std::array<std::uint8_t, kShortToolBytes> shortDefinition{};
  std::array<std::uint8_t, kFullToolBytes> fullDefinition{};
};

/// The next tool definition of any form.
NextToolDefinition ScanNextToolDefinition(IncReader& reader);

struct NextToolChange {
  bool shortForm = false;                                   ///< a ToolChangeShort to another tool was found
  bool fullForm = false;                                    ///< a ToolChange to another tool was found
  std::int32_t type = 0;                                    ///< 201, 199, or 0 when none follows
  std::array<std::uint8_t, kShortToolBytes> shortChange{};  ///< the ToolChangeShort found
  std::array<std::uint8_t, kFullToolBytes> fullChange{};    ///< the ToolChange found

  /// The tool number SELCTL/ prints: the found record's, or 0.
  std::int32_t ToolNumber() const;
};

/// The first later tool change whose tool number differs from `toolNumber`;
/// changes to the same tool are passed over.
NextToolChange ScanNextToolChange(IncReader& reader, std::int32_t toolNumber);

struct TurretLookahead {
  bool turret = false;    ///< the next tool goes on a turret
  std::int32_t flip = 0;  ///< flip of the ToolChange found (only with turret)
};

/// Whether the next tool definition and the next tool change make a turret
/// tool: both in full form, and the definition's kind 2 or 3, or 0 or 1 with
/// the change's turret-mounted bit set.
TurretLookahead NextToolChangeIsTurret(IncReader& reader);
inline bool NextToolChangeIsTurretTool(IncReader& reader) { return NextToolChangeIsTurret(reader).turret; }

/// The next ToolChange (type 199) along the scans' framing, as FindRecord with
/// restore finds it; nullopt when none follows.
std::optional<std::array<std::uint8_t, kFullToolBytes>> FindNextToolChangeRecord(IncReader& reader);

/// Writes the text of every ToolText record up to the next operation, tool
/// definition or tool change, one statement each.
void WriteToolTexts(IncReader& reader, quorlan::AptStreamOut& out);

/// Writes every queued DeferredText line, one statement each, and empties the queue.
void FlushDeferredTexts(std::deque<std::string>& queue, quorlan::AptStreamOut& out);

}  // namespace inc
