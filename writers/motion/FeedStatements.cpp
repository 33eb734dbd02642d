/*
 * Writes feed and rapid statements and leaves out those that would repeat what is already in
 * force. The shared state remembers the last feed and rapid mode; the move functions compare
 * against these and update them. The rapidFormat setting selects between a RAPID word for rapid
 * moves and RAPD1/ and RAPD0/ at mode changes. The SET/ writers read the state without changing
 * it.
 */
#include "writers/motion/FeedStatements.h"

#include <cstdint>
#include <type_traits>

#include "apt/Statement.h"
#include "context/OperationTypes.h"
#include "context/ValueErrors.h"

namespace quorlan::writers {

namespace {

// FEDRAT/ values always carry six decimals before trimming, whatever the precision.
constexpr int kFeedRateDecimals = 6;

// Float and double values keep their own formatter, so a float is not widened before printing.
// Hole-making operations return before the units are checked, so they cannot throw here.
template <typename Value>
void WriteSetStatement(apt::IAptStreamOut& out, const context::ConversionContext& context, const char* word,
                       Value value) {
  if (context::operation::IsHoleMaking(context.state.operationType)) return;
  apt::Statement s(context.settings.precision);
  s << word << FeedUnitText(context.state) << ',';
  if constexpr (std::is_same_v<Value, float>)
    s << apt::TrimmedFloat{value};
  else
    s << apt::TrimmedDouble{value};
  out.Write(s);
}

}  // namespace

std::string FeedUnitText(const context::SharedModalState& state) {
  // The unsigned cast turns negative values into large ones, so one comparison rejects everything
  // but 0 and 1.
  if (static_cast<std::uint32_t>(state.units) > 1) context::FailValue("Invalid units");
  if (static_cast<std::uint32_t>(state.feedRateMode) > 1) context::FailValue("Invalid feed rate mode");
  std::string text = state.units == 0 ? "IP" : "MMP";
  text += state.feedRateMode == 0 ? 'M' : 'R';
  return text;
}

void WriteMoveFeed(apt::IAptStreamOut& out, context::ConversionContext& context, context::FeedKind kind) {
  context::SharedModalState& state = context.state;
  if (kind == context::FeedKind::Keep) return;
  if (kind == context::FeedKind::Rapid) {
    if (!context.settings.rapidFormat) out.Write("RAPID");
    // No ordinary feed equals -1, so the next cutting or plunge move writes FEDRAT/ again even at
    // the old value.
    if (context.settings.feedAfterRapid) state.currentFeed = -1.0f;
    return;
  }
  const float feed = kind == context::FeedKind::Plunge ? state.plungeFeed : state.cuttingFeed;
  // Cutting and plunge feeds share one remembered value, so changing between them at equal feeds
  // writes nothing.
  if (feed == state.currentFeed) return;
  apt::Statement s(kFeedRateDecimals);
  s << "FEDRAT/" << FeedUnitText(state) << ',' << apt::TrimmedFloat{feed};
  out.Write(s);
  // Stored only after the write, so an exception from the unit check leaves the remembered feed as
  // it was.
  state.currentFeed = feed;
}

void SwitchRapidMode(apt::IAptStreamOut& out, context::ConversionContext& context, context::RapidMode mode) {
  if (!context.settings.rapidFormat || context.state.rapidMode == mode) return;
  context.state.rapidMode = mode;
  out.Write(mode == context::RapidMode::Rapid ? "RAPD1/" : "RAPD0/");
}

void WriteSetFeed(apt::IAptStreamOut& out, const context::ConversionContext& context, float value) {
  WriteSetStatement(out, context, "SET/FEED,", value);
}
void WriteSetPlunge(apt::IAptStreamOut& out, const context::ConversionContext& context, float value) {
  WriteSetStatement(out, context, "SET/PLUNGE,", value);
}
void WriteSetHighFeed(apt::IAptStreamOut& out, const context::ConversionContext& context, double value) {
  WriteSetStatement(out, context, "SET/HFEED,", value);
}

}  // namespace quorlan::writers
