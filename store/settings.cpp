// Loading and saving the configuration record and the window position in the store.
#include "settings.h"

#include "registry.h"

namespace {

QString scoreValue(qsizetype position)
{
    return QStringLiteral("HighScore%1").arg(position);
}

QString nameValue(qsizetype position)
{
    return QStringLiteral("HighScore%1Name").arg(position);
}

} // namespace

HighScoreList DefaultHighScores()
{
    return {{QStringLiteral("Pirrik"), 300},
            {QStringLiteral("Wenrith"), 275},
            {QStringLiteral("Corvane"), 250},
            {QStringLiteral("Ombrin"), 225},
            {QStringLiteral("Sorelline"), 200}};
}

void LoadHighScores(TConfigRec &config)
{
    TRegistry registry;
    LoadHighScores(config, registry);
}

void LoadHighScores(TConfigRec &config, TRegistry &registry)
{
    HighScoreList rows;
    if (registry.OpenKey(ScoresKeyPath, true)) {
        try {
            for (qsizetype position = 1; position <= 5; ++position) {
                if (!registry.ValueExists(scoreValue(position))
                    || !registry.ValueExists(nameValue(position)))
                    continue;
                const QString name = registry.ReadString(nameValue(position));
                rows.append({name, registry.ReadInteger(scoreValue(position))});
            }
        } catch (const ERegistryException &) {
            // A value of the wrong type spoils the table as a missing one does.
            rows.clear();
        }
        registry.CloseKey();
    }
    // The scores dialog and the end of a game read five rows by position.
    config.HighScores = rows.size() == 5 ? rows : DefaultHighScores();
}

void SaveHighScores(const TConfigRec &config)
{
    TRegistry registry;
    if (!registry.OpenKey(ScoresKeyPath, true))
        return;
    // The old table is removed and the new one written in one transaction, so the
    // store holds one table or the other whatever happens in between.
    registry.BeginTransaction();
    registry.DeleteKey(ScoresKeyPath);
    if (!registry.OpenKey(ScoresKeyPath, true)) {
        registry.RollbackTransaction();
        return;
    }
    for (qsizetype i = 0; i < config.HighScores.size(); ++i) {
        registry.WriteString(nameValue(i + 1), config.HighScores.at(i).name);
        registry.WriteInteger(scoreValue(i + 1), config.HighScores.at(i).score);
    }
    registry.CommitTransaction();
    registry.CloseKey();
}

void LoadSoundSettings(TConfigRec &config, const QString &appDir)
{
    TRegistry registry;
    LoadSoundSettings(config, appDir, registry);
}

void LoadSoundSettings(TConfigRec &config, const QString &appDir, TRegistry &registry)
{
    if (!registry.OpenKey(MainKeyPath, true))
        return;
    // Read into a copy, so the record changes all at once or not at all.
    TConfigRec read = config;
    try {
        read.RollSound = registry.ReadBool(QStringLiteral("RollSound"));
        read.RollSoundFile = registry.ReadString(QStringLiteral("RollSoundFile"));
        read.QuorbelSound = registry.ReadBool(QStringLiteral("QuorbelSound"));
        read.QuorbelSoundFile = registry.ReadString(QStringLiteral("QuorbelSoundFile"));
        read.HighScoreSound = registry.ReadBool(QStringLiteral("HighScoreSound"));
        read.HighScoreSoundFile = registry.ReadString(QStringLiteral("HighScoreSoundFile"));
        read.GameFinishedSound = registry.ReadBool(QStringLiteral("GameFinishedSound"));
        read.GameFinishedSoundFile = registry.ReadString(QStringLiteral("GameFinishedSoundFile"));
    } catch (const ERegistryException &) {
        read.RollSound = read.QuorbelSound = read.HighScoreSound = read.GameFinishedSound = true;
        read.RollSoundFile = appDir + QStringLiteral("Sounds/roll.wav");
        read.QuorbelSoundFile = appDir + QStringLiteral("Sounds/tada.wav");
        read.HighScoreSoundFile = appDir + QStringLiteral("Sounds/final.wav");
        read.GameFinishedSoundFile = appDir + QStringLiteral("Sounds/clap.wav");
    }
    registry.CloseKey();
    config = read;
}

void SaveSoundSettings(const TConfigRec &config)
{
    TRegistry registry;
    if (!registry.OpenKey(MainKeyPath, true))
        return;
    // All eight or none: a refused write must not leave a cue half changed.
    registry.BeginTransaction();
    registry.WriteBool(QStringLiteral("RollSound"), config.RollSound);
    registry.WriteString(QStringLiteral("RollSoundFile"), config.RollSoundFile);
    registry.WriteBool(QStringLiteral("QuorbelSound"), config.QuorbelSound);
    registry.WriteString(QStringLiteral("QuorbelSoundFile"), config.QuorbelSoundFile);
    registry.WriteBool(QStringLiteral("HighScoreSound"), config.HighScoreSound);
    registry.WriteString(QStringLiteral("HighScoreSoundFile"), config.HighScoreSoundFile);
    registry.WriteBool(QStringLiteral("GameFinishedSound"), config.GameFinishedSound);
    registry.WriteString(QStringLiteral("GameFinishedSoundFile"), config.GameFinishedSoundFile);
    registry.CommitTransaction();
    registry.CloseKey();
}

void LoadStatistics(TConfigRec &config)
{
    TRegistry registry;
    LoadStatistics(config, registry);
}

void LoadStatistics(TConfigRec &config, TRegistry &registry)
{
    if (!registry.OpenKey(MainKeyPath, true))
        return;
    TConfigRec read = config;
    try {
        read.GamesPlayed = registry.ReadInteger(QStringLiteral("GamesPlayed"));
        read.TotalScore = registry.ReadInteger(QStringLiteral("TotalScore"));
        read.TotalQuorbel = registry.ReadInteger(QStringLiteral("TotalQuorbel"));
        read.HighestLeftTotal = registry.ReadInteger(QStringLiteral("HighestLeftTotal"));
        read.HighestRightTotal = registry.ReadInteger(QStringLiteral("HighestRightTotal"));
        read.HighestBonusQuorbel = registry.ReadInteger(QStringLiteral("HighestBonusQuorbel"));
        read.OneRollQuorbels = registry.ReadInteger(QStringLiteral("OneRollQuorbels"));
    } catch (const ERegistryException &) {
        ResetStatistics(read);
    }
    registry.CloseKey();
    config = read;
}

void SaveStatistics(const TConfigRec &config)
{
    TRegistry registry;
    if (!registry.OpenKey(MainKeyPath, true))
        return;
    // The seven belong together: an average is worked out from two of them.
    registry.BeginTransaction();
    registry.WriteInteger(QStringLiteral("GamesPlayed"), config.GamesPlayed);
    registry.WriteInteger(QStringLiteral("TotalScore"), config.TotalScore);
    registry.WriteInteger(QStringLiteral("TotalQuorbel"), config.TotalQuorbel);
    registry.WriteInteger(QStringLiteral("HighestLeftTotal"), config.HighestLeftTotal);
    registry.WriteInteger(QStringLiteral("HighestRightTotal"), config.HighestRightTotal);
    registry.WriteInteger(QStringLiteral("HighestBonusQuorbel"), config.HighestBonusQuorbel);
    registry.WriteInteger(QStringLiteral("OneRollQuorbels"), config.OneRollQuorbels);
    registry.CommitTransaction();
    registry.CloseKey();
}

std::optional<QPoint> LoadWindowPosition()
{
    TRegistry registry;
    return LoadWindowPosition(registry);
}

std::optional<QPoint> LoadWindowPosition(TRegistry &registry)
{
    if (!registry.OpenKey(MainKeyPath, true))
        return std::nullopt;
    try {
        const qint32 x = registry.ReadInteger(QStringLiteral("XPos"));
        const qint32 y = registry.ReadInteger(QStringLiteral("YPos"));
        registry.CloseKey();
        return QPoint(x, y);
    } catch (const ERegistryException &) {
        registry.CloseKey();
        return std::nullopt;
    }
}

void SaveWindowPosition(QPoint topLeft)
{
    TRegistry registry;
    if (!registry.OpenKey(MainKeyPath, true))
        return;
    registry.BeginTransaction();
    registry.WriteInteger(QStringLiteral("XPos"), topLeft.x());
    registry.WriteInteger(QStringLiteral("YPos"), topLeft.y());
    registry.CommitTransaction();
    registry.CloseKey();
}
