// Solving a turn backwards: the rows for the last dice, then the keeps before each roll.
#include "turnsolver.h"

#include "dicesets.h"
#include "sheet.h"

#include <algorithm>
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
    return offers.offer[row] + (offers.bonusQuorbel ? BonusQuorbelPoints : 0);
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
int TurnSolver<Lane>::futureKind(int row, int offer)
{
    if (row <= Row::Six)
        return offer / row;
    return row == Row::Quorbel && offer != 0 ? 1 : 0;
}

template<typename Lane>
double TurnSolver<Lane>::keepValue(int rollsLeft, int keep, int lane) const
{
    const auto &keeps = rollsLeft == 1 ? m_oneRollLeft : m_twoRollsLeft;
    const int block = lane / Width;
    if constexpr (Width == 1)
        return keeps[std::size_t(keep * m_maxBlocks + block)];
    else
        return keeps[std::size_t(keep * m_maxBlocks + block)][lane % Width];
}

template<typename Lane>
double TurnSolver<Lane>::scoreValue(int roll, int row, int lane) const
{
    const RollOffers &offers = OffersOfRoll(roll, m_offersActive);
    const int offer = offers.offer[row];
    const int block = lane / Width;
    const std::size_t future = std::size_t(futureOf(row, futureKind(row, offer)) + block);
    if constexpr (Width == 1)
        return gainOf(offers, row) + m_future[future];
    else
        return gainOf(offers, row) + m_future[future][lane % Width];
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
    std::fill_n(m_start.begin(), m_blocks, Lane{});
    for (int roll = 0; roll < DiceSets::Rolls; ++roll) {
        for (int block = 0; block < m_blocks; ++block)
            m_start[std::size_t(block)] += sets.probability(roll) * m_firstRoll[std::size_t(roll * m_maxBlocks + block)];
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
            const bool nextActive = row == Row::Quorbel ? m_rules == AdviceRules::WithBonusRow
                                                              && Sheet::BonusLookFor(true, kind * QuorbelPoints) == BonusLook::Active
                                                        : bonusRowActive;
            for (int block = 0; block < m_blocks; ++block) {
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
    for (int roll = 0; roll < DiceSets::Rolls; ++roll) {
        const RollOffers &offers = OffersOfRoll(roll, offersActive);
        Lane *best = &m_oneRollLeft[std::size_t(roll * m_maxBlocks)];
        std::fill_n(best, m_blocks, Lane{} - std::numeric_limits<double>::infinity());
        for (int row = 1; row <= Row::Categories; ++row) {
            if (!isOpen(row))
                continue;
            const double gain = gainOf(offers, row);
            const Lane *future = &m_future[std::size_t(futureOf(row, futureKind(row, offers.offer[row])))];
            for (int block = 0; block < m_blocks; ++block)
                keepLarger(best[block], gain + future[block]);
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
        Lane *value = &keeps[std::size_t(keep * m_maxBlocks)];
        std::fill_n(value, m_blocks, Lane{});
        for (int face = 1; face <= 6; ++face) {
            const Lane *larger = &keeps[std::size_t(sets.withFace(keep, face) * m_maxBlocks)];
            for (int block = 0; block < m_blocks; ++block)
                value[block] += larger[block];
        }
        for (int block = 0; block < m_blocks; ++block)
            value[block] /= 6.0;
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
        Lane *value = &best[std::size_t(keep * m_maxBlocks)];
        std::copy_n(&keeps[std::size_t(keep * m_maxBlocks)], m_blocks, value);
        for (uint16_t smaller : sets.smallerKeeps(keep)) {
            const Lane *other = &best[std::size_t(smaller * m_maxBlocks)];
            for (int block = 0; block < m_blocks; ++block)
                keepLarger(value[block], other[block]);
        }
    }
}

template class TurnSolver<double>;
template class TurnSolver<LaneBlock>;
