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
#include "inc/ToolLayouts.h"
#include "tools/incasm/Assembler.h"
#include "tools/incasm/Forms.h"

namespace incasm {
namespace {

namespace type = inc::type;

std::vector<FormRecord> One(std::uint8_t recordType, PayloadBuilder& payload) {
  return {FormRecord{recordType, std::move(payload.bytes())}};
}

std::int64_t Int(const FormArgs& a, const char* key) { return a.Integer(key, 0); }
double Real(const FormArgs& a, const char* key) { return a.Number(key, 0.0); }

std::vector<FormRecord> ToolChange(const FormArgs& a) {
  namespace c = inc::change;
  PayloadBuilder p(196);
  p.I32(c::unitsCode, Int(a, "units")).I32(c::partNumber, Int(a, "part")).I32(c::toolNumber, Int(a, "tool"));
  p.I32(c::compensationRegister, Int(a, "compensation")).I32(c::offsetNumber, Int(a, "offset"));
  p.I32(c::selectNumber, Int(a, "select")).I32(c::turretPosition, Int(a, "turret"));
  p.I32(c::spindleSpeed, Int(a, "spindle")).I32(c::surfaceSpeed, Int(a, "surface"));
  p.I32(c::perRevolution, Int(a, "perrev")).I32(c::coolantCode, Int(a, "coolant"));
  p.I32(c::toolChangeFlags, Int(a, "flags")).I32(c::flip, Int(a, "flip")).I32(c::maxSpindleSpeed, Int(a, "maxspindle"));
  p.F64(c::secondLength, Real(a, "secondlength")).F64(c::length, Real(a, "toollength"));
  return One(type::ToolChange, p);
}

std::vector<FormRecord> ToolChangeShort(const FormArgs& a) {
  namespace s = inc::shortchange;
  PayloadBuilder p(36);
  const std::int64_t word = a.Integer("word", (Int(a, "units") << 2) | (Int(a, "surface") << 1) | Int(a, "perrev"));
  p.I16(s::partNumber, Int(a, "part")).I16(s::toolNumber, Int(a, "tool"));
  p.I16(s::compensationRegister, Int(a, "compensation")).I16(s::offsetNumber, Int(a, "offset"));
  p.I16(s::turretPosition, Int(a, "turret")).I16(s::spindleSpeed, Int(a, "spindle"));
  p.I16(s::coolantCode, Int(a, "coolant"))
      .F32(s::secondLength, Real(a, "secondlength"))
      .F32(s::length, Real(a, "toollength"));
  p.U16(s::flagsWord, word).I16(s::selectNumber, Int(a, "select"));
  return One(type::ToolChangeShort, p);
}

Form FullMillForm(std::uint8_t recordType) {
  return [recordType](const FormArgs& a) {
    namespace m = inc::mill;
    PayloadBuilder p(196);
    p.I32(m::toolKind, Int(a, "kind")).I32(m::libraryNumber, Int(a, "library"));
    p.Text(m::description, a.Text("desc", ""), m::descriptionBytes);
    p.I32(m::material, Int(a, "material")).I32(m::controlPoint, Int(a, "control")).I32(m::fluteCount, Int(a, "flutes"));
    p.F64(m::cornerRadius, Real(a, "corner")).F64(m::radius, Real(a, "radius")).F64(m::clearRadius, Real(a, "clear"));
    p.F64(m::tipAngle, Real(a, "tip")).F64(m::taperAngle, Real(a, "taper")).F64(m::height, Real(a, "height"));
    return One(recordType, p);
  };
}

std::int64_t ShortToolFlags(const FormArgs& a) {
  const std::int64_t built =
      (Int(a, "library") << 8) | (Int(a, "kind") << 4) | (Int(a, "material") << 1) | Int(a, "control");
  return a.Integer("flags", built);
}

std::vector<FormRecord> MillToolShort(const FormArgs& a) {
  PayloadBuilder p(18);
  p.F32(0, Real(a, "corner")).F32(4, Real(a, "radius")).F32(8, Real(a, "f8")).F32(12, Real(a, "clear"));
  p.U16(inc::shorttool::toolFlags, ShortToolFlags(a));
  return One(type::MillToolShort, p);
}

std::vector<FormRecord> LatheToolDefinition(const FormArgs& a) {
  namespace l = inc::lathe;
  PayloadBuilder p(l::payloadBytes);
  p.I32(l::toolKind, Int(a, "kind")).I32(l::libraryNumber, Int(a, "library"));
  p.Text(l::description, a.Text("desc", ""), inc::mill::descriptionBytes);
  p.I32(l::material, Int(a, "material")).I32(l::formCode, Int(a, "form")).I32(l::controlPoint, Int(a, "control"));
  p.I32(l::orientation, Int(a, "orientation"));
  p.F64(l::tipRadius, Real(a, "tip")).F64(l::width, Real(a, "width")).F64(l::rearValue, Real(a, "rear"));
  p.F64(l::frontValue, Real(a, "front")).F64(l::clearance, Real(a, "clearance"));
  return One(type::LatheToolDefinition, p);
}

std::vector<FormRecord> LatheToolShort(const FormArgs& a) {
  PayloadBuilder p(34);
  p.F32(0, Real(a, "tip")).F32(4, Real(a, "width")).F32(8, Real(a, "rear")).F32(12, Real(a, "front"));
  p.U16(inc::shorttool::toolFlags, ShortToolFlags(a)).I16(18, Int(a, "orientation"));
  p.F32(26, Real(a, "clearance"));
  return One(type::LatheToolShort, p);
}

Form TextForm(std::uint8_t recordType) {
  return [recordType](const FormArgs& a) {
    const std::string text = a.count() > 0 ? a.Text(0) : std::string();
    if (text.size() > 510) throw AssembleError("a text record holds at most 510 bytes");
    return std::vector<FormRecord>{{recordType, std::vector<std::uint8_t>(text.begin(), text.end())}};
  };
}

Form IntegerForm(std::uint8_t recordType, std::size_t bytes) {
  return [recordType, bytes](const FormArgs& a) {
    PayloadBuilder p(bytes);
    p.I32(0, a.Integer(0));
    return One(recordType, p);
  };
}

}  // namespace

void RegisterToolForms(FormTable& table) {
  table.Add("ToolChange", ToolChange);
  table.Add("ToolChangeShort", ToolChangeShort);
  table.Add("ToolDefinition", FullMillForm(type::ToolDefinition));
  table.Add("SimpleToolDefinition", FullMillForm(type::SimpleToolDefinition));
  table.Add("MillToolShort", MillToolShort);
  table.Add("LatheToolDefinition", LatheToolDefinition);
  table.Add("LatheToolShort", LatheToolShort);
  table.Add("Operation", IntegerForm(type::Operation, 4));
  table.Add("SpindleSpeed", IntegerForm(type::SpindleSpeed, 20));
  table.Add("Text", TextForm(type::Text));
  table.Add("ToolText", TextForm(type::ToolText));
  table.Add("DeferredText", TextForm(type::DeferredText));
}

}  // namespace incasm
