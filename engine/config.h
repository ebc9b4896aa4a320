// What the game keeps between runs: the configuration record (cues, statistics, high scores) and window places.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

struct HighScoreRow
{
    QString name;
    qint32 score = 0;

    friend bool operator==(const HighScoreRow &, const HighScoreRow &) = default;
};

using HighScoreList = QList<HighScoreRow>;

struct TConfigRec
{
    HighScoreList HighScores;

    bool RollSound = false;
    QString RollSoundFile;
    bool QuorbelSound = false;
    QString QuorbelSoundFile;
    bool HighScoreSound = false;
    QString HighScoreSoundFile;
    bool GameFinishedSound = false;
    QString GameFinishedSoundFile;

    qint32 GamesPlayed = 0;
    qint32 TotalScore = 0;
    qint32 TotalQuorbel = 0;
    qint32 HighestLeftTotal = 0;
    qint32 HighestRightTotal = 0;
    qint32 HighestBonusQuorbel = 0;
    qint32 OneRollQuorbels = 0;
};

// Sets the seven running statistics back to 0.
inline void ResetStatistics(TConfigRec &config)
{
    config.GamesPlayed = config.TotalScore = config.TotalQuorbel = 0;
    config.HighestLeftTotal = config.HighestRightTotal = config.HighestBonusQuorbel = 0;
    config.OneRollQuorbels = 0;
}

// Where the advisor window was, whether it was open as the game last closed, and how it lists.
struct AdvisorWindowState
{
    bool open = false;
    std::optional<QPoint> place;
    // Whether it lists every choice or only the best few.
    bool showAll = false;

    friend bool operator==(const AdvisorWindowState &, const AdvisorWindowState &) = default;
};

// Everything the game keeps between runs: the configuration record and the windows' places
// (none where the system is to place the window).
struct Settings
{
    TConfigRec Config;
    std::optional<QPoint> windowPlace;
    AdvisorWindowState advisor;
};
