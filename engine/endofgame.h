// The end of a game: counting it in the statistics and entering its total in the high-score table.
#pragma once

#include "config.h"

#include <QString>

class Sheet;

constexpr int HighScoreRows = 5;
constexpr qsizetype PlayerNameLength = 20;

// What a finished game adds to the statistics: taken from its sheet as it ends, or from the
// record of a result that waited for the store.
struct GameTally
{
    qint32 total = 0;
    qint32 quorbels = 0;
    qint32 oneRollQuorbels = 0;
    qint32 leftTotal = 0;
    qint32 rightSum = 0;
    qint32 bonusQuorbel = 0;
};

GameTally TallyOf(const Sheet &game);

// Adds a finished game to the running statistics and raises the records it beats. A count
// that would pass the largest 32-bit value stays at it instead of wrapping round.
void RecordGame(TConfigRec &config, const GameTally &game);
inline void RecordGame(TConfigRec &config, const Sheet &game)
{
    RecordGame(config, TallyOf(game));
}

// The row, 1 to 5, that a game total enters: the first whose score it reaches, so an equal
// score goes above the old one. 0 when it reaches none of the rows the table holds.
int HighScorePosition(const HighScoreList &scores, qint32 total);

// The name a new high-score row takes from what the player typed: "(unknown)" when nothing
// but blanks was typed, else the text as typed, cut to its first 20 characters. Characters
// are counted as the player sees them (a letter with its accents, an emoji of two UTF-16
// units), so the cut never splits one.
QString CleanPlayerName(const QString &typed);

// Puts the row in at the given position (1 to one past the last row), above the row that
// stood there; a row pushed down to sixth place drops out of the table.
void InsertHighScore(HighScoreList &scores, int position, const QString &name, qint32 total);
