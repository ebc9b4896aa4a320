// What every choice of a turn is worth on one sheet: solved once per turn, then each moment of
// the turn is a look-up.
#pragma once

#include "turnsolver.h"

#include <array>
#include <vector>

class AdviceTable;

struct Choice
{
    enum class Kind { Keep, Score };
    Kind kind = Kind::Score;
    // A keep: the faces kept, lowest first, in the first keepCount places.
    std::array<int, DiceCount> keep{};
    int keepCount = 0;
    // A scoring: the row, 1 to 13.
    int row = 0;
    // Expected points still to come from this moment under best play after the choice: a row's
    // offer, any bonus points it brings (the 100 of a five of a kind, the left bonus) and the
    // rest of the game. A 100 the bonus row already holds this turn is counted here again,
    // since the roll that put it there can still take it back.
    double value = 0;
};

class TurnAdvice
{
public:
    TurnAdvice(const AdviceTable &table, const AdvisorSheet &sheet);

    // Expected points still to come before the turn's first roll.
    double beforeFirstRoll() const;
    // After roll 1 or 2: every distinct keep (no dice to all five) and every open row; after
    // roll 3: every open row. Best first; at equal value scoring before keeping, rows in sheet
    // order, larger keeps first. Empty for dice that are not five faces of 1 to 6, a roll
    // number outside 1 to 3, or a full sheet.
    std::vector<Choice> choices(const std::array<int, DiceCount> &dice, int rollNumber) const;

private:
    TurnSolver<double> m_solver;
    bool m_full;
};
