// The bonus row's rules: when it opens, what a turn adds to it and what a finished game's row can hold.
#pragma once

#include "sheetrows.h"

#include <cstdint>

// The bonus row opens once the Quorbel row holds its 50; a 0 there shuts it for the game.
constexpr bool BonusRowOpensWith(int32_t quorbelScore)
{
    return quorbelScore == QuorbelPoints;
}

// What a turn ending on a further five of a kind adds to the open bonus row: 100, once a turn.
constexpr int32_t BonusRowGain(bool furtherFiveOfAKind)
{
    return furtherFiveOfAKind ? BonusQuorbelPoints : 0;
}

// Whether a finished game's bonus row can hold `points` beside a Quorbel row holding
// `quorbelScore`: 100 a turn at most, and only on the turns after the Quorbel row opened it.
constexpr bool BonusRowCanHold(int32_t points, int32_t quorbelScore)
{
    if (points == 0)
        return true;
    return BonusRowOpensWith(quorbelScore) && points > 0 && points % BonusQuorbelPoints == 0
           && points <= (Row::Categories - 1) * BonusQuorbelPoints;
}
