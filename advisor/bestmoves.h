// Playing by the advisor's moves: the faces it is asked about, the holds a keep takes, a turn played best.
#pragma once

#include "sheet.h"
#include "turnadvice.h"

#include <array>

class RandomSource;

// The dice's faces, die 1 to 5 at index 0 to 4, as the advice takes them.
std::array<int, DiceCount> FacesOf(const Sheet &sheet);

// Which dice to hold, die 1 to 5 at index 0 to 4, so that exactly the keep's faces are held;
// dice already held keep their hold where they can.
std::array<bool, DiceCount> HoldsForKeep(const Sheet &sheet, const Choice &keep);

// One turn from its first roll to its scoring, each time by the first of the advice's choices
// (the advice is the turn's, for the sheet as the turn starts).
Sheet PlayTurnByBestMoves(Sheet sheet, const TurnAdvice &advice, RandomSource &dice);
