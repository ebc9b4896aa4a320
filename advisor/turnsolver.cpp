// Solving a turn backwards: the rows for the last dice, then the keeps before each roll.
#include "turnsolver.h"

#include "dicesets.h"
#include "sheet.h"

#include <algorithm>
#include <array>
#include <limits>

// The offers of every roll, with the bonus row idle and active, worked out once by the
// engine's rules.
const RollOffers &OffersOfRoll(int roll, bool bonusRowActive)
{
    static const auto table = [] {
        std::vector<RollOffers> offers(2 * DiceSets::Rolls);
        for (int each = 0; each < DiceSets::Rolls; ++each) {
            const DiceFaces dice = DiceSets::instance().faces(each);
            offers[std::size_t(each)] = OffersFor(dice, false);
            offers[std::size_t(DiceSets::Rolls + each)] = OffersFor(dice, true);
        }
        return offers;
    }();
    return table[std::size_t((bonusRowActive ? DiceSets::Rolls : 0) + roll)];
}

namespace {

int gainOf(const RollOffers &offers, int row)
{
    return offers.offer[row] + BonusRowGain(offers.bonusQuorbel);
}

template<typename Lane>
void keepLarger(Lane &best, const Lane &candidate)
{
    best = best > candidate ? best : candidate;
}

template<>
void keepLarger<double>(double &best, const double &candidate)
{
    best = std::max(best, candidate);
}

} // namespace

template<typename Lane>
TurnSolver<Lane>::TurnSolver(AdviceRules rules, int maxBlocks)
    : m_rules(rules)
    , m_maxBlocks(maxBlocks)
    , m_future(std::size_t((Row::Categories + 1) * FutureKinds * maxBlocks))
    , m_oneRollLeft(std::size_t(DiceSets::Keeps * maxBlocks))
    , m_twoRollsLeft(std::size_t(DiceSets::Keeps * maxBlocks))
    , m_firstRoll(std::size_t(DiceSets::Keeps * maxBlocks))
    , m_start(std::size_t(maxBlocks))
    , m_bestRow(Width == 1 ? DiceSets::Rolls : 0)
{
}

template<typename Lane>
double TurnSolver<Lane>::element(const std::vector<Lane> &lanes, int lane)
{
    if constexpr (Width == 1)
        return lanes[std::size_t(lane)];
    else
        return lanes[std::size_t(lane / Width)][lane % Width];
}

template<typename Lane>
double TurnSolver<Lane>::scoreValue(const RollOffers &offers, int row, int lane) const
{
    const int offer = offers.offer[row];
    const int block = lane / Width;
    const std::size_t future = std::size_t(futureOf(row, FutureKind(row, offer)) + block);
    if constexpr (Width == 1)
        return gainOf(offers, row) + m_future[future];
    else
        return gainOf(offers, row) + m_future[future][lane % Width];
}

template<typename Lane>
int TurnSolver<Lane>::bestRow(int roll, int lane) const
{
    if constexpr (Width == 1) {
        return m_bestRow[std::size_t(roll)];
    } else {
        const RollOffers &offers = OffersOfRoll(roll, m_offersActive);
        // Keeping all five with one roll to come is worth what the best row is.
        const double best = keepValue(1, roll, lane);
        int row = 1;
        while (!isOpen(row) || scoreValue(offers, row, lane) < best - TieTolerance)
            ++row;
        return row;
    }
}

template<typename Lane>
void TurnSolver<Lane>::solve(const double *table, int usedMask, bool bonusRowActive, int firstLeft, int blocks)
{
    m_usedMask = usedMask;
    m_blocks = blocks;
    // Without the bonus row nothing ever makes it active.
    const bool active = m_rules == AdviceRules::WithBonusRow && bonusRowActive;
    m_offersActive = active;
    // Backwards through the turn: the rows after the last roll, the keeps before it, the best
    // keep after the second roll, the keeps before that, the best keep after the first roll.
    solveFutures(table, active, firstLeft);
    solveFinalRolls(active);
    averageKeeps(m_oneRollLeft);
    bestKeeps(m_oneRollLeft, m_twoRollsLeft);
    averageKeeps(m_twoRollsLeft);
    bestKeeps(m_twoRollsLeft, m_firstRoll);
    const DiceSets &sets = DiceSets::instance();
    std::fill_n(m_start.begin(), this->blocks(), Lane{});
    for (int roll = 0; roll < DiceSets::Rolls; ++roll) {
        for (int block = 0; block < this->blocks(); ++block)
            m_start[std::size_t(block)] += sets.probability(roll) * m_firstRoll[std::size_t(roll * stride() + block)];
    }
}

template<typename Lane>
void TurnSolver<Lane>::solveFutures(const double *table, bool bonusRowActive, int firstLeft)
{
    for (int row = 1; row <= Row::Categories; ++row) {
        if (!isOpen(row))
            continue;
        const int nextMask = m_usedMask | SheetLayout::bitOf(row);
        const int kinds = row <= Row::Six ? DiceCount + 1 : row == Row::Quorbel ? 2 : 1;
        for (int kind = 0; kind < kinds; ++kind) {
            const int offer = row <= Row::Six ? kind * row : 0;
            // The Quorbel row's kind 1 is its 50.
            const bool nextActive = row == Row::Quorbel ? m_rules == AdviceRules::WithBonusRow
                                                              && BonusRowOpensWith(kind * QuorbelPoints)
                                                        : bonusRowActive;
            for (int block = 0; block < blocks(); ++block) {
                Lane &future = m_future[std::size_t(futureOf(row, kind) + block)];
                for (int i = 0; i < Width; ++i) {
                    const int left = std::min(firstLeft + block * Width + i, LeftBonusThreshold);
                    const int after = std::min(left + offer, LeftBonusThreshold);
                    const int bonus = Sheet::LeftBonusFor(after) - Sheet::LeftBonusFor(left);
                    const double value = bonus + table[SheetLayout::indexOf(nextMask, after, nextActive)];
                    if constexpr (Width == 1)
                        future = value;
                    else
                        future[i] = value;
                }
            }
        }
    }
}

// With no roll left the dice go to their best row; rolling all five again with one roll left
// is worth the same, so these are also the keeps of five dice with one roll to come.
template<typename Lane>
void TurnSolver<Lane>::solveFinalRolls(bool offersActive)
{
    // Each lane's best is kept in a register while the rows are compared: through memory,
    // every comparison would wait for the one before it.
    std::array<double, Row::Categories> gains{};
    std::array<const Lane *, Row::Categories> futures{};
    std::array<uint8_t, Row::Categories> rows{};
    for (int roll = 0; roll < DiceSets::Rolls; ++roll) {
        const RollOffers &offers = OffersOfRoll(roll, offersActive);
        std::size_t open = 0;
        for (int row = 1; row <= Row::Categories; ++row) {
            if (!isOpen(row))
                continue;
            gains[open] = gainOf(offers, row);
            rows[open] = uint8_t(row);
            futures[open++] = &m_future[std::size_t(futureOf(row, FutureKind(row, offers.offer[row])))];
        }
        Lane *best = &m_oneRollLeft[std::size_t(roll * stride())];
        for (int block = 0; block < blocks(); ++block) {
            Lane value = Lane{} - std::numeric_limits<double>::infinity();
            for (std::size_t row = 0; row < open; ++row)
                keepLarger(value, gains[row] + futures[row][block]);
            best[block] = value;
        }
        if constexpr (Width == 1) {
            std::size_t row = 0;
            while (gains[row] + futures[row][0] < best[0] - TieTolerance)
                ++row;
            m_bestRow[std::size_t(roll)] = rows[row];
        }
    }
}

// A keep of fewer than five dice is worth the average of itself with one more die, over the
// six faces that die can show.
template<typename Lane>
void TurnSolver<Lane>::averageKeeps(std::vector<Lane> &keeps) const
{
    const DiceSets &sets = DiceSets::instance();
    for (int keep = DiceSets::Rolls; keep < DiceSets::Keeps; ++keep) {
        std::array<const Lane *, 6> larger{};
        for (int face = 1; face <= 6; ++face)
            larger[std::size_t(face - 1)] = &keeps[std::size_t(sets.withFace(keep, face) * stride())];
        Lane *value = &keeps[std::size_t(keep * stride())];
        for (int block = 0; block < blocks(); ++block) {
            Lane sum{};
            for (const Lane *each : larger)
                sum += each[block];
            value[block] = sum / 6.0;
        }
    }
}

// The dice on show before a roll are worth their best keep, keeping all five included.
// (Scoring at once is worth what keeping all five is, since the roll that follows changes
// nothing.) The best keep within a set is the set itself or the best keep within one of the
// sets one die smaller, so `best` is filled from the empty keep up and its rolls' entries
// hold the answer.
template<typename Lane>
void TurnSolver<Lane>::bestKeeps(const std::vector<Lane> &keeps, std::vector<Lane> &best) const
{
    const DiceSets &sets = DiceSets::instance();
    for (int keep = DiceSets::EmptyKeep; keep >= 0; --keep) {
        const std::span<const uint16_t> smaller = sets.smallerKeeps(keep);
        const Lane *own = &keeps[std::size_t(keep * stride())];
        Lane *value = &best[std::size_t(keep * stride())];
        for (int block = 0; block < blocks(); ++block) {
            Lane most = own[block];
            for (uint16_t other : smaller)
                keepLarger(most, best[std::size_t(other * stride() + block)]);
            value[block] = most;
        }
    }
}

template class TurnSolver<double>;
template class TurnSolver<LaneBlock>;
