// One finished game as the history keeps it: when it ended, its scores and the advisor's figures.
#include "gamerecord.h"

#include "endofgame.h"
#include "sheet.h"

#include <cmath>

namespace {

// Makes a history record from a finished sheet, judges whether a record could come from a game
// played by the rules, and sums a record up as a tally. RecordOf copies the sheet's values
// unchecked; IsPlausible works the sums out again from the rows, once each row has passed its own
// test. Rows count from 1 here, while the array behind them starts at 0.
bool isOneOf(int32_t value, std::initializer_list<int32_t> allowed)
{
    for (int32_t one : allowed) {
        if (value == one)
            return true;
    }
    return false;
}

bool rowScorePossible(int row, int32_t score)
{
    // The row number is also the face value and the divisor, so it must be at least 1. For row 4
    // the scores 0, 4, 8 up to 20 pass, while 18 fails.
    if (row <= Row::Six)
        return score >= 0 && score <= 5 * row && score % row == 0;
    switch (row) {
    case Row::ThreeOfAKind:
    case Row::FourOfAKind:
    case Row::Chance:
        // Five sixes make 30, the most that five dice can add up to.
        return score >= 0 && score <= 30;
    case Row::FullHouse:
        return isOneOf(score, {0, FullHousePoints});
    case Row::SmallStraight:
        return isOneOf(score, {0, SmallStraightPoints});
    case Row::LargeStraight:
        return isOneOf(score, {0, LargeStraightPoints});
    case Row::Quorbel:
        return isOneOf(score, {0, QuorbelPoints});
    }
    return false;
}

// Far beyond any game's figures, yet finite: a value outside is damage.
bool figurePossible(double value)
{
    return std::isfinite(value) && std::abs(value) <= 10000;
}

} // namespace

GameRecord RecordOf(const Sheet &finished, const QDateTime &when)
{
    GameRecord record;
    // The figures stay absent here, which IsPlausible accepts.
    record.finished = when;
    record.total = finished.GameTotal();
    for (int row = 1; row <= Row::Categories; ++row)
        record.rows[std::size_t(row - 1)] = finished.Value(row);
    record.leftBonus = finished.LeftBonus();
    record.bonusRow = finished.BonusQuorbel();
    record.quorbels = finished.GameQuorbels();
    record.oneRollQuorbels = finished.GameOneRollQuorbels();
    return record;
}

bool IsPlausible(const GameRecord &record)
{
    if (!record.finished.isValid())
        return false;
    int32_t leftSum = 0;
    int32_t sum = 0;
    for (int row = 1; row <= Row::Categories; ++row) {
        if (!rowScorePossible(row, record.row(row)))
            return false;
        if (row <= Row::Six)
            leftSum += record.row(row);
        sum += record.row(row);
    }
    if (record.leftBonus != Sheet::LeftBonusFor(leftSum) || !BonusRowCanHold(record.bonusRow, record.row(Row::Quorbel)))
        return false;
    // Rows adding up to 200 with both bonuses at 0 need a total of exactly 200.
    if (record.total != sum + record.leftBonus + record.bonusRow)
        return false;
    // Three rolls a turn, each seen once, and an undo may show a roll again: a generous bound.
    if (record.quorbels < 0 || record.quorbels > 1000 || record.oneRollQuorbels < 0
        || record.oneRollQuorbels > record.quorbels)
        return false;
    // Absent figures pass, but one figure out of reach refuses the whole record.
    if (record.figures
        && !(figurePossible(record.figures->valueAtStart) && figurePossible(record.figures->choicesCost)
             && figurePossible(record.figures->luck)))
        return false;
    return true;
}

GameTally TallyOf(const GameRecord &record)
{
    const auto sum = [&record](int first, int last) {
        qint32 total = 0;
        for (int row = first; row <= last; ++row)
            total += record.row(row);
        return total;
    };
    // The values go in by position, so their order must match GameTally.
    return GameTally{record.total,
                     record.quorbels,
                     record.oneRollQuorbels,
                     sum(Row::Ace, Row::Six) + record.leftBonus,
                     sum(Row::ThreeOfAKind, Row::Chance),
                     record.bonusRow};
}
