#pragma once
// Payload layouts of the tool records: tool definitions and tool changes in
// their short and full forms, the packed flag words of the short forms, and
// the spindle speed record. Fields that no statement reads are named
// reserved<offset>. The loop keeps decoded values, never these bytes
// (driver/values/ToolValues.h, where the short forms are widened).

#include <cstddef>
#include <cstdint>

#include "inc/Field.h"

namespace quorlan::inc {

/// ToolDefinition and SimpleToolDefinition.
#define QUORLAN_MILL_TOOL_FIELDS(X)                 \
  X(std::int32_t, toolKind, 0, Key("kind"))         \
  X(std::int32_t, libraryNumber, 4, Key("library")) \
  X(Text<40>, description, 8, Key("desc"))          \
  X(std::int32_t, material, 48, Key("material"))    \
  X(std::int32_t, controlPoint, 56, Key("control")) \
  X(std::int32_t, fluteCount, 60, Key("flutes"))    \
  X(double, cornerRadius, 76, Key("corner"))        \
  X(double, radius, 84, Key("radius"))              \
  X(double, reserved92, 92, Unnamed())              \
  X(double, clearRadius, 100, Key("clear"))         \
  X(double, reserved108, 108, Unnamed())            \
  X(double, tipAngle, 116, Key("tip"))              \
  X(double, taperAngle, 124, Key("taper"))          \
  X(double, height, 132, Key("height"))             \
  X(double, reserved140, 140, Unnamed())
struct MillToolLayout {
  QUORLAN_LAYOUT(196, QUORLAN_MILL_TOOL_FIELDS)
};

/// MillToolShort. The flags word packs the fields of the full form (see ShortToolFlags).
#define QUORLAN_MILL_TOOL_SHORT_FIELDS(X)          \
  X(float, cornerRadius, 0, Key("corner"))         \
  X(float, radius, 4, Key("radius"))               \
  X(float, reserved8, 8, Key("f8"))                \
  X(float, clearRadius, 12, Key("clear"))          \
  X(std::uint16_t, toolFlags, 16, Packed("flags")) \
  X(std::uint8_t, libraryNumber, 17, Unnamed())
struct MillToolShortLayout {
  QUORLAN_LAYOUT(18, QUORLAN_MILL_TOOL_SHORT_FIELDS)
};

/// LatheToolDefinition.
#define QUORLAN_LATHE_TOOL_FIELDS(X)                   \
  X(std::int32_t, toolKind, 0, Key("kind"))            \
  X(std::int32_t, libraryNumber, 4, Key("library"))    \
  X(Text<40>, description, 8, Key("desc"))             \
  X(std::int32_t, material, 48, Key("material"))       \
  X(std::int32_t, formCode, 52, Key("form"))           \
  X(std::int32_t, controlPoint, 56, Key("control"))    \
  X(std::int32_t, orientation, 60, Key("orientation")) \
  X(std::int32_t, reserved64, 64, Unnamed())           \
  X(double, tipRadius, 80, Key("tip"))                 \
  X(double, width, 88, Key("width"))                   \
  X(double, rearValue, 96, Key("rear"))                \
  X(double, frontValue, 104, Key("front"))             \
  X(double, clearance, 112, Key("clearance"))          \
  X(double, reserved152, 152, Unnamed())               \
  X(double, reserved160, 160, Unnamed())               \
  X(double, reserved168, 168, Unnamed())
struct LatheToolLayout {
  QUORLAN_LAYOUT(176, QUORLAN_LATHE_TOOL_FIELDS)
  /// formCode that adds the clearance to the TOOLNO/ statement.
  static constexpr std::int32_t kFormWithClearance = 3;
};

/// LatheToolShort.
#define QUORLAN_LATHE_TOOL_SHORT_FIELDS(X)             \
  X(float, tipRadius, 0, Key("tip"))                   \
  X(float, width, 4, Key("width"))                     \
  X(float, rearValue, 8, Key("rear"))                  \
  X(float, frontValue, 12, Key("front"))               \
  X(std::uint16_t, toolFlags, 16, Packed("flags"))     \
  X(std::uint8_t, libraryNumber, 17, Unnamed())        \
  X(std::int16_t, orientation, 18, Key("orientation")) \
  X(std::int16_t, reserved20, 20, Unnamed())           \
  X(std::int16_t, reserved22, 22, Unnamed())           \
  X(std::int16_t, reserved24, 24, Unnamed())           \
  X(float, clearance, 26, Key("clearance"))            \
  X(float, reserved30, 30, Unnamed())
struct LatheToolShortLayout {
  QUORLAN_LAYOUT(34, QUORLAN_LATHE_TOOL_SHORT_FIELDS)
};

/// The flags word of both short tool definitions: bit 0 the control point,
/// bits 1 to 3 the material, bits 4 to 7 the tool kind, bits 8 to 15 the
/// library number (also readable as the byte at 17).
struct ShortToolFlags {
  std::uint16_t word = 0;
  std::int32_t controlPoint() const { return word & 1; }
  std::int32_t material() const { return (word >> 1) & 7; }
  std::int32_t toolKind() const { return (word >> 4) & 15; }
};

/// ToolChange.
#define QUORLAN_TOOL_CHANGE_FIELDS(X)                            \
  X(std::int32_t, reserved0, 0, Unnamed())                       \
  X(std::int32_t, unitsCode, 44, Key("units"))                   \
  X(std::int32_t, partNumber, 48, Key("part"))                   \
  X(std::int32_t, reserved52, 52, Unnamed())                     \
  X(std::int32_t, reserved56, 56, Unnamed())                     \
  X(std::int32_t, toolNumber, 60, Key("tool"))                   \
  X(std::int32_t, compensationRegister, 64, Key("compensation")) \
  X(std::int32_t, offsetNumber, 68, Key("offset"))               \
  X(std::int32_t, selectNumber, 72, Key("select"))               \
  X(std::int32_t, turretPosition, 76, Key("turret"))             \
  X(std::int32_t, spindleSpeed, 80, Key("spindle"))              \
  X(std::int32_t, surfaceSpeed, 84, Key("surface"))              \
  X(std::int32_t, perRevolution, 88, Key("perrev"))              \
  X(std::int32_t, coolantCode, 92, Key("coolant"))               \
  X(std::int32_t, reserved96, 96, Unnamed())                     \
  X(std::int32_t, toolChangeFlags, 100, Key("flags"))            \
  X(std::int32_t, flip, 104, Key("flip"))                        \
  X(std::int32_t, maxSpindleSpeed, 108, Key("maxspindle"))       \
  X(double, secondLength, 112, Key("secondlength"))              \
  X(double, length, 120, Key("toollength"))                      \
  X(double, reserved128, 128, Unnamed())
struct ToolChangeLayout {
  QUORLAN_LAYOUT(196, QUORLAN_TOOL_CHANGE_FIELDS)

  /// Bits of toolChangeFlags.
  static constexpr std::int32_t kTurretMounted = 1;
  static constexpr std::int32_t kMaxSpeedGiven = 2;
};

/// ToolChangeShort. Its flags word packs what the full form keeps in separate
/// fields (see ShortChangeFlags).
#define QUORLAN_TOOL_CHANGE_SHORT_FIELDS(X)                     \
  X(std::int16_t, partNumber, 0, Key("part"))                   \
  X(std::int16_t, reserved2, 2, Unnamed())                      \
  X(std::int16_t, reserved4, 4, Unnamed())                      \
  X(std::int16_t, toolNumber, 6, Key("tool"))                   \
  X(std::int16_t, compensationRegister, 8, Key("compensation")) \
  X(std::int16_t, offsetNumber, 10, Key("offset"))              \
  X(std::int16_t, turretPosition, 12, Key("turret"))            \
  X(std::int16_t, spindleSpeed, 14, Key("spindle"))             \
  X(std::int16_t, coolantCode, 16, Key("coolant"))              \
  X(std::int16_t, reserved18, 18, Unnamed())                    \
  X(float, secondLength, 20, Key("secondlength"))               \
  X(float, length, 24, Key("toollength"))                       \
  X(float, reserved28, 28, Unnamed())                           \
  X(std::uint16_t, flagsWord, 32, Packed("word"))               \
  X(std::int16_t, selectNumber, 34, Key("select"))
struct ToolChangeShortLayout {
  QUORLAN_LAYOUT(36, QUORLAN_TOOL_CHANGE_SHORT_FIELDS)
};

/// The flags word of a ToolChangeShort: bit 0 per-revolution feeds, bit 1
/// surface speed, bits 2 to 5 the units code (bit 2 the units index); bits 6
/// to 15 are not read.
struct ShortChangeFlags {
  std::uint16_t word = 0;
  std::int32_t perRevolution() const { return word & 1; }
  std::int32_t surfaceSpeed() const { return (word >> 1) & 1; }
  std::int32_t unitsCode() const { return (word >> 2) & 15; }
  std::int32_t unitsIndex() const { return (word >> 2) & 1; }
};

/// SpindleSpeed; bytes 4 to 19 are not read.
#define QUORLAN_SPINDLE_SPEED_FIELDS(X) X(std::int32_t, spindleSpeed, 0, Positional())
struct SpindleSpeedLayout {
  QUORLAN_LAYOUT(20, QUORLAN_SPINDLE_SPEED_FIELDS)
};

/// The tool kinds that decide how a tool is loaded. Other values occur and
/// are loaded with LOADTL/ like a milling tool.
enum class ToolKind : std::int32_t {
  Milling = 0,     ///< LOADTL/, or TURRET/ when the tool change says turret-mounted
  Drilling = 1,    ///< as Milling; its CUTTER/ has no corner radius
  Turning = 2,     ///< always on a turret
  TurretTool = 3,  ///< always on a turret
  Unloaded = 5,    ///< no load statement and no coolant statement
};

/// Whether a tool goes on a turret: turning and turret tools always, milling
/// and drilling tools when their tool change marks them turret-mounted.
inline bool IsTurretTool(std::int32_t kind, bool turretMounted) {
  const auto k = static_cast<ToolKind>(kind);
  if (k == ToolKind::Turning || k == ToolKind::TurretTool) return true;
  return (k == ToolKind::Milling || k == ToolKind::Drilling) && turretMounted;
}

}  // namespace quorlan::inc
