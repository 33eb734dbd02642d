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
#include "tools/incasm/Assembler.h"
#include "tools/incasm/Forms.h"

namespace incasm {
namespace {

std::vector<FormRecord> One(std::uint8_t type, PayloadBuilder& payload) { return {{type, std::move(payload.bytes())}}; }

void PutDoubles(PayloadBuilder& payload, std::size_t offset, const std::vector<double>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) payload.F64(offset + 8 * i, values[i]);
}

/// Rows r0, r1, r2 and origin t; the identity frame by default.
void PutFrame(PayloadBuilder& payload, std::size_t offset, const FormArgs& args) {
  PutDoubles(payload, offset, args.Numbers("r0", {1, 0, 0}, 3));
  PutDoubles(payload, offset + 24, args.Numbers("r1", {0, 1, 0}, 3));
  PutDoubles(payload, offset + 48, args.Numbers("r2", {0, 0, 1}, 3));
  PutDoubles(payload, offset + 72, args.Numbers("t", {0, 0, 0}, 3));
}

Form ThicknessForm(std::uint8_t type) {
  return [type](const FormArgs& args) {
    PayloadBuilder payload(8);
    payload.F64(0, args.Number(0));
    return One(type, payload);
  };
}

std::vector<FormRecord> CoordinateSystemForm(const FormArgs& args) {
  PayloadBuilder payload(96);
  PutFrame(payload, 0, args);
  return One(inc::type::CoordinateSystem, payload);
}

std::vector<FormRecord> ConstructionViewForm(const FormArgs& args) {
  PayloadBuilder payload(128);
  const std::string name = args.Text("name", "");
  if (name.size() > 30) throw AssembleError("a view name has at most 30 characters");
  payload.Text(0, name, 30).U16(30, args.Integer("number", 0));
  PutFrame(payload, 32, args);
  return One(inc::type::ConstructionView, payload);
}

Form CurveHeaderForm(std::uint8_t type) {
  return [type](const FormArgs& args) {
    PayloadBuilder payload(36);
    payload.U16(0, args.Integer(0)).U16(2, args.Integer(1)).F64(4, args.Number(2)).F64(12, args.Number(3));
    payload.U16(20, args.Integer("flags", 0));
    return One(type, payload);
  };
}

std::vector<FormRecord> CurveKnotForm(const FormArgs& args) {
  PayloadBuilder payload(8);
  payload.F64(0, args.Number(0));
  return One(inc::type::CurveKnot, payload);
}

void PutPointValues(PayloadBuilder& payload, const FormArgs& args) {
  for (std::size_t i = 0; i < 5; ++i) payload.F64(8 * i, args.Number(i));
}

std::vector<FormRecord> CurveControlPointForm(const FormArgs& args) {
  PayloadBuilder payload(40);
  PutPointValues(payload, args);
  return One(inc::type::CurveControlPoint, payload);
}

std::vector<FormRecord> CurveControlPointAxisForm(const FormArgs& args) {
  PayloadBuilder payload(64);
  PutPointValues(payload, args);
  PutDoubles(payload, 40, args.Numbers("axis", {0, 0, 1}, 3));
  return One(inc::type::CurveControlPointAxis, payload);
}

Form StockSetupForm(std::uint8_t type, std::size_t size, std::size_t fileOffset) {
  return [=](const FormArgs& args) {
    PayloadBuilder payload(size);
    payload.I32(0, args.Integer("kind", 1)).I32(4, args.Integer("shape", 1));
    const std::vector<double> values = args.Numbers("values", {0, 0, 0, 0, 0, 0});
    if (values.size() > 6) throw AssembleError("values has at most 6 numbers");
    for (std::size_t i = 0; i < values.size(); ++i) payload.F32(8 + 4 * i, values[i]);
    // "length=" is the length byte of every form, so the cylinder length has its own key.
    payload.F32(32, args.Number("radius", 0)).F32(36, args.Number("cylinderlength", 0));
    const std::string file = args.Text("file", "");
    if (file.size() > 256) throw AssembleError("a stock file name has at most 256 characters");
    payload.Text(fileOffset, file, 256);
    return One(type, payload);
  };
}

}  // namespace

void RegisterSetupForms(FormTable& table) {
  table.Add("Thickness1", ThicknessForm(inc::type::Thickness1));
  table.Add("Thickness2", ThicknessForm(inc::type::Thickness2));
  table.Add("Thickness3", ThicknessForm(inc::type::Thickness3));
  table.Add("CoordinateSystem", CoordinateSystemForm);
  table.Add("ConstructionView", ConstructionViewForm);
  table.Add("CurveHeader", CurveHeaderForm(inc::type::CurveHeader));
  table.Add("MultiAxisCurveHeader", CurveHeaderForm(inc::type::MultiAxisCurveHeader));
  table.Add("CurveKnot", CurveKnotForm);
  table.Add("CurveControlPoint", CurveControlPointForm);
  table.Add("CurveControlPointAxis", CurveControlPointAxisForm);
  table.Add("StockSetup", StockSetupForm(inc::type::StockSetup, 296, 40));
  table.Add("StockSetupExtended", StockSetupForm(inc::type::StockSetupExtended, 432, 176));
}

}  // namespace incasm
