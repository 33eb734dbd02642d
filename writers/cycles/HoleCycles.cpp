/*
 * Turns a cycle code and its parameters into one CYCLE/ statement. A table gives the keyword and
 * the optional words for each code, and the same lookup serves both the writer and the keyword
 * query. The feed unit comes from the shared modal state; if it is invalid, the exception leaves
 * before any output, because the statement is sent last.
 */
#include "writers/cycles/HoleCycles.h"

#include <string_view>

#include "apt/Statement.h"
#include "writers/motion/FeedStatements.h"

namespace quorlan::writers {

namespace {

// The first two flags add INCR and ORIENT. Position in the table is the code, so the empty rows 7
// to 9 must stay to keep CUSTM1 at 10.
struct CycleKind {
  std::string_view keyword;
  bool increment = false;
  bool orient = false;
  bool extendedOnly = false;
};

// Indexed by cycleCode; an empty keyword has no statement.
constexpr CycleKind kCycleKinds[] = {
    {"CYCLE/DRILL"},
    {"CYCLE/DEEP", true},
    {"CYCLE/TAP"},
    {"CYCLE/REAM"},
    {"CYCLE/BORE", false, true},
    {"CYCLE/BKBORE", false, true},
    {"CYCLE/LTAP"},
    {},
    {},
    {},
    {"CYCLE/CUSTM1", true, true},
    {"CYCLE/CUSTM2", true, true},
    {"CYCLE/CUSTM3", true, true},
    {"CYCLE/RIGID"},
    {"CYCLE/LRIGID"},
    {"CYCLE/FACE", false, false, true},
    {"CYCLE/BRKCHP", true, false, true},
};

const CycleKind* FindCycleKind(std::uint16_t code, bool extended) {
  if (code >= std::size(kCycleKinds)) return nullptr;
  const CycleKind& kind = kCycleKinds[code];
  // Code 15 has a keyword, yet in the short form it is treated like an unknown code.
  if (kind.keyword.empty() || (kind.extendedOnly && !extended)) return nullptr;
  return &kind;
}

apt::TrimmedDouble Widened(float value) { return {static_cast<double>(value)}; }

}  // namespace

std::string_view CycleKeyword(std::uint16_t cycleCode, bool extended) {
  const CycleKind* kind = FindCycleKind(cycleCode, extended);
  return kind ? kind->keyword : std::string_view();
}

void WriteCycle(apt::IAptStreamOut& out, const context::ConversionContext& context, const CycleParameters& p,
                float feedTo) {
  // The presence of pullBack marks the extended form, even when its value is 0.
  const CycleKind* kind = FindCycleKind(p.cycleCode, p.pullBack.has_value());
  if (!kind) {
    out.Write("");
    return;
  }
  apt::Statement s(context.settings.precision);
  s << kind->keyword << ",FEDTO," << Widened(feedTo);
  s << ',' << FeedUnitText(context.state) << ',' << Widened(p.feed);
  s << ",DWELL," << Widened(p.dwell);
  if (kind->increment) s << ",INCR," << Widened(p.increment);
  s << ",RAPTO," << Widened(p.rapidTo);
  s << ",RTRCTO," << Widened(p.retract);
  // Zero prints 98 and any other value 99.
  if (p.pullBack) s << (*p.pullBack == 0 ? ",PULBAC,98" : ",PULBAC,99");
  if (kind->orient) s << ",ORIENT," << Widened(p.orientAngle);
  out.Write(s);
}

void WriteCycleOff(apt::IAptStreamOut& out) { out.Write("CYCLE/OFF"); }

}  // namespace quorlan::writers
