// Saving what a finished game adds to the store, merged with what other game processes saved meanwhile.
#include "gameresults.h"

#include "endofgame.h"
#include "registry.h"
#include "settings.h"

#include <QCoreApplication>

namespace {

// Called while the store's error is being handled. A busy store's error goes on as it is, so
// the caller can keep the result and save it later.
[[noreturn]] void throwNotSaved(const char *what, const ERegistryException &error)
{
    // A bare throw passes on the exception being handled with its type and contents intact, which
    // IsStoreBusy needs further up. It is valid only inside a catch block.
    if (IsStoreBusy(error))
        throw;
    const QString message = QCoreApplication::translate("GameResults", what) + QStringLiteral("\n\n")
                            + QCoreApplication::translate("Store", error.what());
    throw ERegistryException(message.toLocal8Bit().toStdString());
}

// A transaction's work: the record in memory is the one saved, or stays as it was.
template<typename Work>
void saveMerged(TConfigRec &config, TRegistry &registry, Work work)
{
    // Outside the try: if the transaction can't begin, there is nothing to roll back.
    registry.BeginTransaction();
    Settings merged;
    // The work changes this copy only, so a failure halfway leaves `config` untouched.
    merged.Config = config;
    try {
        work(merged);
        registry.CommitTransaction();
    } catch (const ERegistryException &) {
        registry.RollbackTransaction();
        throw;
    }
    // Reached only after the commit, so memory never runs ahead of the store.
    config = merged.Config;
}

} // namespace

void SaveFinishedGame(TConfigRec &config, const Sheet &game, TRegistry &registry,
                      const std::function<void(TRegistry &)> &alongside)
{
    try {
        saveMerged(config, registry, [&](Settings &merged) {
            // Without the stored figures the game would be added to those in memory, which may be
            // old. With 10 games in memory and 12 stored by another process, the load makes it 13,
            // not 11.
            if (!LoadGroup(StoredGroup::Statistics, merged, QString(), registry))
                throw ERegistryException(QT_TRANSLATE_NOOP("Store", "The registry key cannot be opened"));
            RecordGame(merged.Config, game);
            WriteGroup(StoredGroup::Statistics, merged, registry);
            // Still inside the transaction: a store error thrown here takes the statistics back as
            // well.
            if (alongside)
                alongside(registry);
        });
    } catch (const ERegistryException &error) {
        throwNotSaved(QT_TRANSLATE_NOOP("GameResults", "This game could not be added to the statistics."), error);
    }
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

int SaveHighScoreRow(TConfigRec &config, const QString &name, qint32 total, TRegistry &registry)
{
    try {
        int position = 0;
        saveMerged(config, registry, [&](Settings &merged) {
            LoadGroup(StoredGroup::HighScores, merged, QString(), registry);
            // Judged against the table just reloaded, so the place may differ from one found
            // earlier: 210 is third behind 300 and 250, but fourth once another process has saved
            // 220.
            position = HighScorePosition(merged.Config.HighScores, total);
            // At 0 nothing is written, yet the commit still follows and `config` takes over the
            // reloaded table.
            if (position > 0) {
                InsertHighScore(merged.Config.HighScores, position, name, total);
                WriteGroup(StoredGroup::HighScores, merged, registry);
            }
        });
        return position;
    } catch (const ERegistryException &error) {
        throwNotSaved(QT_TRANSLATE_NOOP("GameResults", "The new high score could not be saved."), error);
    }
}

void SaveResetScores(TConfigRec &config, TRegistry &registry)
{
    try {
        // Nothing is loaded first, since the new values don't depend on the stored ones. If the
        // second write fails, the first is rolled back with it.
        saveMerged(config, registry, [&](Settings &reset) {
            reset.Config.HighScores = DefaultHighScores();
            ResetStatistics(reset.Config);
            WriteGroup(StoredGroup::HighScores, reset, registry);
            WriteGroup(StoredGroup::Statistics, reset, registry);
        });
    } catch (const ERegistryException &error) {
        throwNotSaved(QT_TRANSLATE_NOOP("GameResults", "The scores and statistics could not be reset."), error);
    }
}
