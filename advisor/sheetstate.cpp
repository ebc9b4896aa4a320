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

SheetLayout::Place SheetLayout::placeOf(const AdvisorSheet &sheet)
{
    // The bonus row can only be active once row 12 is used.
    return {usedMaskOf(sheet), std::clamp(sheet.leftSum, 0, LeftSums - 1),
            sheet.bonusRowActive && sheet.used[Row::Quorbel]};
}

std::size_t SheetLayout::indexOf(const AdvisorSheet &sheet)
{
    const Place place = placeOf(sheet);
    return indexOf(place.usedMask, place.leftSum, place.bonusRowActive);
}
