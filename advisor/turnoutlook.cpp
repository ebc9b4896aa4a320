// Following best play through a solved turn to the dice it ends with: forward from one keep
// for a moment's question, backward over every keep for the turn's start.
#include "turnoutlook.h"

#include <cstring>

template<int Lanes>
TurnOutlook<Lanes>::TurnOutlook()
    : m_endingRow(DiceSets::Rolls)
    , m_endingBonus(DiceSets::Rolls)
{
    for (std::size_t level = 0; level < 2; ++level) {
        m_keepValue[level].resize(DiceSets::Keeps);
        m_bestKeep[level].resize(DiceSets::Keeps);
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
    // The sheet a scoring leaves depends on the row and its offer's kind alone, so each left
    // bonus chance is read once: reads spread across the large table would otherwise be what
    // the outlook waits on.
    std::array<std::array<double, FutureKinds>, Row::Categories + 1> bonusAfter;
    std::array<std::array<bool, FutureKinds>, Row::Categories + 1> known{};
    for (int roll = 0; roll < DiceSets::Rolls; ++roll) {
        const int row = solver.bestRow(roll, lane);
        const int kind = FutureKind(row, OffersOfRoll(roll, m_bonusRowActive).offer[row]);
        if (!known[std::size_t(row)][std::size_t(kind)]) {
            bonusAfter[std::size_t(row)][std::size_t(kind)] = scoring(roll, row).lane[0];
            known[std::size_t(row)][std::size_t(kind)] = true;
        }
        m_endingRow[std::size_t(roll)] = row;
        m_endingBonus[std::size_t(roll)] = bonusAfter[std::size_t(row)][std::size_t(kind)];
    }
    findBestKeeps(1);
    m_wholeTurnSolved = false;
}

template<int Lanes>
void TurnOutlook<Lanes>::solveWholeTurn()
{
    m_keepChances[0].resize(DiceSets::Keeps);
    for (int roll = 0; roll < DiceSets::Rolls; ++roll)
        m_keepChances[0][std::size_t(roll)] = ending(roll);
    averageKeeps(m_keepChances[0]);
    findBestKeeps(2);
    m_keepChances[1].resize(DiceSets::Keeps);
    // Keeping all five with two rolls to come shows the same dice after roll 2.
    for (int roll = 0; roll < DiceSets::Rolls; ++roll)
        m_keepChances[1][std::size_t(roll)] = played(roll, 2);
    averageKeeps(m_keepChances[1]);
    m_wholeTurnSolved = true;
}

template<int Lanes>
int TurnOutlook<Lanes>::bestWithin(int keep, int rollsLeft, const int *best) const
{
    int chosen = keep;
    double value = keepValueOf(rollsLeft, keep);
    for (uint16_t smaller : DiceSets::instance().smallerKeeps(keep)) {
        const int candidate = best[smaller];
        const double candidateValue = keepValueOf(rollsLeft, candidate);
        if (candidateValue > value + TieTolerance || (candidateValue >= value - TieTolerance && candidate < chosen)) {
            chosen = candidate;
            value = candidateValue;
        }
    }
    return chosen;
}

// The keeps one die smaller than a set have higher numbers, so going down from the empty
// keep finds theirs first.
template<int Lanes>
void TurnOutlook<Lanes>::findBestKeeps(int rollsLeft)
{
    std::vector<int> &best = m_bestKeep[std::size_t(rollsLeft - 1)];
    for (int keep = DiceSets::EmptyKeep; keep >= 0; --keep)
        best[std::size_t(keep)] = bestWithin(keep, rollsLeft, best.data());
}

template<int Lanes>
int TurnOutlook<Lanes>::bestKeepOf(int roll, int rollsLeft) const
{
    // Only the entries of the roll's own keeps are filled and read.
    std::array<int, DiceSets::Keeps> best;
    const std::span<const uint16_t> inside = DiceSets::instance().subKeeps(roll);
    for (auto keep = inside.rbegin(); keep != inside.rend(); ++keep)
        best[*keep] = bestWithin(*keep, rollsLeft, best.data());
    return best[std::size_t(roll)];
}

template<int Lanes>
void TurnOutlook<Lanes>::rollDice(Spread &chance)
{
    const DiceSets &sets = DiceSets::instance();
    // A keep's larger sets have lower numbers, so going down from the empty keep passes each
    // set after everything that flows into it.
    for (int keep = DiceSets::EmptyKeep; keep >= DiceSets::Rolls; --keep) {
        const double share = chance[std::size_t(keep)] / 6.0;
        if (share == 0)
            continue;
        for (int face = 1; face <= 6; ++face)
            chance[std::size_t(sets.withFace(keep, face))] += share;
        chance[std::size_t(keep)] = 0;
    }
}

template<int Lanes>
Chances<Lanes> TurnOutlook<Lanes>::endingOf(const Spread &chance) const
{
    Chances<Lanes> chances;
    for (int roll = 0; roll < DiceSets::Rolls; ++roll) {
        const double each = chance[std::size_t(roll)];
        if (each == 0)
            continue;
        if constexpr (Lanes > 1)
            chances.lane[std::size_t(m_laneOf[std::size_t(m_endingRow[std::size_t(roll)])])] += each;
        chances.lane[0] += each * m_endingBonus[std::size_t(roll)];
    }
    return chances;
}

template<int Lanes>
Chances<Lanes> TurnOutlook<Lanes>::ofKeep(int keep, int rollsLeft) const
{
    Spread chance{};
    chance[std::size_t(keep)] = 1;
    rollDice(chance);
    if (rollsLeft == 2) {
        // After roll 2 best play keeps again or scores what it has.
        for (int roll = 0; roll < DiceSets::Rolls; ++roll) {
            const int best = m_bestKeep[0][std::size_t(roll)];
            if (chance[std::size_t(roll)] != 0 && keeps(roll, 1, best)) {
                chance[std::size_t(best)] += chance[std::size_t(roll)];
                chance[std::size_t(roll)] = 0;
            }
        }
        rollDice(chance);
    }
    return spread(endingOf(chance));
}

template<int Lanes>
Chances<Lanes> TurnOutlook<Lanes>::atRoll(int roll, int rollNumber) const
{
    if (rollNumber < MaxRolls) {
        const int rollsLeft = MaxRolls - rollNumber;
        const int best = rollsLeft == 1 ? m_bestKeep[0][std::size_t(roll)] : bestKeepOf(roll, rollsLeft);
        if (keeps(roll, rollsLeft, best))
            return ofKeep(best, rollsLeft);
    }
    return spread(ending(roll));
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
        const bool nextActive = row == Row::Quorbel ? BonusRowOpensWith(offer) && m_rules == AdviceRules::WithBonusRow
                                                    : m_bonusRowActive;
        chances.lane[0] = m_bonusChances[SheetLayout::indexOf(nextMask, after, nextActive)];
    }
    return chances;
}

template<int Lanes>
Chances<Lanes> TurnOutlook<Lanes>::ending(int roll) const
{
    Chances<Lanes> chances;
    if constexpr (Lanes > 1)
        chances.lane[std::size_t(m_laneOf[std::size_t(m_endingRow[std::size_t(roll)])])] = 1;
    chances.lane[0] = m_endingBonus[std::size_t(roll)];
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
    const std::size_t level = std::size_t(MaxRolls - rollNumber - 1);
    const int best = m_bestKeep[level][dice];
    return keeps(roll, int(level) + 1, best) ? m_keepChances[level][std::size_t(best)] : m_keepChances[0][dice];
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
