// One finished game as the history keeps it: when it ended, its scores and the advisor's figures.
#pragma once

#include "sheetrows.h"
#include "storefailure.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Sheet;
struct GameTally;

// The advisor's look back on a game, in points: the expected total under best play at its
// start, what the player's choices cost against best play, and what the dice gave or took.
struct GameFigures
{
    double valueAtStart = 0;
    double choicesCost = 0;
    double luck = 0;

    friend bool operator==(const GameFigures &, const GameFigures &) = default;
};

struct GameRecord
{
    QDateTime finished;
    int32_t total = 0;
    std::array<int32_t, Row::Categories> rows{}; // row 1 at index 0
    int32_t leftBonus = 0;
    int32_t bonusRow = 0;
    int32_t quorbels = 0;
    int32_t oneRollQuorbels = 0;
    // Absent when the advice table could not be read.
    std::optional<GameFigures> figures;

    int32_t row(int row) const { return rows[std::size_t(row - 1)]; }
    friend bool operator==(const GameRecord &, const GameRecord &) = default;
};

// What reading the history found: the games, oldest first; how many damaged records were
// moved to a table of their own (games_played_aside) just now, so that nothing is lost and
// each is reported once; whether the whole table was of a shape the game does not know and was
// kept aside under another name; whether a newer version of the game keeps the history, which
// this one then only reads; and, when the history could not be read at all, why.
struct HistoryRead
{
    std::vector<GameRecord> games;
    int setAside = 0;
    bool tableSetAside = false;
    bool keptByNewerVersion = false;
    std::optional<StoreFailure> failure;
};

// The record of a finished sheet; the advisor's figures are the caller's to add.
GameRecord RecordOf(const Sheet &finished, const QDateTime &when);

// What the game of a record adds to the statistics, as TallyOf does for its finished sheet.
GameTally TallyOf(const GameRecord &record);

// Whether the record could be one of a game played by the rules: every row a score its row
// can take, the left bonus and the total as the rows make them, the counts and figures in
// reach. Records read back are checked with it, so a damaged one never reaches a chart.
bool IsPlausible(const GameRecord &record);
