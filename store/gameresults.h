// Saving what a finished game adds to the store, merged with what other game processes saved meanwhile.
#pragma once

#include "config.h"
#include "endofgame.h"

#include <QString>

#include <functional>
#include <optional>

class Sheet;
class TRegistry;

// Each save reads the stored values again inside its transaction and applies this game to
// them, so that two games finished at once in two processes both count. The record in
// memory takes the saved values only when the save succeeded; a save that cannot happen
// throws ERegistryException with the store's reason.
//
// A result that waited for a busy store is saved with the id it was kept under: the id is
// recorded in the same transaction, and a save whose id is recorded already (by another game
// process, or before the game was killed) changes nothing but reads the stored values back.

// One more game played, its totals added, the records kept as the higher; `alongside` writes
// what else the game leaves (its place in the history) in the same transaction, so that the
// statistics and the rest are saved together or not at all.
void SaveFinishedGame(TConfigRec &config, const GameTally &game, TRegistry &registry,
                      const std::function<void(TRegistry &)> &alongside = {}, const QString &keptId = QString());
void SaveFinishedGame(TConfigRec &config, const Sheet &game, TRegistry &registry,
                      const std::function<void(TRegistry &)> &alongside = {});

// The high-score table as it stands in the store now, or nothing when the store cannot be read.
std::optional<HighScoreList> StoredHighScores(TRegistry &registry);

// Enters the row at the place its total reaches in the table as stored now: 1 to 5, or 0
// when it no longer reaches the table (or its kept id was saved already), which then stays as it is.
int SaveHighScoreRow(TConfigRec &config, const QString &name, qint32 total, TRegistry &registry,
                     const QString &keptId = QString());

// The default table and all seven statistics 0, in one transaction.
void SaveResetScores(TConfigRec &config, TRegistry &registry);
