// The games played, kept in a table of their own in the store's file beside the key tree.
#pragma once

#include "gamerecord.h"

#include <QString>

#include <vector>

class TRegistry;

// What reading the history found: the games, oldest first; how many records were damaged,
// moved to a table of their own (games_played_aside) so that nothing is lost and each is
// reported once; whether the whole table was of a shape the game does not know and was kept
// aside under another name; and, when the history could not be read at all, why.
struct HistoryRead
{
    std::vector<GameRecord> games;
    int setAside = 0;
    bool tableSetAside = false;
    QString error;
};

// Adds the game inside the transaction the caller holds on the store; throws ERegistryException
// when the store refuses it, and the caller's transaction then saves nothing.
void AppendGameHistory(TRegistry &registry, const GameRecord &record);

// Never throws: a store that cannot be read gives no games and says why. A history table of
// a shape the game does not know is renamed (games_played_corrupt_<time>) and counts as
// damaged; a fresh one is made at the next game.
HistoryRead ReadGameHistory(TRegistry &registry);

// Removes every recorded game, in a transaction of its own; throws ERegistryException when the
// store refuses.
void ClearGameHistory(TRegistry &registry);
