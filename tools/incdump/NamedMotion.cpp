// Named forms of the move, arc, feed and rotary-axis records, e.g.
//   FeedPointAxisNormal 1 2 3 axis=0,0,1 normal=1,0,0
//   ArcCW center=0,0,0 axis=0,0,1 end=1,0,0 radius=1

#include "inc/MotionRecords.h"
#include "inc/RecordTypes.h"
#include "tools/incdump/FormWords.h"
#include "tools/incdump/NamedForms.h"

namespace quorlan::incdump {
namespace {

// The point is written as bare numbers without a key, so its position in the line identifies it.
// Like the other writers here, this one does not check the length of p, so the caller must pass a
// payload that fits the layout.
std::optional<std::string> Point(std::string_view name, inc::Bytes p) {
  return FormWords(name).Point(inc::PointLayout::point(p)).Line();
}

std::optional<std::string> PointNormal(std::string_view name, inc::Bytes p) {
  using L = inc::PointNormalLayout;
  return FormWords(name).Point(L::point(p)).Key("normal", L::surface(p)).Line();
}

std::optional<std::string> PointAxis(std::string_view name, inc::Bytes p) {
  using L = inc::PointAxisLayout;
  return FormWords(name).Point(L::point(p)).Key("axis", L::axis(p)).Line();
}

// The bare point has to come first, then the keyed vectors. The key "normal" carries the field
// that the layout calls surface.
std::optional<std::string> PointAxisNormal(std::string_view name, inc::Bytes p) {
  using L = inc::PointAxisNormalLayout;
  return FormWords(name).Point(L::point(p)).Key("axis", L::axis(p)).Key("normal", L::surface(p)).Line();
}

// One writer serves the four arc types. Neither the keys nor the values say which way the arc
// turns, so the record name is the only word in the line that does.
std::optional<std::string> Arc(std::string_view name, inc::Bytes p) {
  using L = inc::ArcLayout;
  FormWords words(name);
  // Key changes words in place, which is why the chain can stop here and go on in the next
  // statement.
  words.Key("center", L::center(p)).Key("axis", L::arcAxis(p)).Key("end", L::endPoint(p));
  return words.Key("radius", L::arcRadius(p)).Line();
}

std::optional<std::string> Feed(std::string_view name, inc::Bytes p) {
  return FormWords(name).Number(inc::FeedLayout::feed(p)).Line();
}

// Writes one bare number just as Feed does, but reads it through its own layout, so the two
// writers are not interchangeable.
std::optional<std::string> HighFeed(std::string_view name, inc::Bytes p) {
  return FormWords(name).Number(inc::HighFeedLayout::feed(p)).Line();
}

std::optional<std::string> RotaryAxis(std::string_view name, inc::Bytes p) {
  using L = inc::RotaryAxisLayout;
  FormWords words(name);
  words.KeyInteger("kind", L::rotaryKind(p)).Key("point", L::rotaryPoint(p));
  return words.Key("direction", L::rotaryDirection(p)).Line();
}

}  // namespace

// Pairs each motion type with the writer for its payload layout. A new type must join the group
// whose layout it shares, because the writer reads through that layout without looking at the
// type.
void AddMotionWriters(NamedWriterTable& table) {
  namespace t = inc::type;
  for (std::uint8_t type :
       {t::RapidPoint, t::FeedPoint, t::PlungePoint, t::CutcomOffPoint, t::CutcomLeftPoint, t::CutcomRightPoint})
    table.AddWritingEveryByte(type, Point);
  for (std::uint8_t type : {t::RapidPointNormal, t::FeedPointNormal, t::PlungePointNormal})
    table.AddWritingEveryByte(type, PointNormal);
  for (std::uint8_t type : {t::RapidPointAxis, t::FeedPointAxis, t::PlungePointAxis, t::CutcomOffPointAxis,
                            t::CutcomLeftPointAxis, t::CutcomRightPointAxis})
    table.AddWritingEveryByte(type, PointAxis);
  for (std::uint8_t type : {t::RapidPointAxisNormal, t::FeedPointAxisNormal, t::PlungePointAxisNormal})
    table.AddWritingEveryByte(type, PointAxisNormal);
  for (std::uint8_t type : {t::ArcCW, t::ArcCCW, t::PlungeArcCW, t::PlungeArcCCW}) table.AddWritingEveryByte(type, Arc);
  table.AddWritingEveryByte(t::CuttingFeed, Feed);
  table.AddWritingEveryByte(t::PlungeFeed, Feed);
  table.AddWritingEveryByte(t::HighFeed, HighFeed);
  // Entered with Add, unlike the records above, so the table is not told that this line writes
  // every byte.
  table.Add(t::RotaryAxis, RotaryAxis);
}

}  // namespace quorlan::incdump
