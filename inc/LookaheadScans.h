#pragma once
// Lookahead scans: read records ahead of the dispatch loop and put the file
// position back where it was. They answer values; what to write or show is
// the caller's decision.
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
#include <optional>
#include <string>

#include "inc/IncReader.h"

namespace quorlan::inc {

struct PartTextScan {
  std::string text;                   ///< the last Text record before the first tool change
  std::int32_t number = 0;            ///< part number of the first tool change, 0 without one
  std::optional<std::int32_t> units;  ///< units index of the first tool change, if any
};

/// Finds the part name and the units in force. `text` starts as the given text
/// and is replaced by every Text record before the first tool change.
PartTextScan ScanPartText(IncReader& reader, std::string text = {});

/// The cycle code of the next CycleParameters or CycleParametersExtended
/// record; -1 when none follows.
std::int32_t ScanCycleKind(IncReader& reader);

struct WireValueScan {
  std::optional<float> operationValue;  ///< of the next WireSettings; none when none follows or it is malformed
  bool malformed = false;               ///< the WireSettings found has another length than its layout, or is cut off
};

/// The operation value of the next WireSettings record.
WireValueScan ScanWireValue(IncReader& reader);

/// The float64 at 0 of the next record of `type` (Thickness2 or Thickness3); 0.0 when none.
double ScanThickness(IncReader& reader, std::uint8_t type);

/// The next tool definition of any form, as the turret test reads it.
struct ToolDefinitionScan {
  bool shortForm = false;     ///< a MillToolShort or LatheToolShort was found
  bool fullForm = false;      ///< a ToolDefinition, LatheToolDefinition or SimpleToolDefinition
  std::int32_t type = 0;      ///< 7, 8, 9, 10, 17, or 0 when none follows
  std::int32_t toolKind = 0;  ///< the int32 at 0 of a full form
};

/// The next tool definition of any form.
ToolDefinitionScan ScanNextToolDefinition(IncReader& reader);

/// A tool change found ahead, as SELCTL/, the turret test and the TOOLNO/
/// forms read it.
struct ToolChangeScan {
  bool shortForm = false;       ///< a ToolChangeShort to another tool was found
  bool fullForm = false;        ///< a ToolChange to another tool was found
  std::int32_t type = 0;        ///< type::ToolChangeShort, type::ToolChange, or 0 when none follows
  std::int32_t toolNumber = 0;  ///< the found record's (what SELCTL/ prints), 0 when none follows
  bool turretMounted = false;   ///< bit 0 of a ToolChange's toolChangeFlags
  std::int32_t flip = 0;        ///< of a ToolChange
};

/// The first later tool change whose tool number differs from `toolNumber`;
/// changes to the same tool are passed over.
ToolChangeScan ScanNextToolChange(IncReader& reader, std::int32_t toolNumber);

struct TurretLookahead {
  bool turret = false;    ///< the next tool goes on a turret
  std::int32_t flip = 0;  ///< flip of the ToolChange found (only with turret)
};

/// Whether the next tool definition and the next tool change make a turret
/// tool: both in full form, and IsTurretTool of the definition's kind and
/// the change's turret-mounted bit.
TurretLookahead NextToolChangeIsTurret(IncReader& reader);

/// The next ToolChange (not ToolChangeShort) of any tool along the scans'
/// framing, as FindRecord with restore finds it; nullopt when none follows.
std::optional<ToolChangeScan> FindNextToolChange(IncReader& reader);

/// The texts of the ToolText records from the reader's position up to the
/// next operation, tool definition or tool change, one at a time.
class ToolTextScan {
 public:
  explicit ToolTextScan(IncReader& reader);
  /// The next text (up to its first NUL), or nullopt when there is none.
  std::optional<std::string> Next();

 private:
  ScanIndex& index_;
  std::uint64_t next_;
};

}  // namespace quorlan::inc
