#pragma once
// The statements that set how the tool moves: RAPID, FEDRAT/, the RAPD0/ and
// RAPD1/ mode statements, and the SET/ feeds announced at a tool change.

#include <string>

#include "driver/ConversionContext.h"

enum MoveKind : int { kMoveCutting = 0, kMoveRapid = 1, kMovePlunge = 2, kMoveKeep = 3 };
enum RapidModeRequest : int { kRapidModeFeed = 1, kRapidModeRapid = 2 };

/// "IPM", "IPR", "MMPM" or "MMPR".
/// @throw std::runtime_error "Invalid units" / "Invalid feed rate mode"
std::string FeedUnitText(const SharedModalState& state);

/// The feed statement before a move of the given kind.
void WriteMoveFeed(ConversionContext& context, int moveKind);

/// RAPD0/ (feed) or RAPD1/ (rapid) when -N is on and the mode changes.
void SwitchRapidMode(ConversionContext& context, int mode);

/// SET/FEED, SET/PLUNGE, SET/HFEED at `precision`; nothing under hole-making
/// operation types 8, 15, 20 and 25.
void WriteSetFeed(ConversionContext& context, float value);
void WriteSetPlunge(ConversionContext& context, float value);
void WriteSetHighFeed(ConversionContext& context, double value);
