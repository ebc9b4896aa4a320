// The values of one turn worked out from the values between turns: what every keep and every
// row is worth, for several left sums at once.
#pragma once

#include "bonusrow.h"
#include "offers.h"
#include "sheetstate.h"

#include <array>
#include <cstdint>
#include <vector>

// The offers of a roll, numbered as DiceSets numbers them, with the bonus row idle or active.
const RollOffers &OffersOfRoll(int roll, bool bonusRowActive);

// Two left sums side by side: one operation on a block works on both in one SIMD register,
// which every x86-64 machine has. (Wider blocks, split by the compiler for machines without
// wider registers, came out several times slower.)
typedef double LaneBlock __attribute__((vector_size(2 * sizeof(double))));

// Scoring a row leads to one of at most FutureKinds sheets, told apart by its offer's kind:
// a left row's count of its face, whether row 12 got 50, one for the other rows.
constexpr int FutureKinds = 6;
inline int FutureKind(int row, int offer)
{
    // A left row's offer is its face times the dice showing it. The count comes from a table:
    // a division would cost more than the rest of a row's value.
    static constexpr auto countOf = [] {
        std::array<std::array<uint8_t, DiceCount * Row::Six + 1>, Row::Six + 1> counts{};
        for (int face = 1; face <= Row::Six; ++face) {
            for (int points = 0; points <= DiceCount * Row::Six; ++points)
                counts[std::size_t(face)][std::size_t(points)] = uint8_t(points / face);
        }
        return counts;
    }();
    if (row <= Row::Six)
        return countOf[std::size_t(row)][std::size_t(offer)];
    return row == Row::Quorbel && BonusRowOpensWith(offer) ? 1 : 0;
}

// Two values closer than this count as equal when best play chooses between them, so that
// choices equal but for rounding are told apart the same way wherever they are compared.
constexpr double TieTolerance = 1e-9;

// Lane is double for one left sum (one block, the sheet in play), or LaneBlock for two.
template<typename Lane>
class TurnSolver
{
public:
    static constexpr int Width = sizeof(Lane) / sizeof(double);

    // With double lanes, one left sum: maxBlocks and the blocks solved are 1.
    TurnSolver(AdviceRules rules, int maxBlocks);

    // Solves the turn of the sheet with the rows of `usedMask` used (not all of them) for the
    // left sums firstLeft, firstLeft + 1, ... in `blocks` blocks of Width, reading the values
    // of the sheets that follow from `table`, laid out as SheetLayout says.
    void solve(const double *table, int usedMask, bool bonusRowActive, int firstLeft, int blocks);

    // Lanes count left sums from firstLeft. Expected points still to come before the first roll.
    double start(int lane) const { return element(m_start, lane); }
    // Keeping `keep` and rolling the other dice with `rollsLeft` (1 or 2) rolls to come; for
    // all five dice, what they are worth with one roll fewer left.
    double keepValue(int rollsLeft, int keep, int lane) const
    {
        const auto &keeps = rollsLeft == 1 ? m_oneRollLeft : m_twoRollsLeft;
        if constexpr (Width == 1)
            return keeps[std::size_t(keep + lane)];
        else
            return keeps[std::size_t(keep * m_maxBlocks + lane / Width)][lane % Width];
    }
    // Scoring `row` with `roll` on show: its offer, any bonus points, and the rest of the game.
    double scoreValue(int roll, int row, int lane) const
    {
        return scoreValue(OffersOfRoll(roll, m_offersActive), row, lane);
    }
    // Best play's row for `roll` with no roll left: the first open row in sheet order worth
    // the best's value but for TieTolerance. For one left sum it is noted while solving.
    int bestRow(int roll, int lane) const;
    bool isOpen(int row) const { return (m_usedMask & SheetLayout::bitOf(row)) == 0; }

private:
    static double element(const std::vector<Lane> &lanes, int lane);
    // The futures of a row, one per kind of offer.
    int futureOf(int row, int kind) const { return (row * FutureKinds + kind) * stride(); }
    // One left sum is one block, which the compiler then knows, and drops the loops over blocks.
    int stride() const { return Width == 1 ? 1 : m_maxBlocks; }
    int blocks() const { return Width == 1 ? 1 : m_blocks; }
    double scoreValue(const RollOffers &offers, int row, int lane) const;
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
    // With one left sum, indexed by roll: best play's row, noted while solving since a moment
    // asks for it at once.
    std::vector<uint8_t> m_bestRow;
};

extern template class TurnSolver<double>;
extern template class TurnSolver<LaneBlock>;
