// What a score sheet shows and adds up to.
#include "sheet.h"

#include <algorithm>

Sheet::Sheet()
{
    m_dice.fill(1);
}

RowLook Sheet::Look(int row) const
{
    if (m_used[row])
        return RowLook::Used;
    return m_rollNumber == 0 ? RowLook::Idle : RowLook::Offer;
}

// The Quorbel row decides the bonus row once it is scored: 0 crosses it out for the rest of
// the game, a 50 makes every further five of a kind worth 100.
BonusLook Sheet::BonusLookFor(bool quorbelUsed, int32_t quorbelScore)
{
    if (!quorbelUsed)
        return BonusLook::Idle;
    return BonusRowOpensWith(quorbelScore) ? BonusLook::Active : BonusLook::CrossedOut;
}

BonusLook Sheet::BonusRowLook() const
{
    return BonusLookFor(m_used[Row::Quorbel], m_values[Row::Quorbel]);
}

bool Sheet::AllDiceEqual() const
{
    return std::all_of(m_dice.begin(), m_dice.end(), [this](uint8_t face) { return face == m_dice[0]; });
}

int Sheet::Progress() const
{
    return static_cast<int>(std::count(m_used.begin() + Row::Ace, m_used.begin() + Row::Categories + 1, true));
}

int32_t Sheet::LeftSum() const
{
    int32_t sum = 0;
    for (int row = Row::Ace; row <= Row::Six; ++row)
        sum += m_used[row] ? m_values[row] : 0;
    return sum;
}

bool Sheet::LeftBonusOpen() const
{
    return PointsShortOfLeftBonus() > 0
           && std::any_of(m_used.begin() + Row::Ace, m_used.begin() + Row::Six + 1, [](bool used) { return !used; });
}

int32_t Sheet::RightSum() const
{
    int32_t sum = 0;
    for (int row = Row::ThreeOfAKind; row <= Row::Chance; ++row)
        sum += m_used[row] ? m_values[row] : 0;
    return sum;
}
