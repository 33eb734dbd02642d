// Forms for the move records, arcs, feeds, MULTAX/ and the rotary axis:
//
//   RapidPoint 1 2 3      FeedPoint 10.5 -2 0.125      PlungePoint 0 0 -1
//   CutcomOffPoint / CutcomLeftPoint / CutcomRightPoint x y z
//   FeedPointNormal x y z normal=1,0,0          (also Rapid..., Plunge...)
//   FeedPointAxis x y z axis=0,0,1              (also Rapid..., Plunge..., CutcomOff/Left/RightPointAxis)
//   FeedPointAxisNormal x y z axis=0,0,1 normal=1,0,0   (also Rapid..., Plunge...)
//   ArcCW center=0,0,0 axis=0,0,1 end=1,0,0 radius=1    (also ArcCCW, PlungeArcCW, PlungeArcCCW)
//   CuttingFeed 12.5      PlungeFeed 5      HighFeed 100
//   MultaxOn      MultaxOff
//   RotaryAxis kind=3 point=0,0,0 direction=1,0,0
//
// Vectors default to (0,0,1); an arc's centre, end point and radius default to 0.

#include "inc/RecordTypes.h"
#include "tools/incasm/Assembler.h"
#include "tools/incasm/Forms.h"

namespace incasm {
namespace {

std::vector<FormRecord> One(std::uint8_t type, PayloadBuilder& payload) {
  return {FormRecord{type, std::move(payload.bytes())}};
}

std::vector<double> Triple(const FormArgs& a, const std::string& key, std::vector<double> fallback) {
  return a.Numbers(key, std::move(fallback), 3);
}

void PutTriple(PayloadBuilder& p, std::size_t offset, const std::vector<double>& v) {
  p.F32(offset, v[0]).F32(offset + 4, v[1]).F32(offset + 8, v[2]);
}

void PutPoint(PayloadBuilder& p, const FormArgs& a) { p.F32(0, a.Number(0)).F32(4, a.Number(1)).F32(8, a.Number(2)); }

Form PointForm(std::uint8_t type) {
  return [type](const FormArgs& a) {
    PayloadBuilder p(12);
    PutPoint(p, a);
    return One(type, p);
  };
}

/// A point followed by the named vectors, each defaulting to (0,0,1).
Form PointVectorsForm(std::uint8_t type, std::vector<std::string> keys) {
  return [type, keys](const FormArgs& a) {
    PayloadBuilder p(12 + 12 * keys.size());
    PutPoint(p, a);
    for (std::size_t i = 0; i < keys.size(); ++i) PutTriple(p, 12 + 12 * i, Triple(a, keys[i], {0, 0, 1}));
    return One(type, p);
  };
}

Form ArcForm(std::uint8_t type) {
  return [type](const FormArgs& a) {
    PayloadBuilder p(40);
    PutTriple(p, 0, Triple(a, "center", {0, 0, 0}));
    PutTriple(p, 12, Triple(a, "axis", {0, 0, 1}));
    PutTriple(p, 24, Triple(a, "end", {0, 0, 0}));
    p.F32(36, a.Number("radius", 0));
    return One(type, p);
  };
}

Form EmptyForm(std::uint8_t type) {
  return [type](const FormArgs&) { return std::vector<FormRecord>{FormRecord{type, {}}}; };
}

std::vector<FormRecord> CuttingFeed(const FormArgs& a) {
  PayloadBuilder p(4);
  p.F32(0, a.Number(0));
  return One(inc::type::CuttingFeed, p);
}

std::vector<FormRecord> PlungeFeed(const FormArgs& a) {
  PayloadBuilder p(4);
  p.F32(0, a.Number(0));
  return One(inc::type::PlungeFeed, p);
}

std::vector<FormRecord> HighFeed(const FormArgs& a) {
  PayloadBuilder p(8);
  p.F64(0, a.Number(0));
  return One(inc::type::HighFeed, p);
}

std::vector<FormRecord> RotaryAxis(const FormArgs& a) {
  PayloadBuilder p(52);
  p.I16(2, a.Integer("kind", 0));
  const std::vector<double> point = Triple(a, "point", {0, 0, 0});
  const std::vector<double> direction = Triple(a, "direction", {0, 0, 1});
  for (std::size_t i = 0; i < 3; ++i) {
    p.F64(4 + 8 * i, point[i]);
    p.F64(28 + 8 * i, direction[i]);
  }
  return One(inc::type::RotaryAxis, p);
}

}  // namespace

void RegisterMotionForms(FormTable& table) {
  namespace t = inc::type;
  table.Add("RapidPoint", PointForm(t::RapidPoint));
  table.Add("FeedPoint", PointForm(t::FeedPoint));
  table.Add("PlungePoint", PointForm(t::PlungePoint));
  table.Add("CutcomOffPoint", PointForm(t::CutcomOffPoint));
  table.Add("CutcomLeftPoint", PointForm(t::CutcomLeftPoint));
  table.Add("CutcomRightPoint", PointForm(t::CutcomRightPoint));
  table.Add("RapidPointNormal", PointVectorsForm(t::RapidPointNormal, {"normal"}));
  table.Add("FeedPointNormal", PointVectorsForm(t::FeedPointNormal, {"normal"}));
  table.Add("PlungePointNormal", PointVectorsForm(t::PlungePointNormal, {"normal"}));
  table.Add("RapidPointAxis", PointVectorsForm(t::RapidPointAxis, {"axis"}));
  table.Add("FeedPointAxis", PointVectorsForm(t::FeedPointAxis, {"axis"}));
  table.Add("PlungePointAxis", PointVectorsForm(t::PlungePointAxis, {"axis"}));
  table.Add("CutcomOffPointAxis", PointVectorsForm(t::CutcomOffPointAxis, {"axis"}));
  table.Add("CutcomLeftPointAxis", PointVectorsForm(t::CutcomLeftPointAxis, {"axis"}));
  table.Add("CutcomRightPointAxis", PointVectorsForm(t::CutcomRightPointAxis, {"axis"}));
  table.Add("RapidPointAxisNormal", PointVectorsForm(t::RapidPointAxisNormal, {"axis", "normal"}));
  table.Add("FeedPointAxisNormal", PointVectorsForm(t::FeedPointAxisNormal, {"axis", "normal"}));
  table.Add("PlungePointAxisNormal", PointVectorsForm(t::PlungePointAxisNormal, {"axis", "normal"}));
  table.Add("ArcCW", ArcForm(t::ArcCW));
  table.Add("ArcCCW", ArcForm(t::ArcCCW));
  table.Add("PlungeArcCW", ArcForm(t::PlungeArcCW));
  table.Add("PlungeArcCCW", ArcForm(t::PlungeArcCCW));
  table.Add("CuttingFeed", &CuttingFeed);
  table.Add("PlungeFeed", &PlungeFeed);
  table.Add("HighFeed", &HighFeed);
  table.Add("MultaxOn", EmptyForm(t::MultaxOn));
  table.Add("MultaxOff", EmptyForm(t::MultaxOff));
  table.Add("RotaryAxis", &RotaryAxis);
}

}  // namespace incasm
