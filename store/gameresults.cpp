// Saving what a finished game adds to the store, merged with what other game processes saved meanwhile.
#include "gameresults.h"

#include "endofgame.h"
#include "registry.h"
#include "settings.h"
#include "storedgroups.h"

#include <QCoreApplication>

namespace {

[[noreturn]] void throwNotSaved(const char *what, const ERegistryException &error)
{
    const QString message = QCoreApplication::translate("GameResults", what) + QStringLiteral("\n\n")
                            + QString::fromLocal8Bit(error.what());
    throw ERegistryException(message.toLocal8Bit().toStdString());
}

} // namespace

void SaveFinishedGame(TConfigRec &config, const Game &game)
{
    try {
        TRegistry registry;
        registry.BeginTransaction();
        OpenKeyForSaving(registry, MainKeyPath);
        TConfigRec merged = config;
        ReadStatisticValues(registry, merged);
        RecordGame(merged, game);
        WriteStatisticValues(registry, merged);
        registry.CommitTransaction();
        config = merged;
    } catch (const ERegistryException &error) {
        throwNotSaved(QT_TRANSLATE_NOOP("GameResults", "This game could not be added to the statistics."), error);
    }
}

int SaveHighScoreRow(TConfigRec &config, const QString &name, qint32 total)
{
    try {
        TRegistry registry;
        registry.BeginTransaction();
        HighScoreList rows = ReadHighScoreRows(registry);
        const int position = HighScorePosition(rows, total);
        if (position > 0) {
            InsertHighScore(rows, position, name, total);
            WriteHighScoreRows(registry, rows);
        }
        registry.CommitTransaction();
        config.HighScores = rows;
        return position;
    } catch (const ERegistryException &error) {
        throwNotSaved(QT_TRANSLATE_NOOP("GameResults", "The new high score could not be saved."), error);
    }
}

void SaveResetScores(TConfigRec &config)
{
    try {
        TConfigRec reset = config;
        reset.HighScores = DefaultHighScores();
        ResetStatistics(reset);
        TRegistry registry;
        registry.BeginTransaction();
        WriteHighScoreRows(registry, reset.HighScores);
        OpenKeyForSaving(registry, MainKeyPath);
        WriteStatisticValues(registry, reset);
        registry.CommitTransaction();
        config = reset;
    } catch (const ERegistryException &error) {
        throwNotSaved(QT_TRANSLATE_NOOP("GameResults", "The scores and statistics could not be reset."), error);
    }
}
