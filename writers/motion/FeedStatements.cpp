/*
 * Turns the modal state into feed and rapid text. WriteMoveFeed and SwitchRapidMode compare with
 * the feed or mode kept in the shared state and update it when they write, while the SET/ writers
 * only read it. With rapidFormat on, WriteMoveFeed writes nothing for a rapid move, so the change
 * has to come from a call to SwitchRapidMode.
 */
#include "writers/motion/FeedStatements.h"

#include <cstdint>
#include <stdexcept>
#include <type_traits>

#include "apt/Statement.h"
#include "context/OperationTypes.h"
#include "context/ValueErrors.h"

namespace {

// FEDRAT/ values always carry six decimals before trimming, whatever the precision.
constexpr int kFeedRateDecimals = 6;

template <typename Value>
void WriteSetStatement(quorlan::IAptStreamOut& out, const ConversionContext& context, const char* word, Value value) {
  if (operation::IsHoleMaking(context.state.operationType)) return;
  quorlan::Statement s(context.settings.precision);
  s << word << FeedUnitText(context.state) << ',';
  // Chosen at compile time, so float feeds keep the float format and the double of SET/HFEED is
  // not narrowed.
  if constexpr (std::is_same_v<Value, float>)
    s << quorlan::TrimmedFloat{value};
  else
    s << quorlan::TrimmedDouble{value};
  out.Write(s);
}

}  // namespace

std::string FeedUnitText(const SharedModalState& state) {
  // The cast makes a negative value large, so one comparison rejects everything but 0 and 1. Units
  // 1 with feed rate mode 0 gives MMPM.
  if (static_cast<std::uint32_t>(state.units) > 1) throw InvalidValueError("Invalid units");
  if (static_cast<std::uint32_t>(state.feedRateMode) > 1) throw InvalidValueError("Invalid feed rate mode");
  std::string text = state.units == 0 ? "IP" : "MMP";
  text += state.feedRateMode == 0 ? 'M' : 'R';
  return text;
}

void WriteMoveFeed(quorlan::IAptStreamOut& out, ConversionContext& context, MoveKind kind) {
  SharedModalState& state = context.state;
  if (kind == MoveKind::Keep) return;
  if (kind == MoveKind::Rapid) {
    if (!context.settings.rapidFormat) out.Write("RAPID");
    // No feed of zero or more equals -1, so the next cutting or plunge move writes FEDRAT/ again
    // even at an unchanged feed.
    if (context.settings.feedAfterRapid) state.currentFeed = -1.0f;
    return;
  }
  const float feed = kind == MoveKind::Plunge ? state.plungeFeed : state.cuttingFeed;
  // Cutting and plunge share currentFeed: a plunge at 500 after a cut at 500 writes nothing.
  if (feed == state.currentFeed) return;
  quorlan::Statement s(kFeedRateDecimals);
  s << "FEDRAT/" << FeedUnitText(state) << ',' << quorlan::TrimmedFloat{feed};
  out.Write(s);
  state.currentFeed = feed;
}

void SwitchRapidMode(quorlan::IAptStreamOut& out, ConversionContext& context, RapidMode mode) {
  if (!context.settings.rapidFormat || context.state.rapidMode == mode) return;
  context.state.rapidMode = mode;
  out.Write(mode == RapidMode::Rapid ? "RAPD1/" : "RAPD0/");
}

void WriteSetFeed(quorlan::IAptStreamOut& out, const ConversionContext& context, float value) {
  WriteSetStatement(out, context, "SET/FEED,", value);
}
void WriteSetPlunge(quorlan::IAptStreamOut& out, const ConversionContext& context, float value) {
  WriteSetStatement(out, context, "SET/PLUNGE,", value);
}
void WriteSetHighFeed(quorlan::IAptStreamOut& out, const ConversionContext& context, double value) {
  WriteSetStatement(out, context, "SET/HFEED,", value);
}
