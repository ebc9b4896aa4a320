// The games played, kept in a table of their own in the store's file beside the key tree.
#pragma once

#include "gamerecord.h"

class TRegistry;

// Adds the game inside the transaction the caller holds on the store; throws ERegistryException
// when the store refuses it, and the caller's transaction then saves nothing. A history table
// of a shape the game does not know is kept aside under another name, reported by the next
// read, and a fresh one takes the game.
void AppendGameHistory(TRegistry &registry, const GameRecord &record);

// Never throws: a store that cannot be read gives no games and says why. A history table of
// a shape the game does not know is renamed (games_played_corrupt_<time>) and counts as
// damaged; a fresh one is made at the next game.
HistoryRead ReadGameHistory(TRegistry &registry);

// Removes every recorded game, in a transaction of its own; throws ERegistryException when the
// store refuses.
void ClearGameHistory(TRegistry &registry);
