// Forms for hole cycles, the threading cycle and the turning-cycle data:
//
//   CycleParameters code=1 dwell=0 feed=5 increment=0.25 orient=0 retract=1 rapto=0.1
//   CycleParametersExtended code=1 ... pullback=0
//   CyclePoint 1 2 0 depth=-0.5
//   CyclePointAxis 1 2 0 depth=-0.5 axis=0,0,1
//   CycleOff
//   ThreadCycle flags=0 depth=0.5 incr1=0.1 incr2=0.05 tpu=8 angle=29.5 repeat=2 start=3
//               pullback1=1 pullback2=2
//   TurningCycleData depth1=2.5 depth2=0.25 feed=0.01 retract=... rapto=... sclear=...
//                    stock1=... stock2=... cutang=... retand=... leadin=angle,length
//                    leadout=angle,length plunge=... finpas=1 sprpas=0
//   ShapeStart / ShapeEnd

#include "inc/RecordTypes.h"
#include "tools/incasm/Assembler.h"
#include "tools/incasm/Forms.h"

namespace incasm {
namespace {

std::vector<FormRecord> One(std::uint8_t type, PayloadBuilder& payload) {
  return {FormRecord{type, std::move(payload.bytes())}};
}

PayloadBuilder CycleParameterPayload(const FormArgs& a, std::size_t size) {
  PayloadBuilder p(size);
  p.U16(0, a.Integer("code", 0))
      .F32(2, a.Number("dwell", 0))
      .F32(6, a.Number("feed", 0))
      .F32(14, a.Number("increment", 0))
      .F32(18, a.Number("orient", 0))
      .F32(26, a.Number("retract", 0))
      .F32(30, a.Number("rapto", 0));
  return p;
}

std::vector<FormRecord> ShortParameters(const FormArgs& a) {
  PayloadBuilder p = CycleParameterPayload(a, 34);
  return One(inc::type::CycleParameters, p);
}

std::vector<FormRecord> ExtendedParameters(const FormArgs& a) {
  PayloadBuilder p = CycleParameterPayload(a, 72);
  p.U16(34, a.Integer("pullback", 0));
  return One(inc::type::CycleParametersExtended, p);
}

PayloadBuilder PointPayload(const FormArgs& a, std::size_t size) {
  PayloadBuilder p(size);
  p.F32(0, a.Number(0)).F32(4, a.Number(1)).F32(8, a.Number(2)).F32(12, a.Number("depth", 0));
  return p;
}

std::vector<FormRecord> Point(const FormArgs& a) {
  PayloadBuilder p = PointPayload(a, 16);
  return One(inc::type::CyclePoint, p);
}

std::vector<FormRecord> PointAxis(const FormArgs& a) {
  PayloadBuilder p = PointPayload(a, 28);
  const std::vector<double> axis = a.Numbers("axis", {0, 0, 1}, 3);
  p.F32(16, axis[0]).F32(20, axis[1]).F32(24, axis[2]);
  return One(inc::type::CyclePointAxis, p);
}

std::vector<FormRecord> Thread(const FormArgs& a) {
  PayloadBuilder p(42);
  p.U16(0, a.Integer("flags", 0))
      .F32(2, a.Number("depth", 0))
      .F32(6, a.Number("incr1", 0))
      .F32(10, a.Number("incr2", 0))
      .F32(14, a.Number("tpu", 0))
      .F32(18, a.Number("angle", 0))
      .U16(22, a.Integer("repeat", 0))
      .U16(24, a.Integer("start", 0))
      .F32(26, a.Number("pullback1", 0))
      .F32(30, a.Number("pullback2", 0));
  return One(inc::type::ThreadCycle, p);
}

void PutPair(PayloadBuilder& p, const FormArgs& a, const std::string& key, std::size_t offset) {
  const std::vector<double> pair = a.Numbers(key, {0, 0}, 2);
  p.F64(offset, pair[0]).F64(offset + 8, pair[1]);
}

std::vector<FormRecord> TurningData(const FormArgs& a) {
  PayloadBuilder p(128);
  p.F64(0, a.Number("depth1", 0))
      .F64(8, a.Number("depth2", 0))
      .F64(16, a.Number("feed", 0))
      .F64(24, a.Number("retract", 0))
      .F64(32, a.Number("rapto", 0))
      .F64(40, a.Number("sclear", 0))
      .F64(48, a.Number("stock1", 0))
      .F64(56, a.Number("stock2", 0))
      .F64(64, a.Number("cutang", 0))
      .F64(72, a.Number("retand", 0));
  PutPair(p, a, "leadin", 80);
  PutPair(p, a, "leadout", 96);
  p.F64(112, a.Number("plunge", 0)).I32(120, a.Integer("finpas", 0)).U32(124, a.Integer("sprpas", 0));
  return One(inc::type::TurningCycleData, p);
}

Form Empty(std::uint8_t type) {
  return [type](const FormArgs&) { return std::vector<FormRecord>{FormRecord{type, {}}}; };
}

}  // namespace

void RegisterCycleForms(FormTable& table) {
  table.Add("CycleParameters", ShortParameters);
  table.Add("CycleParametersExtended", ExtendedParameters);
  table.Add("CyclePoint", Point);
  table.Add("CyclePointAxis", PointAxis);
  table.Add("CycleOff", Empty(inc::type::CycleOff));
  table.Add("ThreadCycle", Thread);
  table.Add("TurningCycleData", TurningData);
  table.Add("ShapeStart", Empty(inc::type::ShapeStart));
  table.Add("ShapeEnd", Empty(inc::type::ShapeEnd));
}

}  // namespace incasm
