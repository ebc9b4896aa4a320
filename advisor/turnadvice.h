// What every choice of a turn is worth on one sheet: solved once per turn, then each moment of
// the turn is a look-up.
#pragma once

#include "turnoutlook.h"
#include "turnsolver.h"

#include <array>
#include <memory>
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

// Lane 0 the chance of reaching the left bonus by the end of the game, lane `row` the chance
// of the turn ending in that row.
using TurnChances = Chances<Row::Categories + 1>;

class TurnAdvice
{
public:
    TurnAdvice(const AdviceTable &table, const AdvisorSheet &sheet);
    ~TurnAdvice();
    TurnAdvice(TurnAdvice &&) noexcept;

    // Solves the turn of `sheet` in place of the one before, in the same memory: a new turn
    // then touches no fresh pages, whose first touch costs more than the work.
    void solveFor(const AdvisorSheet &sheet);

    // Expected points still to come before the turn's first roll.
    double beforeFirstRoll() const;
    // After roll 1 or 2: every distinct keep (no dice to all five) and every open row; after
    // roll 3: every open row. Best first; at equal value scoring before keeping, rows in sheet
    // order, larger keeps first. The first is the choice best play makes, also when another
    // is as good but for rounding (TieTolerance). Empty for dice that are not five faces of 1
    // to 6, a roll number outside 1 to 3, or a full sheet.
    std::vector<Choice> choices(const std::array<int, DiceCount> &dice, int rollNumber) const;

    // How the turn is likely to end if best play follows `choice`, one of the choices of the
    // dice after roll `rollNumber`; all chances 0 for a choice that is not one of them (a
    // used row, a keep the dice do not hold, a keep after roll 3).
    TurnChances outlook(const Choice &choice, const std::array<int, DiceCount> &dice, int rollNumber) const;
    // Best play's: after a roll, that of the first of the choices; before the first roll
    // (roll number 0), that of the whole turn.
    TurnChances bestOutlook(const std::array<int, DiceCount> &dice, int rollNumber) const;

private:
    // Worked out when first asked for, since most moments need only the values, and back to
    // the turn's start only when asked about the turn before its first roll.
    const TurnOutlook<Row::Categories + 1> &turnOutlook(int rollNumber) const;

    const AdviceTable *m_table;
    SheetLayout::Place m_place;
    TurnSolver<double> m_solver;
    bool m_full = false;
    mutable std::unique_ptr<TurnOutlook<Row::Categories + 1>> m_outlook;
    mutable bool m_outlookSolved = false;
};
