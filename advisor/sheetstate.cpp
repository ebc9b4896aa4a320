// Placing a sheet in the table of values.
#include "sheetstate.h"

#include <algorithm>

int SheetLayout::usedMaskOf(const AdvisorSheet &sheet)
{
    int mask = 0;
    for (int row = 1; row <= Row::Categories; ++row) {
        if (sheet.used[row])
            mask |= bitOf(row);
    }
    return mask;
}

std::size_t SheetLayout::indexOf(const AdvisorSheet &sheet)
{
    // The bonus row can only be active once row 12 is used.
    const bool active = sheet.bonusRowActive && sheet.used[Row::Quorbel];
    return indexOf(usedMaskOf(sheet), std::clamp(sheet.leftSum, 0, LeftSums - 1), active);
}
