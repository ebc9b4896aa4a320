// The configuration record: the sound cues, the running statistics and the high-score table.
#pragma once

#include <QList>
#include <QString>

// A row pairs a name with a score, and the configuration record keeps a list of them beside the
// sound cues and the running statistics. Neither type sorts or limits the list: the order and the
// five-row cap come from HighScorePosition and InsertHighScore.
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
    // The three Highest fields hold maxima, which RecordGame raises, where the other statistics
    // are sums.
    qint32 HighestLeftTotal = 0;
    qint32 HighestRightTotal = 0;
    qint32 HighestBonusQuorbel = 0;
    qint32 OneRollQuorbels = 0;
};

// Sets the seven running statistics back to 0.
inline void ResetStatistics(TConfigRec &config)
{
    // The high scores and sound cues keep their values.
    config.GamesPlayed = config.TotalScore = config.TotalQuorbel = 0;
    config.HighestLeftTotal = config.HighestRightTotal = config.HighestBonusQuorbel = 0;
    config.OneRollQuorbels = 0;
}
