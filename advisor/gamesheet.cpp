// Reading a game's sheet for the advice.
#include "sheetstate.h"

#include "sheet.h"

AdvisorSheet SheetOf(const Sheet &game)
{
    AdvisorSheet sheet;
    for (int row = 1; row <= Row::Categories; ++row)
        sheet.used[row] = game.IsUsed(row);
    sheet.leftSum = game.LeftSum();
    sheet.bonusRowActive = game.BonusRowLook() == BonusLook::Active;
    return sheet;
}
