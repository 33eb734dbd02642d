/*
 * Copies short tool and tool-change records into the wider full layout, field by field at fixed
 * byte offsets. Floats become doubles and int16 values become int32 or double, while packed flag
 * bits are spread into int32 fields. Bytes that no write touches keep what the caller's array
 * held, so the array must already contain the preceding state.
 */
#include "inc/ToolLayouts.h"

namespace inc {
namespace {

// The mill offsets serve lathe tools too, because both layouts put these four fields at 0, 4, 48
// and 56. A flags value of 0x35 gives control point 1, material 2 and tool kind 3.
void PutFlagsFields(std::uint16_t flags, std::uint8_t library, FullToolLayout& tool) {
  std::span<std::uint8_t> out(tool);
  WriteLE<std::int32_t>(out, mill::controlPoint, shorttool::ControlPoint(flags));
  WriteLE<std::int32_t>(out, mill::material, shorttool::Material(flags));
  WriteLE<std::int32_t>(out, mill::toolKind, shorttool::ToolKind(flags));
  WriteLE<std::int32_t>(out, mill::libraryNumber, library);
}

}  // namespace

void WidenMillToolShort(Bytes record, FullToolLayout& tool) {
  std::span<std::uint8_t> out(tool);
  const double radius = F32(record, 4);
  WriteLE<double>(out, mill::cornerRadius, F32(record, 0));
  WriteLE<double>(out, mill::radius, radius);
  WriteLE<double>(out, 92, F32(record, 8));
  WriteLE<double>(out, mill::clearRadius, F32(record, 12));
  PutFlagsFields(U16(record, shorttool::toolFlags), U8(record, shorttool::libraryNumber), tool);
  // The short form has no source for the values from here on, so they are derived from the radius
  // or fixed, replacing those of the previous tool. A radius of 4 gives a height of 10 and 20 at
  // offset 140.
  WriteLE<double>(out, 108, radius);
  WriteLE<double>(out, mill::tipAngle, 118.0);
  WriteLE<double>(out, mill::taperAngle, 0.0);
  WriteLE<double>(out, mill::height, 2.5 * radius);
  WriteLE<double>(out, 140, 5.0 * radius);
}

void WidenLatheToolShort(Bytes record, FullToolLayout& tool) {
  std::span<std::uint8_t> out(tool);
  WriteLE<double>(out, lathe::tipRadius, F32(record, 0));
  WriteLE<double>(out, lathe::width, F32(record, 4));
  WriteLE<double>(out, lathe::rearValue, F32(record, 8));
  WriteLE<double>(out, lathe::frontValue, F32(record, 12));
  PutFlagsFields(U16(record, shorttool::toolFlags), U8(record, shorttool::libraryNumber), tool);
  WriteLE<std::int32_t>(out, lathe::orientation, I16(record, 18));
  WriteLE<std::int32_t>(out, 64, I16(record, 20));
  // The two int16 values land in reverse order: 22 goes to 160 and 24 to 152, both as doubles.
  WriteLE<double>(out, 160, I16(record, 22));
  WriteLE<double>(out, 152, I16(record, 24));
  WriteLE<double>(out, lathe::clearance, F32(record, 26));
  WriteLE<double>(out, 168, F32(record, 30));
}

void WidenToolChangeShort(Bytes record, FullToolLayout& change) {
  std::span<std::uint8_t> out(change);
  const std::uint16_t w = U16(record, shortchange::flagsWord);
  // One word feeds four fields: 0x4E gives 1 at offset 0, units code 3, surface speed 1 and per
  // revolution 0.
  WriteLE<std::int32_t>(out, 0, w >> 6);
  WriteLE<std::int32_t>(out, change::unitsCode, (w >> 2) & 15);
  // int16 fields at 0 to 18 go to consecutive int32 fields from 48, except
  // the selection number, which sits at 34 in the short form.
  static constexpr std::size_t kShortToFull[][2] = {{0, 48},  {2, 52},  {4, 56},  {6, 60},  {8, 64}, {10, 68},
                                                    {34, 72}, {12, 76}, {14, 80}, {16, 92}, {18, 96}};
  for (const auto& [from, to] : kShortToFull) WriteLE<std::int32_t>(out, to, I16(record, from));
  // The table above jumps from 80 to 92 because offsets 84 and 88 are filled from these two flag
  // bits.
  WriteLE<std::int32_t>(out, change::surfaceSpeed, (w >> 1) & 1);
  WriteLE<std::int32_t>(out, change::perRevolution, w & 1);
  WriteLE<double>(out, change::secondLength, F32(record, 20));
  WriteLE<double>(out, change::length, F32(record, 24));
  WriteLE<double>(out, 128, F32(record, 28));
}

}  // namespace inc
