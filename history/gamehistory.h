// The games played, kept in a table of their own in the store's file beside the key tree.
#pragma once

#include "gamerecord.h"

#include <QByteArray>
#include <QString>

#include <vector>

class TRegistry;

// What became of a finished game's record.
enum class HistoryAppend {
    Added,
    // The table could not take it (of a shape this version cannot write to) and was kept
    // aside whole; a fresh one took the game.
    AddedToFreshHistory,
    // A newer version of the game keeps the history: nothing in it was changed.
    KeptByNewerVersion,
    // The store refused it for another reason (a full disk, a damaged page).
    NotAdded,
};

// The outcome, and what refused the record where one did.
struct HistoryAppended
{
    HistoryAppend outcome = HistoryAppend::Added;
    StoreFailure failure;
};

// Adds the game inside the transaction the caller holds on the store, so that it is saved
// with the statistics. Whatever becomes of the record, the caller's other writes stand: the
// record is written under a savepoint of its own, and a refusal undoes that alone. Throws
// ERegistryException only when the caller's transaction itself is lost.
HistoryAppended AppendGameHistory(TRegistry &registry, const GameRecord &record);

// Never throws: a store that cannot be read gives no games and says why. Damaged records are
// moved to games_played_aside, once each, and counted as moved only when they were; a table of
// a shape the game cannot read is renamed (games_played_corrupt_<time>) and a fresh one is
// made at the next game. A newer version's history, and whatever is read ignoring other
// programs' locks, is read as it stands and nothing in it is moved.
HistoryRead ReadGameHistory(TRegistry &registry);

// Reads the history as ReadGameHistory does, keeping what it read, so that reading again
// reads only the games added since: the game only ever appends to the table, and one from
// which any row read before has gone (cleared, set aside, replaced, by this process or
// another) is read whole again.
class GameHistoryReader
{
public:
    HistoryRead read(TRegistry &registry);

private:
    bool m_kept = false;
    std::vector<GameRecord> m_games;
    QByteArray m_identity;
    // The last row read, its time, and how many rows up to it are in the table.
    qint64 m_last = 0;
    QByteArray m_lastFinished;
    qint64 m_rows = 0;
};

// Removes every recorded game, in a transaction of its own; throws ERegistryException when the
// store refuses, or when a newer version keeps the history.
void ClearGameHistory(TRegistry &registry);
