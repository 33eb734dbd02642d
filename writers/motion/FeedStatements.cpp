#include "writers/motion/FeedStatements.h"

#include <cstdint>
#include <stdexcept>
#include <type_traits>

#include "apt/Statement.h"

namespace {

// FEDRAT/ values always carry six decimals before trimming, whatever the precision.
constexpr int kFeedRateDecimals = 6;

bool IsHoleMakingOperation(std::int32_t operationType) {
  return operationType == 8 || operationType == 15 || operationType == 20 || operationType == 25;
}

template <typename Value>
void WriteSetStatement(ConversionContext& context, const char* word, Value value) {
  if (IsHoleMakingOperation(context.state.operationType)) return;
  quorlan::Statement s(context.settings.precision);
  s << word << FeedUnitText(context.state) << ',';
  if constexpr (std::is_same_v<Value, float>)
    s << quorlan::TrimmedFloat{value};
  else
    s << quorlan::TrimmedDouble{value};
  context.out.Write(s.str());
}

}  // namespace

std::string FeedUnitText(const SharedModalState& state) {
  if (static_cast<std::uint32_t>(state.units) > 1) throw std::runtime_error("Invalid units");
  if (static_cast<std::uint32_t>(state.feedRateMode) > 1) throw std::runtime_error("Invalid feed rate mode");
  std::string text = state.units == 0 ? "IP" : "MMP";
  text += state.feedRateMode == 0 ? 'M' : 'R';
  return text;
}

void WriteMoveFeed(ConversionContext& context, int moveKind) {
  SharedModalState& state = context.state;
  if (moveKind == kMoveKeep) return;
  if (moveKind == kMoveRapid) {
    if (!context.settings.rapidFormat) context.out.Write("RAPID");
    if (context.settings.feedAfterRapid) state.currentFeed = -1.0f;
    return;
  }
  const float feed = moveKind == kMovePlunge ? state.plungeFeed : state.cuttingFeed;
  if (feed == state.currentFeed) return;
  quorlan::Statement s(kFeedRateDecimals);
  s << "FEDRAT/" << FeedUnitText(state) << ',' << quorlan::TrimmedFloat{feed};
  context.out.Write(s.str());
  state.currentFeed = feed;
}

void SwitchRapidMode(ConversionContext& context, int mode) {
  if (!context.settings.rapidFormat || context.state.rapidMode == mode) return;
  context.state.rapidMode = mode;
  context.out.Write(mode == kRapidModeRapid ? "RAPD1/" : "RAPD0/");
}

void WriteSetFeed(ConversionContext& context, float value) { WriteSetStatement(context, "SET/FEED,", value); }
void WriteSetPlunge(ConversionContext& context, float value) { WriteSetStatement(context, "SET/PLUNGE,", value); }
void WriteSetHighFeed(ConversionContext& context, double value) { WriteSetStatement(context, "SET/HFEED,", value); }
