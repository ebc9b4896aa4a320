// The values of one turn worked out from the values between turns: what every keep and every
// row is worth, for several left sums at once.
#pragma once

#include "offers.h"
#include "sheetstate.h"

#include <vector>

// The offers of a roll, numbered as DiceSets numbers them, with the bonus row idle or active.
const RollOffers &OffersOfRoll(int roll, bool bonusRowActive);

// Two left sums side by side: one operation on a block works on both in one SIMD register,
// which every x86-64 machine has. (Wider blocks, split by the compiler for machines without
// wider registers, came out several times slower.)
typedef double LaneBlock __attribute__((vector_size(2 * sizeof(double))));

// Lane is double for one left sum, or LaneBlock for two.
template<typename Lane>
class TurnSolver
{
public:
    static constexpr int Width = sizeof(Lane) / sizeof(double);

    TurnSolver(AdviceRules rules, int maxBlocks);

    // Solves the turn of the sheet with the rows of `usedMask` used (not all of them) for the
    // left sums firstLeft, firstLeft + 1, ... in `blocks` blocks of Width, reading the values
    // of the sheets that follow from `table`, laid out as SheetLayout says.
    void solve(const double *table, int usedMask, bool bonusRowActive, int firstLeft, int blocks);

    // Lanes count left sums from firstLeft. Expected points still to come before the first roll.
    double start(int lane) const { return element(m_start, lane); }
    // Keeping `keep` and rolling the other dice with `rollsLeft` (1 or 2) rolls to come; for
    // all five dice, what they are worth with one roll fewer left.
    double keepValue(int rollsLeft, int keep, int lane) const;
    // Scoring `row` with `roll` on show: its offer, any bonus points, and the rest of the game.
    double scoreValue(int roll, int row, int lane) const;
    bool isOpen(int row) const { return (m_usedMask & SheetLayout::bitOf(row)) == 0; }

private:
    static double element(const std::vector<Lane> &lanes, int lane);
    // The futures of a row, one per kind of offer: a left row's count of its face, whether row
    // 12 got 50, one for the other rows.
    static constexpr int FutureKinds = 6;
    int futureOf(int row, int kind) const { return (row * FutureKinds + kind) * m_maxBlocks; }
    static int futureKind(int row, int offer);
    void solveFutures(const double *table, bool bonusRowActive, int firstLeft);
    void solveFinalRolls(bool offersActive);
    void averageKeeps(std::vector<Lane> &keeps) const;
    void bestKeeps(const std::vector<Lane> &keeps, std::vector<Lane> &best) const;

    AdviceRules m_rules;
    int m_maxBlocks;
    int m_blocks = 0;
    int m_usedMask = 0;
    bool m_offersActive = false;
    // Indexed by futureOf() + block: the points a row's scoring adds beyond its offer (the
    // left bonus) and the value of the sheet it leaves.
    std::vector<Lane> m_future;
    // Indexed by keep * m_maxBlocks + block: keeps with one roll to come, then with two.
    std::vector<Lane> m_oneRollLeft;
    std::vector<Lane> m_twoRollsLeft;
    // Indexed by keep * m_maxBlocks + block: the best keep within each set before the first
    // roll; the rolls' entries are what the first roll's dice are worth.
    std::vector<Lane> m_firstRoll;
    std::vector<Lane> m_start;
};

extern template class TurnSolver<double>;
extern template class TurnSolver<LaneBlock>;
