// Solving the between-turn values of all sheets, from the last turn back to the first.
#pragma once

#include "sheetstate.h"

#include <vector>

// The values laid out as SheetLayout says, for every sheet whose used rows include those of
// `fromMask` (the others stay 0), worked out on `threads` threads.
std::vector<double> SolveSheets(AdviceRules rules, int threads, int fromMask = 0);
