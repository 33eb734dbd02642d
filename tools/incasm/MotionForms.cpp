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

#include "inc/MotionRecords.h"
#include "inc/RecordTypes.h"
#include "tools/incasm/Assembler.h"
#include "tools/incasm/Forms.h"

namespace quorlan::incasm {
namespace {

// Moves the bytes out of the builder, which is why the builder comes by non-const reference. Call
// it last, since the builder has nothing dependable to give afterwards.
std::vector<FormRecord> One(std::uint8_t type, PayloadBuilder& payload) {
  return {FormRecord{type, std::move(payload.bytes())}};
}

// Asks for three numbers under one key, so the vector fields below differ only in their key and
// fallback.
std::vector<double> Triple(const FormArgs& a, const std::string& key, std::vector<double> fallback) {
  return a.Numbers(key, std::move(fallback), 3);
}

// Reads the first three positional words as x, y and z. No fallback is passed, unlike for the
// keyed vectors. FeedPoint 10.5 -2 0.125 yields {10.5, -2, 0.125}.
std::vector<double> PositionalPoint(const FormArgs& a) { return {a.Number(0), a.Number(1), a.Number(2)}; }

// Returns a closure that holds the record type by value, because the form runs long after this
// call has returned. One layout serves the rapid, feed, plunge and three cutcom points, so the
// type byte is all that tells those records apart.
Form PointForm(std::uint8_t type) {
  return [type](const FormArgs& a) {
    using L = inc::PointLayout;
    PayloadBuilder p(L::kBytes);
    p.Put(L::point, PositionalPoint(a));
    return One(type, p);
  };
}

// The point is positional and the vector is keyed, so leaving out normal= still gives a full
// payload with (0,0,1) in the surface field.
Form PointNormalForm(std::uint8_t type) {
  return [type](const FormArgs& a) {
    using L = inc::PointNormalLayout;
    PayloadBuilder p(L::kBytes);
    p.Put(L::point, PositionalPoint(a)).Put(L::surface, Triple(a, "normal", {0, 0, 1}));
    return One(type, p);
  };
}

// Same scheme as the normal variant, but the vector goes to the axis field of a different layout.
// The cutcom points have this variant and none with a normal.
Form PointAxisForm(std::uint8_t type) {
  return [type](const FormArgs& a) {
    using L = inc::PointAxisLayout;
    PayloadBuilder p(L::kBytes);
    p.Put(L::point, PositionalPoint(a)).Put(L::axis, Triple(a, "axis", {0, 0, 1}));
    return One(type, p);
  };
}

Form PointAxisNormalForm(std::uint8_t type) {
  return [type](const FormArgs& a) {
    using L = inc::PointAxisNormalLayout;
    PayloadBuilder p(L::kBytes);
    p.Put(L::point, PositionalPoint(a)).Put(L::axis, Triple(a, "axis", {0, 0, 1}));
    // The two vectors are read independently. With only axis=1,0,0 given, the normal stays (0,0,1)
    // and is not derived from the axis.
    p.Put(L::surface, Triple(a, "normal", {0, 0, 1}));
    return One(type, p);
  };
}

// The payload is built alike for all four arc types, so the direction of travel and the plunge
// variant are carried by the record type alone.
Form ArcForm(std::uint8_t type) {
  return [type](const FormArgs& a) {
    using L = inc::ArcLayout;
    PayloadBuilder p(L::kBytes);
    p.Put(L::center, Triple(a, "center", {0, 0, 0})).Put(L::arcAxis, Triple(a, "axis", {0, 0, 1}));
    // The radius is stored as typed and not worked out from the other fields. With center=0,0,0
    // and end=1,0,0 but no radius=, the record holds 0, not 1.
    p.Put(L::endPoint, Triple(a, "end", {0, 0, 0})).Put(L::arcRadius, a.Number("radius", 0));
    return One(type, p);
  };
}

// For records whose type is the whole message. The arguments are ignored here and the payload has
// no bytes.
Form EmptyForm(std::uint8_t type) {
  return [type](const FormArgs&) { return std::vector<FormRecord>{FormRecord{type, {}}}; };
}

Form FeedForm(std::uint8_t type) {
  return [type](const FormArgs& a) {
    PayloadBuilder p(inc::FeedLayout::kBytes);
    p.Put(inc::FeedLayout::feed, a.Number(0));
    return One(type, p);
  };
}

// Has a layout of its own, so it cannot go through FeedForm even though it also takes one
// positional number. The record type is fixed in the body, which lets it be registered as a plain
// function.
std::vector<FormRecord> HighFeed(const FormArgs& a) {
  PayloadBuilder p(inc::HighFeedLayout::kBytes);
  p.Put(inc::HighFeedLayout::feed, a.Number(0));
  return One(inc::type::HighFeed, p);
}

std::vector<FormRecord> RotaryAxis(const FormArgs& a) {
  using L = inc::RotaryAxisLayout;
  PayloadBuilder p(L::kBytes);
  // The kind is read as an integer while the point and direction are doubles. Each key has a
  // default, so a bare RotaryAxis gives kind 0 about (0,0,1) through the origin.
  p.Put(L::rotaryKind, a.Integer("kind", 0));
  p.Put(L::rotaryPoint, Triple(a, "point", {0, 0, 0})).Put(L::rotaryDirection, Triple(a, "direction", {0, 0, 1}));
  return One(inc::type::RotaryAxis, p);
}

}  // namespace

// Each factory line names its type twice: the first is the table entry, the second is the type
// written into the record. They must agree, or a form would assemble into a record of another
// type.
void RegisterMotionForms(FormTable& table) {
  namespace t = inc::type;
  table.Add(inc::type::RapidPoint, PointForm(t::RapidPoint));
  table.Add(inc::type::FeedPoint, PointForm(t::FeedPoint));
  table.Add(inc::type::PlungePoint, PointForm(t::PlungePoint));
  table.Add(inc::type::CutcomOffPoint, PointForm(t::CutcomOffPoint));
  table.Add(inc::type::CutcomLeftPoint, PointForm(t::CutcomLeftPoint));
  table.Add(inc::type::CutcomRightPoint, PointForm(t::CutcomRightPoint));
  table.Add(inc::type::RapidPointNormal, PointNormalForm(t::RapidPointNormal));
  table.Add(inc::type::FeedPointNormal, PointNormalForm(t::FeedPointNormal));
  table.Add(inc::type::PlungePointNormal, PointNormalForm(t::PlungePointNormal));
  table.Add(inc::type::RapidPointAxis, PointAxisForm(t::RapidPointAxis));
  table.Add(inc::type::FeedPointAxis, PointAxisForm(t::FeedPointAxis));
  table.Add(inc::type::PlungePointAxis, PointAxisForm(t::PlungePointAxis));
  table.Add(inc::type::CutcomOffPointAxis, PointAxisForm(t::CutcomOffPointAxis));
  table.Add(inc::type::CutcomLeftPointAxis, PointAxisForm(t::CutcomLeftPointAxis));
  table.Add(inc::type::CutcomRightPointAxis, PointAxisForm(t::CutcomRightPointAxis));
  table.Add(inc::type::RapidPointAxisNormal, PointAxisNormalForm(t::RapidPointAxisNormal));
  table.Add(inc::type::FeedPointAxisNormal, PointAxisNormalForm(t::FeedPointAxisNormal));
  table.Add(inc::type::PlungePointAxisNormal, PointAxisNormalForm(t::PlungePointAxisNormal));
  table.Add(inc::type::ArcCW, ArcForm(t::ArcCW));
  table.Add(inc::type::ArcCCW, ArcForm(t::ArcCCW));
  table.Add(inc::type::PlungeArcCW, ArcForm(t::PlungeArcCW));
  table.Add(inc::type::PlungeArcCCW, ArcForm(t::PlungeArcCCW));
  table.Add(inc::type::CuttingFeed, FeedForm(t::CuttingFeed));
  table.Add(inc::type::PlungeFeed, FeedForm(t::PlungeFeed));
  // The constants are reached through inc::type or its alias and not by a using directive, so the
  // bare name here means the function above and not the constant of the same name.
  table.Add(inc::type::HighFeed, &HighFeed);
  table.Add(inc::type::MultaxOn, EmptyForm(t::MultaxOn));
  table.Add(inc::type::MultaxOff, EmptyForm(t::MultaxOff));
  table.Add(inc::type::RotaryAxis, &RotaryAxis);
}

}  // namespace quorlan::incasm
