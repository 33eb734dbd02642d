/*
 * Expands the short tool definitions and the short tool change into the full layouts, field by
 * field, so that later code can read one form. Each widening function overwrites a buffer the
 * caller passes in and does not clear it first, so a field without a counterpart in the short
 * record keeps what the buffer held before. The two tool definitions share one helper for their
 * packed flags word, while the tool change unpacks a word of its own.
 */
#include "inc/ToolRecords.h"

namespace quorlan::inc {
namespace {

/// The fields the short definitions pack into their flags word. The milling
/// and lathe layouts share their offsets.
void PutFlagsFields(Bytes record, FullToolImage& tool) {
  // One helper can serve both tool kinds only while these offsets agree; moving a field in just
  // one layout stops the build here instead of misplacing lathe values.
  static_assert(MillToolLayout::toolKind.offset == LatheToolLayout::toolKind.offset &&
                MillToolLayout::libraryNumber.offset == LatheToolLayout::libraryNumber.offset &&
                MillToolLayout::material.offset == LatheToolLayout::material.offset &&
                MillToolLayout::controlPoint.offset == LatheToolLayout::controlPoint.offset);
  static_assert(MillToolShortLayout::toolFlags.offset == LatheToolShortLayout::toolFlags.offset &&
                MillToolShortLayout::libraryNumber.offset == LatheToolShortLayout::libraryNumber.offset);
  using Full = MillToolLayout;
  using Short = MillToolShortLayout;
  // For example, a word of 0x0325 gives control point 1, material 2 and tool kind 2; the library
  // number 3 is read separately, as the byte at 17.
  const ShortToolFlags flags{Short::toolFlags(record)};
  Full::controlPoint.Put(tool, flags.controlPoint());
  Full::material.Put(tool, flags.material());
  Full::toolKind.Put(tool, flags.toolKind());
  Full::libraryNumber.Put(tool, Short::libraryNumber(record));
}

}  // namespace

// Description and flute count are not written, so they stay from the earlier tool.
void WidenMillToolShort(Bytes record, FullToolImage& tool) {
  using Full = MillToolLayout;
  using Short = MillToolShortLayout;
  const double radius = Short::radius(record);
  Full::cornerRadius.Put(tool, Short::cornerRadius(record));
  Full::radius.Put(tool, radius);
  Full::reserved92.Put(tool, Short::reserved8(record));
  Full::clearRadius.Put(tool, Short::clearRadius(record));
  PutFlagsFields(record, tool);
  Full::reserved108.Put(tool, radius);
  // The short record has no angles or lengths, so fixed angles and multiples of the radius replace
  // any left by the earlier tool: radius 4 gives height 10.
  Full::tipAngle.Put(tool, 118.0);
  Full::taperAngle.Put(tool, 0.0);
  Full::height.Put(tool, 2.5 * radius);
  Full::reserved140.Put(tool, 5.0 * radius);
}

// Description and form code are left untouched.
void WidenLatheToolShort(Bytes record, FullToolImage& tool) {
  using Full = LatheToolLayout;
  using Short = LatheToolShortLayout;
  Full::tipRadius.Put(tool, Short::tipRadius(record));
  Full::width.Put(tool, Short::width(record));
  Full::rearValue.Put(tool, Short::rearValue(record));
  Full::frontValue.Put(tool, Short::frontValue(record));
  PutFlagsFields(record, tool);
  Full::orientation.Put(tool, Short::orientation(record));
  Full::reserved64.Put(tool, Short::reserved20(record));
  // The sources cross over here: the value at 22 goes to 160 and the one at 24 to 152.
  Full::reserved160.Put(tool, Short::reserved22(record));
  Full::reserved152.Put(tool, Short::reserved24(record));
  Full::clearance.Put(tool, Short::clearance(record));
  Full::reserved168.Put(tool, Short::reserved30(record));
}

void WidenToolChangeShort(Bytes record, FullToolImage& change) {
  using Full = ToolChangeLayout;
  using Short = ToolChangeShortLayout;
  // For example, a word of 22 (binary 10110) gives per-revolution 0, surface speed 1 and units
  // code 5.
  const ShortChangeFlags flags{Short::flagsWord(record)};
  Full::reserved0.Put(change, flags.upperBits());
  Full::unitsCode.Put(change, flags.unitsCode());
  Full::partNumber.Put(change, Short::partNumber(record));
  Full::reserved52.Put(change, Short::reserved2(record));
  Full::reserved56.Put(change, Short::reserved4(record));
  Full::toolNumber.Put(change, Short::toolNumber(record));
  Full::compensationRegister.Put(change, Short::compensationRegister(record));
  Full::offsetNumber.Put(change, Short::offsetNumber(record));
  Full::selectNumber.Put(change, Short::selectNumber(record));
  Full::turretPosition.Put(change, Short::turretPosition(record));
  Full::spindleSpeed.Put(change, Short::spindleSpeed(record));
  Full::surfaceSpeed.Put(change, flags.surfaceSpeed());
  Full::perRevolution.Put(change, flags.perRevolution());
  Full::coolantCode.Put(change, Short::coolantCode(record));
  Full::reserved96.Put(change, Short::reserved18(record));
  Full::secondLength.Put(change, Short::secondLength(record));
  Full::length.Put(change, Short::length(record));
  Full::reserved128.Put(change, Short::reserved28(record));
}

}  // namespace quorlan::inc
