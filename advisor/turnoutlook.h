// How a turn is likely to end when best play follows a choice: the chance of each row being
// the one scored and the chance of reaching the left bonus, exact, from the solved turn.
#pragma once

#include "dicesets.h"
#include "turnsolver.h"

#include <array>
#include <vector>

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

    // Finds best play's choices in the turn of `solver`, solved for the sheet with `usedMask`
    // and the bonus row as given, at the left sum of `lane`, which is `leftSum`: its row for
    // the dice a turn ends with and its keep with one roll to come. The left bonus chances of
    // the sheets that follow come from `bonusChances`, laid out as SheetLayout says.
    template<typename Lane>
    void solve(const TurnSolver<Lane> &solver, int lane, AdviceRules rules, const double *bonusChances, int usedMask,
               bool bonusRowActive, int leftSum);
    // Every keep's chances back to the turn's start, for beforeFirstRoll().
    void solveWholeTurn();
    bool wholeTurnSolved() const { return m_wholeTurnSolved; }

    // Scoring `row` with `roll` on show.
    Chances<Lanes> ofScoring(int roll, int row) const { return spread(scoring(roll, row)); }
    // Keeping `keep` with `rollsLeft` (1 or 2) rolls to come, best play after it.
    Chances<Lanes> ofKeep(int keep, int rollsLeft) const;
    // The dice `roll` on show after roll `rollNumber` (1 to 3), played best.
    Chances<Lanes> atRoll(int roll, int rollNumber) const;
    // Before the turn's first roll; needs solveWholeTurn() first.
    Chances<Lanes> beforeFirstRoll() const;

private:
    // The chance of each set of dice, indexed by DiceSets number.
    using Spread = std::array<double, DiceSets::Keeps>;

    // Inside, the lanes of the used rows, always 0, are left out: lane 0 stays the bonus and
    // the open rows follow in sheet order, m_width lanes in all.
    Chances<Lanes> spread(const Chances<Lanes> &packed) const;
    Chances<Lanes> scoring(int roll, int row) const;
    // The dice the turn ends with, scored in best play's row.
    Chances<Lanes> ending(int roll) const;
    double keepValueOf(int rollsLeft, int keep) const
    {
        return m_keepValue[std::size_t(rollsLeft - 1)][std::size_t(keep)];
    }
    // Whether best play keeps `bestKeep` rather than scores with the dice on show and
    // `rollsLeft` to come. Scoring in best play's row is worth what keeping all five with one
    // roll to come is.
    bool keeps(int roll, int rollsLeft, int bestKeep) const
    {
        return keepValueOf(rollsLeft, bestKeep) > keepValueOf(1, roll) + TieTolerance;
    }
    // Best play's keep within each set with `rollsLeft` to come, when it keeps: the lowest
    // numbered, so the largest, among equals.
    void findBestKeeps(int rollsLeft);
    // The same for the keeps of one roll alone, which is all a moment after roll 1 needs.
    int bestKeepOf(int roll, int rollsLeft) const;
    // The best within `keep`: itself or the best within one of the keeps one die smaller,
    // whose best keeps `best` already holds.
    int bestWithin(int keep, int rollsLeft, const int *best) const;

    // A moment asks about one keep: its chance is followed forward, through each roll to come
    // and best play's choice after it, to the dice the turn ends with.
    // Rolls the dice each keep leaves: every keep's chance goes to the sets one die larger,
    // a sixth to each face, until only sets of five dice hold any.
    static void rollDice(Spread &chance);
    // The turn ended on the dice `chance` spreads over.
    Chances<Lanes> endingOf(const Spread &chance) const;

    // The turn before its first roll asks about every keep at once: each keep's chances are
    // the mean of those of the dice it can become, from the last roll back.
    const Chances<Lanes> &played(int roll, int rollNumber) const;
    // Keeps of fewer than five dice: the mean over the faces the next die can show.
    void averageKeeps(std::vector<Chances<Lanes>> &keeps) const;

    AdviceRules m_rules = AdviceRules::WithBonusRow;
    const double *m_bonusChances = nullptr;
    int m_usedMask = 0;
    bool m_bonusRowActive = false;
    int m_leftSum = 0;
    bool m_wholeTurnSolved = false;
    // Each row's lane inside, 0 for a used row; the lanes in use.
    std::array<int, Row::Categories + 1> m_laneOf{};
    std::size_t m_width = 1;
    std::array<std::vector<double>, 2> m_keepValue;
    std::array<std::vector<int>, 2> m_bestKeep;
    // Indexed by roll: best play's row for the dice a turn ends with, and the chance of the
    // left bonus once they are scored there.
    std::vector<int> m_endingRow;
    std::vector<double> m_endingBonus;
    // Once the whole turn is solved, indexed by keep, with one roll to come and with two.
    // Keeping all five with one roll to come is scoring them in best play's row.
    std::array<std::vector<Chances<Lanes>>, 2> m_keepChances;
};

extern template class TurnOutlook<1>;
extern template class TurnOutlook<Row::Categories + 1>;
