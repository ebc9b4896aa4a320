// What five dice offer in each row of the score sheet: the scoring rules, in one place.
#pragma once

#include "sheetrows.h"

#include <array>
#include <cstdint>

using DiceFaces = std::array<uint8_t, DiceCount>;

struct RollOffers
{
    // Indexed by row 1 to 13, index 0 unused. An offer never depends on which other rows are
    // open, so every row gets one and the caller keeps those of the open rows.
    std::array<int32_t, Row::Categories + 1> offer{};
    // Five of a kind while the bonus row is active: the bonus row gains BonusQuorbelPoints,
    // and every row offers its best instead of what the faces would give.
    bool bonusQuorbel = false;
};

RollOffers OffersFor(const DiceFaces &dice, bool bonusRowActive);
