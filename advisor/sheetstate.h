// What the advice needs to know of a score sheet between turns, and where its value is kept.
#pragma once

#include "sheetrows.h"

#include <array>
#include <cstddef>
#include <cstdint>

class Sheet;

// The rules a table of advice is solved for: the game's own, or the same without the bonus
// row (no 100 points and no special offers for a further five of a kind).
enum class AdviceRules : uint32_t { WithBonusRow = 1, WithoutBonusRow = 2 };

struct AdvisorSheet
{
    std::array<bool, Row::Categories + 1> used{}; // index 1 to 13
    int leftSum = 0;
    bool bonusRowActive = false;
};

// The used rows, left sum and bonus row of the game now.
AdvisorSheet SheetOf(const Sheet &game);

// The between-turn values of all sheets, one per used rows, left sum and bonus row. Above
// 63 the left sum makes no difference, so it is kept as at most 63.
namespace SheetLayout {
constexpr int UsedMasks = 1 << Row::Categories;
constexpr int LeftSums = LeftBonusThreshold + 1;
constexpr std::size_t Values = std::size_t{2} * UsedMasks * LeftSums;
constexpr int FullMask = UsedMasks - 1;

constexpr int bitOf(int row)
{
    return 1 << (row - 1);
}

constexpr std::size_t indexOf(int usedMask, int leftSum, bool bonusRowActive)
{
    return (std::size_t(bonusRowActive) * UsedMasks + std::size_t(usedMask)) * LeftSums + std::size_t(leftSum);
}

// A sheet as the table tells sheets apart.
struct Place
{
    int usedMask = 0;
    int leftSum = 0;
    bool bonusRowActive = false;
};

int usedMaskOf(const AdvisorSheet &sheet);
Place placeOf(const AdvisorSheet &sheet);
std::size_t indexOf(const AdvisorSheet &sheet);
} // namespace SheetLayout
