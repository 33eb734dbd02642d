// Named forms of the thickness, frame, curve and stock records, e.g.
//   CoordinateSystem r0=1,0,0 r1=0,1,0 r2=0,0,1 t=10,0,5
//   CurveHeader 4 7 0 1.5 flags=1
//   StockSetup kind=1 shape=1 values=0,0,-1,4,3,0 radius=0 cylinderlength=0 file="C:\\PART.STL"

#include "inc/RecordTypes.h"
#include "inc/SetupRecords.h"
#include "tools/incdump/FormWords.h"
#include "tools/incdump/NamedForms.h"

namespace quorlan::incdump {
namespace {

// Serves the three thickness types. The line differs only in the record name, which is therefore
// what tells them apart.
std::optional<std::string> Thickness(std::string_view name, inc::Bytes p) {
  return FormWords(name).Number(inc::ThicknessLayout::thickness(p)).Line();
}

// Appends the three rows and the translation to a line already begun, and returns the same object
// so the caller can finish it with Line. Sharing it keeps the frame's keys and their order the
// same in both records that hold a frame.
FormWords& Frame(FormWords& w, const inc::FrameFields& frame, inc::Bytes p) {
  return w.Key("r0", frame.r0(p)).Key("r1", frame.r1(p)).Key("r2", frame.r2(p)).Key("t", frame.t(p));
}

std::optional<std::string> CoordinateSystem(std::string_view name, inc::Bytes p) {
  FormWords w(name);
  return Frame(w, inc::CoordinateSystemLayout::frame, p).Line();
}

std::optional<std::string> ConstructionView(std::string_view name, inc::Bytes p) {
  using V = inc::ConstructionViewLayout;
  // Needs a name of its own, because Frame takes a non-const reference and a temporary would not
  // bind to it.
  FormWords w(name);
  w.KeyText("name", FieldBytes(p, V::viewName.offset, V::viewName.kWidth)).KeyInteger("number", V::viewNumber(p));
  return Frame(w, V::viewFrame, p).Line();
}

std::optional<std::string> CurveHeader(std::string_view name, inc::Bytes p) {
  using H = inc::CurveHeaderLayout;
  FormWords w(name);
  // These four values have no keys, so their order is their meaning: in "4 7 0 1.5 flags=1" the
  // counts are 4 and 7 and the values 0 and 1.5.
  w.Integer(H::curveCount1(p)).Integer(H::curveCount2(p)).Number(H::curveValue1(p)).Number(H::curveValue2(p));
  return w.KeyInteger("flags", H::curveFlags(p)).Line();
}

std::optional<std::string> CurveKnot(std::string_view name, inc::Bytes p) {
  return FormWords(name).Number(inc::CurveKnotLayout::knotValue(p)).Line();
}

// Returns the unfinished line, so that one caller can end it here and the other can first add an
// axis.
FormWords PointValues(std::string_view name, inc::Bytes p) {
  FormWords w(name);
  for (const auto& field : inc::CurveControlPointLayout::pointValues) w.Number(field(p));
  return w;
}

std::optional<std::string> CurveControlPoint(std::string_view name, inc::Bytes p) {
  return PointValues(name, p).Line();
}

// PointValues reads this payload through CurveControlPointLayout, so the point values must stay at
// the same offsets in both records.
std::optional<std::string> CurveControlPointAxis(std::string_view name, inc::Bytes p) {
  const auto& axis = inc::CurveControlPointAxisLayout::axisValues;
  return PointValues(name, p).KeyDoubles("axis", {axis[0](p), axis[1](p), axis[2](p)}).Line();
}

// The two stock records have layouts with the same member names. The template argument picks the
// offsets, and the text form stays the same for both.
template <typename Layout>
std::optional<std::string> StockSetup(std::string_view name, inc::Bytes p) {
  FormWords w(name);
  w.KeyInteger("kind", Layout::kind(p)).KeyInteger("shape", Layout::shape(p));
  const Vector3f a = Layout::firstCorner(p), b = Layout::secondCorner(p);
  // Both corners go into one list, first corner first: (0,0,-1) and (4,3,0) become
  // values=0,0,-1,4,3,0.
  w.KeyFloats("values", {a.x, a.y, a.z, b.x, b.y, b.z});
  // Written whatever the shape is, so a box also shows its radius and cylinder length, even when
  // they are 0.
  w.Key("radius", Layout::radius(p)).Key("cylinderlength", Layout::length(p));
  return w.KeyText("file", FieldBytes(p, Layout::fileName.offset, Layout::fileName.kWidth)).Line();
}

}  // namespace

// Pairs each setup type with its writer. The three curve value records are entered as writing
// every byte, the others with plain Add.
void AddSetupWriters(NamedWriterTable& table) {
  namespace t = inc::type;
  for (std::uint8_t type : {t::Thickness1, t::Thickness2, t::Thickness3}) table.Add(type, Thickness);
  table.Add(t::CoordinateSystem, CoordinateSystem);
  table.Add(t::ConstructionView, ConstructionView);
  table.Add(t::CurveHeader, CurveHeader);
  // Shares the CurveHeader writer and so must keep that record's layout. The name passed in keeps
  // the two lines distinct.
  table.Add(t::MultiAxisCurveHeader, CurveHeader);
  table.AddWritingEveryByte(t::CurveKnot, CurveKnot);
  table.AddWritingEveryByte(t::CurveControlPoint, CurveControlPoint);
  table.AddWritingEveryByte(t::CurveControlPointAxis, CurveControlPointAxis);
  table.Add(t::StockSetup, StockSetup<inc::StockSetupLayout>);
  table.Add(t::StockSetupExtended, StockSetup<inc::StockSetupExtendedLayout>);
}

}  // namespace quorlan::incdump
