// Saving what a finished game adds to the store, merged with what other game processes saved meanwhile.
#include "gameresults.h"

#include "registry.h"
#include "settings.h"
#include "sqlitestatement.h"

namespace {

// The ids of kept results already saved. Made when the first kept result is saved, so a store
// that never waited has no such table.
const char *const CreateSavedIds = "CREATE TABLE IF NOT EXISTS kept_results_saved (id TEXT PRIMARY KEY) WITHOUT ROWID";

// True when the id was saved before; otherwise it is recorded in the caller's transaction.
bool savedBefore(TRegistry &registry, const QString &keptId)
{
    sqlite3 *db = registry.Connection();
    execSql(db, CreateSavedIds);
    SqliteStatement find(db, "SELECT 1 FROM kept_results_saved WHERE id = ?1");
    find.bind(1, keptId);
    if (find.step())
        return true;
    SqliteStatement record(db, "INSERT INTO kept_results_saved (id) VALUES (?1)");
    record.bind(1, keptId);
    record.step();
    return false;
}

// A transaction's work: the record in memory is the one saved, or stays as it was. A kept
// result saved before is not applied again; `reread` then brings the stored values into memory.
template<typename Work, typename Reread>
void saveMerged(TConfigRec &config, TRegistry &registry, const QString &keptId, Work work, Reread reread)
{
    registry.BeginTransaction();
    Settings merged;
    merged.Config = config;
    try {
        if (!keptId.isEmpty() && savedBefore(registry, keptId))
            reread(merged);
        else
            work(merged);
        registry.CommitTransaction();
    } catch (const ERegistryException &) {
        registry.RollbackTransaction();
        throw;
    }
    config = merged.Config;
}

template<typename Work>
void saveMerged(TConfigRec &config, TRegistry &registry, Work work)
{
    saveMerged(config, registry, QString(), work, [](Settings &) {});
}

void loadStatistics(Settings &merged, TRegistry &registry)
{
    if (!LoadGroup(StoredGroup::Statistics, merged, QString(), registry))
        throw ERegistryException(StoreReason::Failed, QStringLiteral("The statistics' key cannot be opened"));
}

} // namespace

void SaveFinishedGame(TConfigRec &config, const GameTally &game, TRegistry &registry,
                      const std::function<void(TRegistry &)> &alongside, const QString &keptId)
{
    saveMerged(
        config, registry, keptId,
        [&](Settings &merged) {
            loadStatistics(merged, registry);
            RecordGame(merged.Config, game);
            WriteGroup(StoredGroup::Statistics, merged, registry);
            if (alongside)
                alongside(registry);
        },
        [&](Settings &merged) { loadStatistics(merged, registry); });
}

void SaveFinishedGame(TConfigRec &config, const Sheet &game, TRegistry &registry,
                      const std::function<void(TRegistry &)> &alongside)
{
    SaveFinishedGame(config, TallyOf(game), registry, alongside);
}

std::optional<HighScoreList> StoredHighScores(TRegistry &registry)
{
    try {
        // Reads into a fresh record, so the table in memory stays as it is. A busy store also ends
        // as nullopt here.
        Settings stored;
        if (!LoadGroup(StoredGroup::HighScores, stored, QString(), registry))
            return std::nullopt;
        return stored.Config.HighScores;
    } catch (const ERegistryException &) {
        return std::nullopt;
    }
}

int SaveHighScoreRow(TConfigRec &config, const QString &name, qint32 total, TRegistry &registry,
                     const QString &keptId)
{
    int position = 0;
    saveMerged(
        config, registry, keptId,
        [&](Settings &merged) {
            LoadGroup(StoredGroup::HighScores, merged, QString(), registry);
            position = HighScorePosition(merged.Config.HighScores, total);
            if (position > 0) {
                InsertHighScore(merged.Config.HighScores, position, name, total);
                WriteGroup(StoredGroup::HighScores, merged, registry);
            }
        },
        [&](Settings &merged) { LoadGroup(StoredGroup::HighScores, merged, QString(), registry); });
    return position;
}

void SaveResetScores(TConfigRec &config, TRegistry &registry)
{
    saveMerged(config, registry, [&](Settings &reset) {
        reset.Config.HighScores = DefaultHighScores();
        ResetStatistics(reset.Config);
        WriteGroup(StoredGroup::HighScores, reset, registry);
        WriteGroup(StoredGroup::Statistics, reset, registry);
    });
}
