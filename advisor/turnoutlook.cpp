// Following best play through a solved turn: each keep's chances are the mean of the chances
// of the dice it can become, and each moment's are those of the choice best play makes there.
#include "turnoutlook.h"

#include "dicesets.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int RowSlots = Row::Categories + 1;
}

template<int Lanes>
template<typename Lane>
TurnOutlook<Lanes>::TurnOutlook(const TurnSolver<Lane> &solver, int lane, AdviceRules rules,
                                const double *bonusChances, int usedMask, bool bonusRowActive, int leftSum)
    : m_rules(rules)
    , m_bonusChances(bonusChances)
    , m_usedMask(usedMask)
    , m_bonusRowActive(rules == AdviceRules::WithBonusRow && bonusRowActive)
    , m_leftSum(leftSum)
    , m_rowValue(std::size_t(DiceSets::Rolls * RowSlots), -std::numeric_limits<double>::infinity())
    , m_bestRow(DiceSets::Rolls)
{
    for (int roll = 0; roll < DiceSets::Rolls; ++roll) {
        double *values = &m_rowValue[std::size_t(roll * RowSlots)];
        for (int row = 1; row <= Row::Categories; ++row) {
            if (solver.isOpen(row))
                values[row] = solver.scoreValue(roll, row, lane);
        }
        const double best = *std::max_element(values + 1, values + RowSlots);
        m_bestRow[std::size_t(roll)] = int(std::find_if(values + 1, values + RowSlots,
                                                        [best](double v) { return v >= best - TieTolerance; })
                                           - values);
    }
    for (int rollsLeft = 1; rollsLeft <= 2; ++rollsLeft) {
        std::vector<double> &values = m_keepValue[std::size_t(rollsLeft - 1)];
        values.resize(DiceSets::Keeps);
        for (int keep = 0; keep < DiceSets::Keeps; ++keep)
            values[std::size_t(keep)] = solver.keepValue(rollsLeft, keep, lane);
        findBestKeeps(rollsLeft);
        m_keepChances[std::size_t(rollsLeft - 1)].resize(DiceSets::Keeps);
        m_known[std::size_t(rollsLeft - 1)].assign(DiceSets::Keeps, false);
    }
}

// The best keep within a set is the set itself or the best within one of the sets one die
// smaller; among equals the lowest number, which is the largest keep.
template<int Lanes>
void TurnOutlook<Lanes>::findBestKeeps(int rollsLeft)
{
    const DiceSets &sets = DiceSets::instance();
    std::vector<int> &best = m_bestKeep[std::size_t(rollsLeft - 1)];
    best.resize(DiceSets::Keeps);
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
Chances<Lanes> TurnOutlook<Lanes>::ofScoring(int roll, int row) const
{
    Chances<Lanes> chances;
    if constexpr (Lanes > 1)
        chances.lane[std::size_t(row)] = 1;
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

template<int Lanes>
const Chances<Lanes> &TurnOutlook<Lanes>::ofKeep(int keep, int rollsLeft) const
{
    const std::size_t level = std::size_t(rollsLeft - 1);
    Chances<Lanes> &chances = m_keepChances[level][std::size_t(keep)];
    if (m_known[level][std::size_t(keep)])
        return chances;
    const DiceSets &sets = DiceSets::instance();
    if (sets.size(keep) == DiceCount) {
        // Keeping all five rolls nothing: the same dice are on show one roll later.
        chances = atRoll(keep, MaxRolls - rollsLeft + 1);
    } else {
        chances = {};
        for (int face = 1; face <= 6; ++face) {
            const Chances<Lanes> &larger = ofKeep(sets.withFace(keep, face), rollsLeft);
            for (int i = 0; i < Lanes; ++i)
                chances.lane[std::size_t(i)] += larger.lane[std::size_t(i)];
        }
        for (double &lane : chances.lane)
            lane /= 6.0;
    }
    m_known[level][std::size_t(keep)] = true;
    return chances;
}

template<int Lanes>
Chances<Lanes> TurnOutlook<Lanes>::atRoll(int roll, int rollNumber) const
{
    const int row = bestRow(roll);
    if (rollNumber >= MaxRolls)
        return ofScoring(roll, row);
    const int rollsLeft = MaxRolls - rollNumber;
    const int keep = m_bestKeep[std::size_t(rollsLeft - 1)][std::size_t(roll)];
    // Scoring comes first among equals.
    if (keepValueOf(rollsLeft, keep) > m_rowValue[std::size_t(roll * RowSlots + row)] + TieTolerance)
        return ofKeep(keep, rollsLeft);
    return ofScoring(roll, row);
}

template<int Lanes>
Chances<Lanes> TurnOutlook<Lanes>::beforeFirstRoll() const
{
    const DiceSets &sets = DiceSets::instance();
    Chances<Lanes> chances;
    for (int roll = 0; roll < DiceSets::Rolls; ++roll) {
        const Chances<Lanes> after = atRoll(roll, 1);
        for (int i = 0; i < Lanes; ++i)
            chances.lane[std::size_t(i)] += sets.probability(roll) * after.lane[std::size_t(i)];
    }
    return chances;
}

template class TurnOutlook<1>;
template class TurnOutlook<Row::Categories + 1>;
template TurnOutlook<1>::TurnOutlook(const TurnSolver<LaneBlock> &, int, AdviceRules, const double *, int, bool, int);
template TurnOutlook<Row::Categories + 1>::TurnOutlook(const TurnSolver<double> &, int, AdviceRules, const double *,
                                                      int, bool, int);
