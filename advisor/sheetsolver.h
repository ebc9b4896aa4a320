// Solving the between-turn values of all sheets, from the last turn back to the first.
#pragma once

#include "sheetstate.h"

#include <vector>

// Both laid out as SheetLayout says: the expected points still to come, and the chance of
// reaching the left bonus by the end of the game, under best play.
struct SolvedSheets
{
    std::vector<double> values;
    std::vector<double> bonusChances;
};

// Every sheet whose used rows include those of `fromMask` (the others stay 0), worked out on
// `threads` threads.
SolvedSheets SolveSheets(AdviceRules rules, int threads, int fromMask = 0);
