// Loading and saving the configuration record and the window position in the store.
#include "settings.h"

#include "registry.h"
#include "storedgroups.h"

#include <array>
#include <utility>

namespace {

QString scoreValue(qsizetype position)
{
    return QStringLiteral("HighScore%1").arg(position);
}

QString nameValue(qsizetype position)
{
    return QStringLiteral("HighScore%1Name").arg(position);
}

// The seven running statistics, by the names they are stored under.
const std::array<std::pair<const char *, qint32 TConfigRec::*>, 7> StatisticValues{{
    {"GamesPlayed", &TConfigRec::GamesPlayed},
    {"TotalScore", &TConfigRec::TotalScore},
    {"TotalQuorbel", &TConfigRec::TotalQuorbel},
    {"HighestLeftTotal", &TConfigRec::HighestLeftTotal},
    {"HighestRightTotal", &TConfigRec::HighestRightTotal},
    {"HighestBonusQuorbel", &TConfigRec::HighestBonusQuorbel},
    {"OneRollQuorbels", &TConfigRec::OneRollQuorbels},
}};

} // namespace

HighScoreList DefaultHighScores()
{
    return {{QStringLiteral("Pirrik"), 300},
            {QStringLiteral("Wenrith"), 275},
            {QStringLiteral("Corvane"), 250},
            {QStringLiteral("Ombrin"), 225},
            {QStringLiteral("Sorelline"), 200}};
}

void OpenKeyForSaving(TRegistry &registry, const char *path)
{
    if (!registry.OpenKey(QString::fromLatin1(path), true))
        throw ERegistryException("The registry key cannot be opened");
}

HighScoreList ReadHighScoreRows(TRegistry &registry)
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
    return rows.size() == 5 ? rows : DefaultHighScores();
}

void WriteHighScoreRows(TRegistry &registry, const HighScoreList &rows)
{
    registry.DeleteKey(ScoresKeyPath);
    OpenKeyForSaving(registry, ScoresKeyPath);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        registry.WriteString(nameValue(i + 1), rows.at(i).name);
        registry.WriteInteger(scoreValue(i + 1), rows.at(i).score);
    }
    registry.CloseKey();
}

void ReadStatisticValues(TRegistry &registry, TConfigRec &config)
{
    try {
        for (const auto &[name, member] : StatisticValues)
            config.*member = registry.ReadInteger(QLatin1String(name));
    } catch (const ERegistryException &) {
        ResetStatistics(config);
    }
}

void WriteStatisticValues(TRegistry &registry, const TConfigRec &config)
{
    for (const auto &[name, member] : StatisticValues)
        registry.WriteInteger(QLatin1String(name), config.*member);
}

void LoadHighScores(TConfigRec &config)
{
    TRegistry registry;
    LoadHighScores(config, registry);
}

void LoadHighScores(TConfigRec &config, TRegistry &registry)
{
    config.HighScores = ReadHighScoreRows(registry);
}

void SaveHighScores(const TConfigRec &config)
{
    // The old table is removed and the new one written in one transaction, so the
    // store holds one table or the other whatever happens in between.
    TRegistry registry;
    registry.BeginTransaction();
    WriteHighScoreRows(registry, config.HighScores);
    registry.CommitTransaction();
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
    // All eight or none: a refused write must not leave a cue half changed.
    TRegistry registry;
    registry.BeginTransaction();
    OpenKeyForSaving(registry, MainKeyPath);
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
    ReadStatisticValues(registry, read);
    registry.CloseKey();
    config = read;
}

void SaveStatistics(const TConfigRec &config)
{
    // The seven belong together: an average is worked out from two of them.
    TRegistry registry;
    registry.BeginTransaction();
    OpenKeyForSaving(registry, MainKeyPath);
    WriteStatisticValues(registry, config);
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
    // The game is closing: a store that cannot be opened or written keeps the old place
    // without a word, as a key that cannot be opened does. A refused write still throws.
    TRegistry registry;
    try {
        registry.BeginTransaction();
    } catch (const ERegistryException &) {
        return;
    }
    if (!registry.OpenKey(MainKeyPath, true))
        return;
    registry.WriteInteger(QStringLiteral("XPos"), topLeft.x());
    registry.WriteInteger(QStringLiteral("YPos"), topLeft.y());
    registry.CommitTransaction();
    registry.CloseKey();
}
