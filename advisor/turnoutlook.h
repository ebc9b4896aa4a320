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
    TurnOutlook();

    // Works out the turn of `solver`, solved for the sheet with `usedMask` and the bonus row as
    // given, at the left sum of `lane`, which is `leftSum`, from its last roll back to roll 2.
    // The left bonus chances of the sheets that follow come from `bonusChances`, laid out as
    // SheetLayout says.
    template<typename Lane>
    void solve(const TurnSolver<Lane> &solver, int lane, AdviceRules rules, const double *bonusChances, int usedMask,
               bool bonusRowActive, int leftSum);
    // Back to roll 1 and the turn's start; what asks of them needs it first.
    void solveTwoRollsLeft();
    bool twoRollsLeftSolved() const { return m_twoRollsLeftSolved; }

    // Scoring `row` with `roll` on show.
    Chances<Lanes> ofScoring(int roll, int row) const { return spread(scoring(roll, row)); }
    // Keeping `keep` with `rollsLeft` (1 or 2) rolls to come, best play after it.
    Chances<Lanes> ofKeep(int keep, int rollsLeft) const
    {
        return spread(m_keepChances[std::size_t(rollsLeft - 1)][std::size_t(keep)]);
    }
    // The dice `roll` on show after roll `rollNumber` (1 to 3), played best.
    Chances<Lanes> atRoll(int roll, int rollNumber) const { return spread(played(roll, rollNumber)); }
    // Before the turn's first roll.
    Chances<Lanes> beforeFirstRoll() const;

private:
    // Inside, the lanes of the used rows, always 0, are left out: lane 0 stays the bonus and
    // the open rows follow in sheet order, m_width lanes in all.
    Chances<Lanes> spread(const Chances<Lanes> &packed) const;
    Chances<Lanes> scoring(int roll, int row) const;
    const Chances<Lanes> &played(int roll, int rollNumber) const;
    double keepValueOf(int rollsLeft, int keep) const
    {
        return m_keepValue[std::size_t(rollsLeft - 1)][std::size_t(keep)];
    }
    // Best play's keep within each set with `rollsLeft` to come, when it keeps: the lowest
    // numbered, so the largest, among equals.
    void findBestKeeps(int rollsLeft);
    // Keeps of fewer than five dice: the mean over the faces the next die can show.
    void averageKeeps(std::vector<Chances<Lanes>> &keeps) const;
    // Whether best play keeps rather than scores with the dice on show and `rollsLeft` to come.
    // Scoring in best play's row is worth what keeping all five with one roll to come is.
    bool keeps(int roll, int rollsLeft) const
    {
        return keepValueOf(rollsLeft, m_bestKeep[std::size_t(rollsLeft - 1)][std::size_t(roll)])
               > keepValueOf(1, roll) + TieTolerance;
    }

    AdviceRules m_rules = AdviceRules::WithBonusRow;
    const double *m_bonusChances = nullptr;
    int m_usedMask = 0;
    bool m_bonusRowActive = false;
    int m_leftSum = 0;
    bool m_twoRollsLeftSolved = false;
    // Each row's lane inside, 0 for a used row; the lanes in use.
    std::array<int, Row::Categories + 1> m_laneOf{};
    std::size_t m_width = 1;
    std::array<std::vector<double>, 2> m_keepValue;
    std::array<std::vector<int>, 2> m_bestKeep;
    // Indexed by keep, with one roll to come and with two. Keeping all five with one roll to
    // come is scoring them in best play's row.
    std::array<std::vector<Chances<Lanes>>, 2> m_keepChances;
};

extern template class TurnOutlook<1>;
extern template class TurnOutlook<Row::Categories + 1>;
