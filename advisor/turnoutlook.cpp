// Following best play through a solved turn, from its last roll back: each keep's chances are
// the mean of the chances of the dice it can become, and each moment's are those of the
// choice best play makes there.
#include "turnoutlook.h"

#include "dicesets.h"

#include <algorithm>
#include <cstring>

template<int Lanes>
TurnOutlook<Lanes>::TurnOutlook()
{
    for (std::size_t level = 0; level < 2; ++level) {
        m_keepValue[level].resize(DiceSets::Keeps);
        m_bestKeep[level].resize(DiceSets::Keeps);
        m_keepChances[level].resize(DiceSets::Keeps);
    }
}

template<int Lanes>
template<typename Lane>
void TurnOutlook<Lanes>::solve(const TurnSolver<Lane> &solver, int lane, AdviceRules rules,
                               const double *bonusChances, int usedMask, bool bonusRowActive, int leftSum)
{
    m_rules = rules;
    m_bonusChances = bonusChances;
    m_usedMask = usedMask;
    m_bonusRowActive = rules == AdviceRules::WithBonusRow && bonusRowActive;
    m_leftSum = leftSum;
    m_width = 1;
    for (int row = 1; row <= Row::Categories; ++row)
        m_laneOf[std::size_t(row)] = Lanes > 1 && solver.isOpen(row) ? int(m_width++) : 0;

    for (int rollsLeft = 1; rollsLeft <= 2; ++rollsLeft) {
        for (int keep = 0; keep < DiceSets::Keeps; ++keep)
            m_keepValue[std::size_t(rollsLeft - 1)][std::size_t(keep)] = solver.keepValue(rollsLeft, keep, lane);
    }
    // With no roll left the dice go to best play's row: the first in sheet order whose value
    // is the best's, which is what keeping all five with one roll to come is worth.
    for (int roll = 0; roll < DiceSets::Rolls; ++roll) {
        const double best = keepValueOf(1, roll);
        int row = 1;
        while (!solver.isOpen(row) || solver.scoreValue(roll, row, lane) < best - TieTolerance)
            ++row;
        m_keepChances[0][std::size_t(roll)] = scoring(roll, row);
    }
    findBestKeeps(1);
    averageKeeps(m_keepChances[0]);
    m_twoRollsLeftSolved = false;
}

template<int Lanes>
void TurnOutlook<Lanes>::solveTwoRollsLeft()
{
    findBestKeeps(2);
    // Keeping all five with two rolls to come shows the same dice after roll 2.
    for (int roll = 0; roll < DiceSets::Rolls; ++roll)
        m_keepChances[1][std::size_t(roll)] = played(roll, 2);
    averageKeeps(m_keepChances[1]);
    m_twoRollsLeftSolved = true;
}

template<int Lanes>
void TurnOutlook<Lanes>::findBestKeeps(int rollsLeft)
{
    const DiceSets &sets = DiceSets::instance();
    std::vector<int> &best = m_bestKeep[std::size_t(rollsLeft - 1)];
    // The best keep within a set is the set itself or the best within one of the sets one die
    // smaller, which all have higher numbers.
    for (int keep = DiceSets::EmptyKeep; keep >= 0; --keep) {
        int chosen = keep;
        double value = keepValueOf(rollsLeft, keep);
        for (uint16_t smaller : sets.smallerKeeps(keep)) {
            const int candidate = best[smaller];
            const double candidateValue = keepValueOf(rollsLeft, candidate);
            if (candidateValue > value + TieTolerance
                || (candidateValue >= value - TieTolerance && candidate < chosen)) {
                chosen = candidate;
                value = candidateValue;
            }
        }
        best[std::size_t(keep)] = chosen;
    }
}

template<int Lanes>
void TurnOutlook<Lanes>::averageKeeps(std::vector<Chances<Lanes>> &keeps) const
{
    const DiceSets &sets = DiceSets::instance();
    if constexpr (Lanes == 1) {
        for (int keep = DiceSets::Rolls; keep < DiceSets::Keeps; ++keep) {
            double sum = 0;
            for (int face = 1; face <= 6; ++face)
                sum += keeps[sets.withFace(keep, face)].lane[0];
            keeps[std::size_t(keep)].lane[0] = sum / 6.0;
        }
    } else {
        // Two lanes to an operation, as the turn's values are summed; the lane past an odd
        // number in use is 0 throughout.
        static_assert(Lanes % 2 == 0);
        const std::size_t blocks = (m_width + 1) / 2;
        for (int keep = DiceSets::Rolls; keep < DiceSets::Keeps; ++keep) {
            std::array<LaneBlock, Lanes / 2> sum{};
            for (int face = 1; face <= 6; ++face) {
                const double *larger = keeps[sets.withFace(keep, face)].lane.data();
                for (std::size_t block = 0; block < blocks; ++block) {
                    LaneBlock pair;
                    std::memcpy(&pair, larger + 2 * block, sizeof pair);
                    sum[block] += pair;
                }
            }
            double *mean = keeps[std::size_t(keep)].lane.data();
            for (std::size_t block = 0; block < blocks; ++block) {
                const LaneBlock pair = sum[block] / 6.0;
                std::memcpy(mean + 2 * block, &pair, sizeof pair);
            }
        }
    }
}

template<int Lanes>
Chances<Lanes> TurnOutlook<Lanes>::spread(const Chances<Lanes> &packed) const
{
    if constexpr (Lanes == 1) {
        return packed;
    } else {
        Chances<Lanes> chances;
        chances.lane[0] = packed.lane[0];
        for (int row = 1; row <= Row::Categories; ++row) {
            if (m_laneOf[std::size_t(row)] != 0)
                chances.lane[std::size_t(row)] = packed.lane[std::size_t(m_laneOf[std::size_t(row)])];
        }
        return chances;
    }
}

template<int Lanes>
Chances<Lanes> TurnOutlook<Lanes>::scoring(int roll, int row) const
{
    Chances<Lanes> chances;
    if constexpr (Lanes > 1)
        chances.lane[std::size_t(m_laneOf[std::size_t(row)])] = 1;
    const int offer = OffersOfRoll(roll, m_bonusRowActive).offer[row];
    const int after = row <= Row::Six ? m_leftSum + offer : m_leftSum;
    const int nextMask = m_usedMask | SheetLayout::bitOf(row);
    if (after >= LeftBonusThreshold) {
        chances.lane[0] = 1;
    } else if (nextMask != SheetLayout::FullMask) {
        // Row 12 with 50 makes the bonus row active, with 0 crosses it out.
        const bool nextActive = row == Row::Quorbel ? offer != 0 && m_rules == AdviceRules::WithBonusRow
                                                    : m_bonusRowActive;
        chances.lane[0] = m_bonusChances[SheetLayout::indexOf(nextMask, after, nextActive)];
    }
    return chances;
}

// Scoring comes first among equals; scoring in best play's row is keeping all five with one
// roll to come.
template<int Lanes>
const Chances<Lanes> &TurnOutlook<Lanes>::played(int roll, int rollNumber) const
{
    const std::size_t dice = std::size_t(roll);
    if (rollNumber >= MaxRolls)
        return m_keepChances[0][dice];
    const int rollsLeft = MaxRolls - rollNumber;
    if (keeps(roll, rollsLeft))
        return m_keepChances[std::size_t(rollsLeft - 1)][std::size_t(m_bestKeep[std::size_t(rollsLeft - 1)][dice])];
    return m_keepChances[0][dice];
}

template<int Lanes>
Chances<Lanes> TurnOutlook<Lanes>::beforeFirstRoll() const
{
    const DiceSets &sets = DiceSets::instance();
    Chances<Lanes> chances;
    for (int roll = 0; roll < DiceSets::Rolls; ++roll) {
        const Chances<Lanes> &after = played(roll, 1);
        for (std::size_t i = 0; i < m_width; ++i)
            chances.lane[i] += sets.probability(roll) * after.lane[i];
    }
    return spread(chances);
}

template class TurnOutlook<1>;
template class TurnOutlook<Row::Categories + 1>;
template void TurnOutlook<1>::solve(const TurnSolver<LaneBlock> &, int, AdviceRules, const double *, int, bool, int);
template void TurnOutlook<Row::Categories + 1>::solve(const TurnSolver<double> &, int, AdviceRules, const double *, int,
                                                     bool, int);
