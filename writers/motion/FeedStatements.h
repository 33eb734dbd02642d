#pragma once
// The statements that set how the tool moves: RAPID, FEDRAT/, the RAPD0/ and
// RAPD1/ mode statements, and the SET/ feeds announced at a tool change.

#include <string>

#include "apt/AptStreamOut.h"
#include "context/ConversionContext.h"
#include "context/MotionModes.h"

namespace quorlan::writers {

/// "IPM", "IPR", "MMPM" or "MMPR".
/// @throw context::InvalidValueError "Invalid units" / "Invalid feed rate mode"
std::string FeedUnitText(const context::SharedModalState& state);

/// The feed statement before a move of the given kind; remembers the feed written.
void WriteMoveFeed(apt::IAptStreamOut& out, context::ConversionContext& context, context::FeedKind kind);

/// RAPD0/ (feed) or RAPD1/ (rapid) when -N is on and the mode changes.
void SwitchRapidMode(apt::IAptStreamOut& out, context::ConversionContext& context, context::RapidMode mode);

/// SET/FEED, SET/PLUNGE, SET/HFEED at the decimal precision; nothing under
/// hole-making operations.
void WriteSetFeed(apt::IAptStreamOut& out, const context::ConversionContext& context, float value);
void WriteSetPlunge(apt::IAptStreamOut& out, const context::ConversionContext& context, float value);
void WriteSetHighFeed(apt::IAptStreamOut& out, const context::ConversionContext& context, double value);

}  // namespace quorlan::writers
