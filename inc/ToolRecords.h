#pragma once
// Payload layouts of the tool records: tool definitions and tool changes in
// their short and full forms, the widening of a short form into the full
// layout the dispatch loop keeps, and the spindle speed record. Fields that no
// statement reads are named reserved<offset>; the widenings still fill some.

#include <array>
#include <cstddef>
#include <cstdint>

#include "inc/Field.h"

namespace inc {

/// ToolDefinition and SimpleToolDefinition; also the layout of the current
/// tool the dispatch loop keeps.
struct MillToolLayout {
  static constexpr std::size_t kBytes = 196;
  static constexpr Field<std::int32_t> toolKind{"toolKind", 0};
  static constexpr Field<std::int32_t> libraryNumber{"libraryNumber", 4};
  static constexpr TextField description{"description", 8, 40};
  static constexpr Field<std::int32_t> material{"material", 48};
  static constexpr Field<std::int32_t> controlPoint{"controlPoint", 56};
  static constexpr Field<std::int32_t> fluteCount{"fluteCount", 60};
  static constexpr Field<double> cornerRadius{"cornerRadius", 76};
  static constexpr Field<double> radius{"radius", 84};
  static constexpr Field<double> reserved92{"reserved92", 92};
  static constexpr Field<double> clearRadius{"clearRadius", 100};
  static constexpr Field<double> reserved108{"reserved108", 108};
  static constexpr Field<double> tipAngle{"tipAngle", 116};
  static constexpr Field<double> taperAngle{"taperAngle", 124};
  static constexpr Field<double> height{"height", 132};
  static constexpr Field<double> reserved140{"reserved140", 140};
};

/// MillToolShort. The flags word packs the fields of the full form (see ShortToolFlags).
struct MillToolShortLayout {
  static constexpr std::size_t kBytes = 18;
  static constexpr Field<float> cornerRadius{"cornerRadius", 0};
  static constexpr Field<float> radius{"radius", 4};
  static constexpr Field<float> reserved8{"reserved8", 8};
  static constexpr Field<float> clearRadius{"clearRadius", 12};
  static constexpr Field<std::uint16_t> toolFlags{"toolFlags", 16};
  static constexpr Field<std::uint8_t> libraryNumber{"libraryNumber", 17};
};

/// LatheToolDefinition.
struct LatheToolLayout {
  static constexpr std::size_t kBytes = 176;
  static constexpr Field<std::int32_t> toolKind{"toolKind", 0};
  static constexpr Field<std::int32_t> libraryNumber{"libraryNumber", 4};
  static constexpr TextField description{"description", 8, 40};
  static constexpr Field<std::int32_t> material{"material", 48};
  static constexpr Field<std::int32_t> formCode{"formCode", 52};
  static constexpr Field<std::int32_t> controlPoint{"controlPoint", 56};
  static constexpr Field<std::int32_t> orientation{"orientation", 60};
  static constexpr Field<std::int32_t> reserved64{"reserved64", 64};
  static constexpr Field<double> tipRadius{"tipRadius", 80};
  static constexpr Field<double> width{"width", 88};
  static constexpr Field<double> rearValue{"rearValue", 96};
  static constexpr Field<double> frontValue{"frontValue", 104};
  static constexpr Field<double> clearance{"clearance", 112};
  static constexpr Field<double> reserved152{"reserved152", 152};
  static constexpr Field<double> reserved160{"reserved160", 160};
  static constexpr Field<double> reserved168{"reserved168", 168};
  /// formCode that adds the clearance to the TOOLNO/ statement.
  static constexpr std::int32_t kFormWithClearance = 3;
};

/// LatheToolShort.
struct LatheToolShortLayout {
  static constexpr std::size_t kBytes = 34;
  static constexpr Field<float> tipRadius{"tipRadius", 0};
  static constexpr Field<float> width{"width", 4};
  static constexpr Field<float> rearValue{"rearValue", 8};
  static constexpr Field<float> frontValue{"frontValue", 12};
  static constexpr Field<std::uint16_t> toolFlags{"toolFlags", 16};
  static constexpr Field<std::uint8_t> libraryNumber{"libraryNumber", 17};
  static constexpr Field<std::int16_t> orientation{"orientation", 18};
  static constexpr Field<std::int16_t> reserved20{"reserved20", 20};
  static constexpr Field<std::int16_t> reserved22{"reserved22", 22};
  static constexpr Field<std::int16_t> reserved24{"reserved24", 24};
  static constexpr Field<float> clearance{"clearance", 26};
  static constexpr Field<float> reserved30{"reserved30", 30};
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

/// ToolChange; also the layout of the last tool change the dispatch loop keeps.
struct ToolChangeLayout {
  static constexpr std::size_t kBytes = 196;
  static constexpr Field<std::int32_t> reserved0{"reserved0", 0};
  static constexpr Field<std::int32_t> unitsCode{"unitsCode", 44};
  static constexpr Field<std::int32_t> partNumber{"partNumber", 48};
  static constexpr Field<std::int32_t> reserved52{"reserved52", 52};
  static constexpr Field<std::int32_t> reserved56{"reserved56", 56};
  static constexpr Field<std::int32_t> toolNumber{"toolNumber", 60};
  static constexpr Field<std::int32_t> compensationRegister{"compensationRegister", 64};
  static constexpr Field<std::int32_t> offsetNumber{"offsetNumber", 68};
  static constexpr Field<std::int32_t> selectNumber{"selectNumber", 72};
  static constexpr Field<std::int32_t> turretPosition{"turretPosition", 76};
  static constexpr Field<std::int32_t> spindleSpeed{"spindleSpeed", 80};
  static constexpr Field<std::int32_t> surfaceSpeed{"surfaceSpeed", 84};
  static constexpr Field<std::int32_t> perRevolution{"perRevolution", 88};
  static constexpr Field<std::int32_t> coolantCode{"coolantCode", 92};
  static constexpr Field<std::int32_t> reserved96{"reserved96", 96};
  static constexpr Field<std::int32_t> toolChangeFlags{"toolChangeFlags", 100};
  static constexpr Field<std::int32_t> flip{"flip", 104};
  static constexpr Field<std::int32_t> maxSpindleSpeed{"maxSpindleSpeed", 108};
  static constexpr Field<double> secondLength{"secondLength", 112};
  static constexpr Field<double> length{"length", 120};
  static constexpr Field<double> reserved128{"reserved128", 128};

  /// Bits of toolChangeFlags.
  static constexpr std::int32_t kTurretMounted = 1;
  static constexpr std::int32_t kMaxSpeedGiven = 2;
};

/// ToolChangeShort. Its flags word packs what the full form keeps in separate
/// fields (see ShortChangeFlags).
struct ToolChangeShortLayout {
  static constexpr std::size_t kBytes = 36;
  static constexpr Field<std::int16_t> partNumber{"partNumber", 0};
  static constexpr Field<std::int16_t> reserved2{"reserved2", 2};
  static constexpr Field<std::int16_t> reserved4{"reserved4", 4};
  static constexpr Field<std::int16_t> toolNumber{"toolNumber", 6};
  static constexpr Field<std::int16_t> compensationRegister{"compensationRegister", 8};
  static constexpr Field<std::int16_t> offsetNumber{"offsetNumber", 10};
  static constexpr Field<std::int16_t> turretPosition{"turretPosition", 12};
  static constexpr Field<std::int16_t> spindleSpeed{"spindleSpeed", 14};
  static constexpr Field<std::int16_t> coolantCode{"coolantCode", 16};
  static constexpr Field<std::int16_t> reserved18{"reserved18", 18};
  static constexpr Field<float> secondLength{"secondLength", 20};
  static constexpr Field<float> length{"length", 24};
  static constexpr Field<float> reserved28{"reserved28", 28};
  static constexpr Field<std::uint16_t> flagsWord{"flagsWord", 32};
  static constexpr Field<std::int16_t> selectNumber{"selectNumber", 34};
};

/// The flags word of a ToolChangeShort: bit 0 per-revolution feeds, bit 1
/// surface speed, bits 2 to 5 the units code (bit 2 the units index), bits 6
/// to 15 carried into the full form's first field.
struct ShortChangeFlags {
  std::uint16_t word = 0;
  std::int32_t perRevolution() const { return word & 1; }
  std::int32_t surfaceSpeed() const { return (word >> 1) & 1; }
  std::int32_t unitsCode() const { return (word >> 2) & 15; }
  std::int32_t unitsIndex() const { return (word >> 2) & 1; }
  std::int32_t upperBits() const { return word >> 6; }
};

/// SpindleSpeed; bytes 4 to 19 are not read.
struct SpindleSpeedLayout {
  static constexpr std::size_t kBytes = 20;
  static constexpr Field<std::int32_t> spindleSpeed{"spindleSpeed", 0};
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

using FullToolImage = std::array<std::uint8_t, MillToolLayout::kBytes>;
static_assert(MillToolLayout::kBytes == ToolChangeLayout::kBytes);

/// Writes the fields a MillToolShort carries into `tool`; the others keep
/// the values of the tool defined before.
void WidenMillToolShort(Bytes record, FullToolImage& tool);
/// The same for a LatheToolShort, into the full lathe layout.
void WidenLatheToolShort(Bytes record, FullToolImage& tool);
/// Writes the fields a ToolChangeShort carries into `change`; the flags,
/// flip, maximum speed and unread bytes keep the previous change's values.
void WidenToolChangeShort(Bytes record, FullToolImage& change);

}  // namespace inc
