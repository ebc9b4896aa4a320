// The end of a game: counting it in the statistics and entering its total in the high-score table.
#include "endofgame.h"

#include "blanks.h"
#include "sheet.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

namespace {

qint32 saturatingAdd(qint32 count, qint32 increase)
{
    // Adding in 64 bits can't overflow for two 32-bit values, so the clamp sees the true sum:
    // 2147483647 + 1 stays at 2147483647.
    const qint64 sum = static_cast<qint64>(count) + increase;
    return static_cast<qint32>(std::clamp<qint64>(sum, std::numeric_limits<qint32>::min(),
                                                  std::numeric_limits<qint32>::max()));
}

void raiseRecord(qint32 &record, qint32 value)
{
    if (value > record)
        record = value;
}

} // namespace

GameTally TallyOf(const Sheet &game)
{
    // The values are matched to GameTally's fields by position. All are qint32, so a swapped pair
    // would still compile and fill the wrong statistics.
    return GameTally{game.GameTotal(),   game.GameQuorbels(), game.GameOneRollQuorbels(),
                     game.LeftTotal(),   game.RightSum(),     game.BonusQuorbel()};
}

void RecordGame(TConfigRec &config, const GameTally &game)
{
    config.GamesPlayed = saturatingAdd(config.GamesPlayed, 1);
    config.TotalScore = saturatingAdd(config.TotalScore, game.total);
    config.TotalQuorbel = saturatingAdd(config.TotalQuorbel, game.quorbels);
    config.OneRollQuorbels = saturatingAdd(config.OneRollQuorbels, game.oneRollQuorbels);

    raiseRecord(config.HighestLeftTotal, game.leftTotal);
    raiseRecord(config.HighestRightTotal, game.rightSum);
    raiseRecord(config.HighestBonusQuorbel, game.bonusQuorbel);
}

int HighScorePosition(const HighScoreList &scores, qint32 total)
{
    const qsizetype rows = std::min<qsizetype>(scores.size(), HighScoreRows);
    for (qsizetype i = 0; i < rows; ++i) {
        // Rows are expected highest first. Against 300, 250, 200, a total of 250 stops at index 1
        // and gives position 2.
        if (total >= scores.at(i).score)
            return static_cast<int>(i + 1);
    }
    return 0;
}

QString CleanPlayerName(const QString &typed)
{
    // Trimming serves only this test; a name that passes keeps its outer blanks.
    if (TrimBlanks(typed).isEmpty())
        return QStringLiteral("(unknown)");

    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, typed);
    qsizetype counted = 0;
    while (characters.toNextBoundary() != -1) {
        // The finder now stands just after the 20th character, so its position is the length to
        // keep in UTF-16 units, which may exceed 20.
        if (++counted == PlayerNameLength)
            return typed.first(characters.position());
    }
    return typed;
}

void InsertHighScore(HighScoreList &scores, int position, const QString &name, qint32 total)
{
    // Positions count from 1, so the 0 that HighScorePosition returns for no entry must be caught
    // before this call; release builds drop the assertion.
    Q_ASSERT(position >= 1 && position <= scores.size() + 1);
    scores.insert(position - 1, HighScoreRow{name, total});
    // Entering at 2 in a full table moves the old fifth row to sixth, and this cuts it off.
    if (scores.size() > HighScoreRows)
        scores.resize(HighScoreRows);
}
