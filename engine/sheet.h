// The score sheet of one game as a value: the dice, the rows, the turn, and what they add up to.
#pragma once

#include "bonusrow.h"
#include "offers.h"
#include "sheetrows.h"

#include <algorithm>
#include <array>
#include <cstdint>

// How a row of 1 to 13 is shown: gray before the first roll, rolled colours with its offer
// while the turn has rolled, gray and struck out once scored.
enum class RowLook { Idle, Offer, Used };

// The bonus row: red once the Quorbel row holds a score other than 0, crossed out once it
// holds 0, gray otherwise.
enum class BonusLook { Idle, Active, CrossedOut };

// A sheet changes only through the moves in moves.h, each of which returns a new sheet, so
// every sheet there is was reached by the rules. Sums and totals are worked out from the rows
// whenever they are asked for; nothing is kept beside them that could disagree.
class Sheet
{
public:
    // A new game: every die shows 1, nothing is held, every row is open, no roll yet.
    Sheet();

    // Rows 1 to 13 hold a score once used and the offer of the dice while the turn has
    // rolled; row 14 holds the bonus row's points.
    int32_t Value(int row) const { return m_values[row]; }
    bool IsUsed(int row) const { return m_used[row]; }
    RowLook Look(int row) const;
    BonusLook BonusRowLook() const;
    int32_t BonusQuorbel() const { return m_values[Row::BonusQuorbel]; }

    // Die 1 to 5.
    int Die(int die) const { return m_dice[die - 1]; }
    bool IsHeld(int die) const { return m_held[die - 1]; }
    const DiceFaces &Dice() const { return m_dice; }
    bool AllDiceEqual() const;

    uint32_t RollNumber() const { return m_rollNumber; }
    int Progress() const;
    bool IsOver() const { return Progress() >= Row::Categories; }
    bool CanRoll() const { return m_rollNumber < MaxRolls && !IsOver(); }
    // Dice can be held between the rolls of a turn.
    bool DiceEnabled() const { return (m_rollNumber == 1 || m_rollNumber == 2) && !IsOver(); }
    // The 100 points this turn's rolls have added for a further five of a kind, while the turn
    // is still to be scored: a later roll of the turn may take them back, and scoring its row
    // settles them.
    int32_t BonusInPlay() const { return m_rollNumber > 0 && m_bonusThisTurn ? BonusQuorbelPoints : 0; }

    int32_t LeftSum() const;
    int32_t LeftBonus() const { return LeftBonusFor(LeftSum()); }
    int32_t LeftTotal() const { return LeftSum() + LeftBonus(); }
    // The points the left rows still lack for the bonus, 0 once it is reached; and whether
    // it can still be reached, a left row being open.
    int32_t PointsShortOfLeftBonus() const { return std::max(0, LeftBonusThreshold - LeftSum()); }
    bool LeftBonusOpen() const;
    int32_t RightSum() const;
    int32_t GameTotal() const { return BonusQuorbel() + LeftTotal() + RightSum(); }

    // Five of a kinds seen this game, and those seen with no die held.
    int32_t GameQuorbels() const { return m_quorbels; }
    int32_t GameOneRollQuorbels() const { return m_oneRollQuorbels; }

    // The left section's bonus for a sum of its rows, and how the bonus row stands for the
    // Quorbel row: the one statement of each rule.
    static int32_t LeftBonusFor(int32_t leftSum) { return leftSum >= LeftBonusThreshold ? LeftBonusPoints : 0; }
    static BonusLook BonusLookFor(bool quorbelUsed, int32_t quorbelScore);

    friend bool operator==(const Sheet &, const Sheet &) = default;

private:
    friend struct SheetMoves;

    DiceFaces m_dice{};
    std::array<bool, DiceCount> m_held{};
    // Indexed by row; index 0 unused.
    std::array<int32_t, Row::BonusQuorbel + 1> m_values{};
    // Sized like m_values so every row number reads safely; the bonus row is never used.
    std::array<bool, Row::BonusQuorbel + 1> m_used{};
    uint32_t m_rollNumber = 0;
    bool m_bonusThisTurn = false;
    int32_t m_quorbels = 0;
    int32_t m_oneRollQuorbels = 0;
};
