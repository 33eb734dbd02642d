// Forms of the thickness, frame, curve and stock records, e.g.
//   Thickness1 0.01
//   CoordinateSystem r0=1,0,0 r1=0,1,0 r2=0,0,1 t=10,0,5
//   ConstructionView name="TOP" number=3 t=10,0,5
//   CurveHeader 4 7 0 1.5 flags=1          (MultiAxisCurveHeader alike)
//   CurveKnot 0.25
//   CurveControlPoint 10 2.5 -1 1 0
//   CurveControlPointAxis 10 2.5 -1 1 0 axis=0.7071067812,0,0.7071067812
//   StockSetup kind=1 shape=1 values=0,0,-1,4,3,0 radius=0 cylinderlength=0 file="c:\\part.stl"
//   StockSetupExtended ...                  (the same keys)

#include "inc/RecordTypes.h"
#include "inc/SetupRecords.h"
#include "tools/incasm/Assembler.h"
#include "tools/incasm/Forms.h"

namespace quorlan::incasm {
namespace {

// Empties the builder into a single record, so it has to be the last use of the payload.
std::vector<FormRecord> One(std::uint8_t type, PayloadBuilder& payload) { return {{type, std::move(payload.bytes())}}; }

/// Rows r0, r1, r2 and origin t; the identity frame by default.
void PutFrame(PayloadBuilder& payload, const inc::FrameFields& frame, const FormArgs& args) {
  // The field positions come in through the frame argument, so records that hold a frame at
  // different places share this code. Each row has its own default: t=10,0,5 alone moves the
  // origin and leaves the axes as the identity.
  payload.Put(frame.r0, args.Numbers("r0", {1, 0, 0}, 3)).Put(frame.r1, args.Numbers("r1", {0, 1, 0}, 3));
  payload.Put(frame.r2, args.Numbers("r2", {0, 0, 1}, 3)).Put(frame.t, args.Numbers("t", {0, 0, 0}, 3));
}

// Used for all three thickness records, which share a layout and differ only in the captured type.
Form ThicknessForm(std::uint8_t type) {
  return [type](const FormArgs& args) {
    PayloadBuilder payload(inc::ThicknessLayout::kBytes);
    payload.Put(inc::ThicknessLayout::thickness, args.Number(0));
    return One(type, payload);
  };
}

std::vector<FormRecord> CoordinateSystemForm(const FormArgs& args) {
  PayloadBuilder payload(inc::CoordinateSystemLayout::kBytes);
  PutFrame(payload, inc::CoordinateSystemLayout::frame, args);
  return One(inc::type::CoordinateSystem, payload);
}

std::vector<FormRecord> ConstructionViewForm(const FormArgs& args) {
  using V = inc::ConstructionViewLayout;
  PayloadBuilder payload(V::kBytes);
  const std::string name = args.Text("name", "");
  // Checked before the name is written, so a long name is an error and is not cut short. Exactly
  // the field width is accepted. The length is in bytes, so a character that takes several bytes
  // in UTF-8 counts more than once. The limit in the message is plain text and must be changed
  // along with the width.
  if (name.size() > V::viewName.kWidth) throw AssembleError("a view name has at most 30 characters");
  payload.Put(V::viewName, name).Put(V::viewNumber, args.Integer("number", 0));
  PutFrame(payload, V::viewFrame, args);
  return One(inc::type::ConstructionView, payload);
}

Form CurveHeaderForm(std::uint8_t type) {
  return [type](const FormArgs& args) {
    using H = inc::CurveHeaderLayout;
    PayloadBuilder payload(H::kBytes);
    // Positions matter and the number types differ: words 0 and 1 must be integers, words 2 and 3
    // may have fractions. CurveHeader 4 7 0 1.5 flags=1 stores counts 4 and 7, values 0 and 1.5,
    // and flags 1.
    payload.Put(H::curveCount1, args.Integer(0)).Put(H::curveCount2, args.Integer(1));
    payload.Put(H::curveValue1, args.Number(2)).Put(H::curveValue2, args.Number(3));
    payload.Put(H::curveFlags, args.Integer("flags", 0));
    return One(type, payload);
  };
}

std::vector<FormRecord> CurveKnotForm(const FormArgs& args) {
  PayloadBuilder payload(inc::CurveKnotLayout::kBytes);
  payload.Put(inc::CurveKnotLayout::knotValue, args.Number(0));
  return One(inc::type::CurveKnot, payload);
}

// Takes its fields from the plain control point layout even when the payload was sized for the
// axis variant. The two layouts must therefore keep these values at the same places. The number of
// positional words read follows the length of the field array.
void PutPointValues(PayloadBuilder& payload, const FormArgs& args) {
  const auto& fields = inc::CurveControlPointLayout::pointValues;
  for (std::size_t i = 0; i < std::size(fields); ++i) payload.Put(fields[i], args.Number(i));
}

std::vector<FormRecord> CurveControlPointForm(const FormArgs& args) {
  PayloadBuilder payload(inc::CurveControlPointLayout::kBytes);
  PutPointValues(payload, args);
  return One(inc::type::CurveControlPoint, payload);
}

std::vector<FormRecord> CurveControlPointAxisForm(const FormArgs& args) {
  using L = inc::CurveControlPointAxisLayout;
  PayloadBuilder payload(L::kBytes);
  PutPointValues(payload, args);
  const std::vector<double> axis = args.Numbers("axis", {0, 0, 1}, 3);
  // The axis is stored as separate fields and not as one vector, so it is written element by
  // element. The array must not have more fields than the three numbers asked for.
  for (std::size_t i = 0; i < std::size(L::axisValues); ++i) payload.Put(L::axisValues[i], axis[i]);
  return One(inc::type::CurveControlPointAxis, payload);
}

// A template because the two stock records have separate layouts with the same member names. The
// keys and checks stay identical for both.
template <typename Layout>
Form StockSetupForm(std::uint8_t type) {
  return [type](const FormArgs& args) {
    PayloadBuilder payload(Layout::kBytes);
    payload.Put(Layout::kind, args.Integer("kind", 1)).Put(Layout::shape, args.Integer("shape", 1));
    std::vector<double> values = args.Numbers("values", {0, 0, 0, 0, 0, 0});
    // No count is asked for above, so a short list is allowed. This test must come before the
    // resize, which would silently drop a seventh number.
    if (values.size() > 6) throw AssembleError("values has at most 6 numbers");
    values.resize(6, 0.0);  // missing values stay zero
    // The six numbers are split into two corners: 0,0,-1,4,3,0 gives (0,0,-1) and (4,3,0). A short
    // list such as 1,2 gives (1,2,0) and (0,0,0).
    payload.Put(Layout::firstCorner, std::vector<double>(values.begin(), values.begin() + 3));
    payload.Put(Layout::secondCorner, std::vector<double>(values.begin() + 3, values.end()));
    // "length=" is the length byte of every form, so the cylinder length has its own key.
    payload.Put(Layout::radius, args.Number("radius", 0)).Put(Layout::length, args.Number("cylinderlength", 0));
    const std::string file = args.Text("file", "");
    // A name that fills the field exactly is accepted; one byte more is refused before anything is
    // written to the field.
    if (file.size() > Layout::fileName.kWidth) throw AssembleError("a stock file name has at most 256 characters");
    payload.Put(Layout::fileName, file);
    return One(type, payload);
  };
}

}  // namespace

// Forms passed by name have their type fixed in the body. The others are built here for a type,
// which must match the one they are added under.
void RegisterSetupForms(FormTable& table) {
  table.Add(inc::type::Thickness1, ThicknessForm(inc::type::Thickness1));
  table.Add(inc::type::Thickness2, ThicknessForm(inc::type::Thickness2));
  table.Add(inc::type::Thickness3, ThicknessForm(inc::type::Thickness3));
  table.Add(inc::type::CoordinateSystem, CoordinateSystemForm);
  table.Add(inc::type::ConstructionView, ConstructionViewForm);
  table.Add(inc::type::CurveHeader, CurveHeaderForm(inc::type::CurveHeader));
  table.Add(inc::type::MultiAxisCurveHeader, CurveHeaderForm(inc::type::MultiAxisCurveHeader));
  table.Add(inc::type::CurveKnot, CurveKnotForm);
  table.Add(inc::type::CurveControlPoint, CurveControlPointForm);
  table.Add(inc::type::CurveControlPointAxis, CurveControlPointAxisForm);
  // The layout and the type are chosen separately, so they have to be kept paired by hand.
  table.Add(inc::type::StockSetup, StockSetupForm<inc::StockSetupLayout>(inc::type::StockSetup));
  table.Add(inc::type::StockSetupExtended,
            StockSetupForm<inc::StockSetupExtendedLayout>(inc::type::StockSetupExtended));
}

}  // namespace quorlan::incasm
