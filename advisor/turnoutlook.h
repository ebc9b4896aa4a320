// How a turn is likely to end when best play follows a choice: the chance of each row being
// the one scored and the chance of reaching the left bonus, exact, from the solved turn.
#pragma once

#include "turnsolver.h"

#include <array>
#include <vector>

// Two values closer than this count as equal when best play chooses between them, so that
// choices equal but for rounding are told apart the same way wherever they are compared.
constexpr double TieTolerance = 1e-9;

// Best play's choice among equal values is the one the advisor lists first: scoring before
// keeping, rows in sheet order, larger keeps first (keeps by their DiceSets number).

// Lane 0 is the chance of reaching the left bonus; with more lanes, lane `row` is the chance
// of the turn ending in that row.
template<int Lanes>
struct Chances
{
    std::array<double, Lanes> lane{};
};

template<int Lanes>
class TurnOutlook
{
public:
    // The turn of `solver`, solved for the sheet with `usedMask` and the bonus row as given,
    // at the left sum of `lane`, which is `leftSum`. The left bonus chances of the sheets
    // that follow come from `bonusChances`, laid out as SheetLayout says.
    template<typename Lane>
    TurnOutlook(const TurnSolver<Lane> &solver, int lane, AdviceRules rules, const double *bonusChances,
                int usedMask, bool bonusRowActive, int leftSum);

    // Scoring `row` with `roll` on show.
    Chances<Lanes> ofScoring(int roll, int row) const;
    // Keeping `keep` with `rollsLeft` (1 or 2) rolls to come, best play after it.
    const Chances<Lanes> &ofKeep(int keep, int rollsLeft) const;
    // The dice `roll` on show after roll `rollNumber` (1 to 3), played best.
    Chances<Lanes> atRoll(int roll, int rollNumber) const;
    // Before the turn's first roll.
    Chances<Lanes> beforeFirstRoll() const;

private:
    // Best play's row for the dice when they must be scored.
    int bestRow(int roll) const { return m_bestRow[std::size_t(roll)]; }
    // Best play's keep within each set with `rollsLeft` to come, kept when a keep is chosen.
    void findBestKeeps(int rollsLeft);
    double keepValueOf(int rollsLeft, int keep) const
    {
        return m_keepValue[std::size_t(rollsLeft - 1)][std::size_t(keep)];
    }

    AdviceRules m_rules;
    const double *m_bonusChances;
    int m_usedMask;
    bool m_bonusRowActive;
    int m_leftSum;
    // Indexed by roll * 14 + row: the value of scoring there; -infinity for used rows.
    std::vector<double> m_rowValue;
    std::vector<int> m_bestRow;
    std::array<std::vector<double>, 2> m_keepValue;
    std::array<std::vector<int>, 2> m_bestKeep;
    // The chances of each keep, worked out as they are first asked for.
    mutable std::array<std::vector<Chances<Lanes>>, 2> m_keepChances;
    mutable std::array<std::vector<bool>, 2> m_known;
};

extern template class TurnOutlook<1>;
extern template class TurnOutlook<Row::Categories + 1>;
