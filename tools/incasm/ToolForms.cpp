// Forms of the tool, operation and tool-text records. Every field is a
// key=value pair that defaults to 0 (text to empty):
//
//   ToolChange tool=5 offset=5 toollength=4.125 units=1 spindle=1200 coolant=1 flags=1 flip=1 maxspindle=3000
//              (also part= compensation= select= turret= surface= perrev= secondlength=)
//   ToolChangeShort tool=5 offset=5 toollength=2.5 spindle=-1200 coolant=1 select=3 turret=1 secondlength=0.75
//              (word= sets the flag word at 32 whole; else units= surface= perrev= build it)
//   ToolDefinition kind=0 library=17 desc="END MILL" material=2 control=0 flutes=4 corner=0.03
//              radius=0.25 clear=0.5 tip=118 taper=0 height=0.625   (also SimpleToolDefinition)
//   MillToolShort corner=0.03 radius=0.25 clear=0.5 kind=1 material=1 control=0 library=3
//              (flags= sets the flag word at 16 whole)
//   LatheToolDefinition kind=2 library=4 desc="OD TURN" material=1 form=3 control=1 orientation=1
//              tip=0.25 width=0 rear=-5 front=95 clearance=3
//   LatheToolShort tip=0.1 width=0 rear=0 front=90 orientation=13 clearance=3 kind=2 library=5
//   (length= stays the length byte of any form, as everywhere)
//   Operation 8      Text "PART A"      ToolText "USE COOLANT"      DeferredText "CHECK"
//   SpindleSpeed -1500

#include "inc/RecordTypes.h"
#include "inc/SetupRecords.h"
#include "inc/ToolRecords.h"
#include "tools/incasm/Assembler.h"
#include "tools/incasm/Forms.h"

namespace quorlan::incasm {
namespace {

namespace type = inc::type;

std::vector<FormRecord> One(std::uint8_t recordType, PayloadBuilder& payload) {
  return {FormRecord{recordType, std::move(payload.bytes())}};
}

std::int64_t Int(const FormArgs& a, const char* key) { return a.Integer(key, 0); }
double Real(const FormArgs& a, const char* key) { return a.Number(key, 0.0); }

std::vector<FormRecord> ToolChange(const FormArgs& a) {
  using C = inc::ToolChangeLayout;
  PayloadBuilder p(C::kBytes);
  p.Put(C::unitsCode, Int(a, "units")).Put(C::partNumber, Int(a, "part")).Put(C::toolNumber, Int(a, "tool"));
  p.Put(C::compensationRegister, Int(a, "compensation")).Put(C::offsetNumber, Int(a, "offset"));
  p.Put(C::selectNumber, Int(a, "select")).Put(C::turretPosition, Int(a, "turret"));
  p.Put(C::spindleSpeed, Int(a, "spindle")).Put(C::surfaceSpeed, Int(a, "surface"));
  p.Put(C::perRevolution, Int(a, "perrev")).Put(C::coolantCode, Int(a, "coolant"));
  p.Put(C::toolChangeFlags, Int(a, "flags")).Put(C::flip, Int(a, "flip"));
  p.Put(C::maxSpindleSpeed, Int(a, "maxspindle"));
  p.Put(C::secondLength, Real(a, "secondlength")).Put(C::length, Real(a, "toollength"));
  return One(type::ToolChange, p);
}

std::vector<FormRecord> ToolChangeShort(const FormArgs& a) {
  using S = inc::ToolChangeShortLayout;
  PayloadBuilder p(S::kBytes);
  const std::int64_t word = a.Integer("word", (Int(a, "units") << 2) | (Int(a, "surface") << 1) | Int(a, "perrev"));
  p.Put(S::partNumber, Int(a, "part")).Put(S::toolNumber, Int(a, "tool"));
  p.Put(S::compensationRegister, Int(a, "compensation")).Put(S::offsetNumber, Int(a, "offset"));
  p.Put(S::turretPosition, Int(a, "turret")).Put(S::spindleSpeed, Int(a, "spindle"));
  p.Put(S::coolantCode, Int(a, "coolant")).Put(S::secondLength, Real(a, "secondlength"));
  p.Put(S::length, Real(a, "toollength"));
  p.Put(S::flagsWord, word).Put(S::selectNumber, Int(a, "select"));
  return One(type::ToolChangeShort, p);
}

Form FullMillForm(std::uint8_t recordType) {
  return [recordType](const FormArgs& a) {
    using M = inc::MillToolLayout;
    PayloadBuilder p(M::kBytes);
    p.Put(M::toolKind, Int(a, "kind")).Put(M::libraryNumber, Int(a, "library"));
    p.Put(M::description, a.Text("desc", ""));
    p.Put(M::material, Int(a, "material")).Put(M::controlPoint, Int(a, "control"));
    p.Put(M::fluteCount, Int(a, "flutes"));
    p.Put(M::cornerRadius, Real(a, "corner")).Put(M::radius, Real(a, "radius"));
    p.Put(M::clearRadius, Real(a, "clear"));
    p.Put(M::tipAngle, Real(a, "tip")).Put(M::taperAngle, Real(a, "taper")).Put(M::height, Real(a, "height"));
    return One(recordType, p);
  };
}

std::int64_t ShortToolFlags(const FormArgs& a) {
  const std::int64_t built =
      (Int(a, "library") << 8) | (Int(a, "kind") << 4) | (Int(a, "material") << 1) | Int(a, "control");
  return a.Integer("flags", built);
}

std::vector<FormRecord> MillToolShort(const FormArgs& a) {
  using M = inc::MillToolShortLayout;
  PayloadBuilder p(M::kBytes);
  p.Put(M::cornerRadius, Real(a, "corner")).Put(M::radius, Real(a, "radius")).Put(M::reserved8, Real(a, "f8"));
  p.Put(M::clearRadius, Real(a, "clear"));
  p.Put(M::toolFlags, ShortToolFlags(a));
  return One(type::MillToolShort, p);
}

std::vector<FormRecord> LatheToolDefinition(const FormArgs& a) {
  using L = inc::LatheToolLayout;
  PayloadBuilder p(L::kBytes);
  p.Put(L::toolKind, Int(a, "kind")).Put(L::libraryNumber, Int(a, "library"));
  p.Put(L::description, a.Text("desc", ""));
  p.Put(L::material, Int(a, "material")).Put(L::formCode, Int(a, "form")).Put(L::controlPoint, Int(a, "control"));
  p.Put(L::orientation, Int(a, "orientation"));
  p.Put(L::tipRadius, Real(a, "tip")).Put(L::width, Real(a, "width")).Put(L::rearValue, Real(a, "rear"));
  p.Put(L::frontValue, Real(a, "front")).Put(L::clearance, Real(a, "clearance"));
  return One(type::LatheToolDefinition, p);
}

std::vector<FormRecord> LatheToolShort(const FormArgs& a) {
  using L = inc::LatheToolShortLayout;
  PayloadBuilder p(L::kBytes);
  p.Put(L::tipRadius, Real(a, "tip")).Put(L::width, Real(a, "width")).Put(L::rearValue, Real(a, "rear"));
  p.Put(L::frontValue, Real(a, "front"));
  p.Put(L::toolFlags, ShortToolFlags(a)).Put(L::orientation, Int(a, "orientation"));
  p.Put(L::clearance, Real(a, "clearance"));
  return One(type::LatheToolShort, p);
}

Form TextForm(std::uint8_t recordType) {
  return [recordType](const FormArgs& a) {
    const std::string text = a.count() > 0 ? a.Text(0) : std::string();
    if (text.size() > 510) throw AssembleError("a text record holds at most 510 bytes");
    return std::vector<FormRecord>{{recordType, std::vector<std::uint8_t>(text.begin(), text.end())}};
  };
}

std::vector<FormRecord> Operation(const FormArgs& a) {
  PayloadBuilder p(inc::OperationLayout::kBytes);
  p.Put(inc::OperationLayout::operationType, a.Integer(0));
  return One(type::Operation, p);
}

std::vector<FormRecord> SpindleSpeed(const FormArgs& a) {
  PayloadBuilder p(inc::SpindleSpeedLayout::kBytes);
  p.Put(inc::SpindleSpeedLayout::spindleSpeed, a.Integer(0));
  return One(type::SpindleSpeed, p);
}

}  // namespace

void RegisterToolForms(FormTable& table) {
  table.Add(inc::type::ToolChange, ToolChange);
  table.Add(inc::type::ToolChangeShort, ToolChangeShort);
  table.Add(inc::type::ToolDefinition, FullMillForm(type::ToolDefinition));
  table.Add(inc::type::SimpleToolDefinition, FullMillForm(type::SimpleToolDefinition));
  table.Add(inc::type::MillToolShort, MillToolShort);
  table.Add(inc::type::LatheToolDefinition, LatheToolDefinition);
  table.Add(inc::type::LatheToolShort, LatheToolShort);
  table.Add(inc::type::Operation, Operation);
  table.Add(inc::type::SpindleSpeed, SpindleSpeed);
  table.Add(inc::type::Text, TextForm(type::Text));
  table.Add(inc::type::ToolText, TextForm(type::ToolText));
  table.Add(inc::type::DeferredText, TextForm(type::DeferredText));
}

}  // namespace quorlan::incasm
