// The moves of a game: each takes a sheet and returns the sheet after it, or nothing when the
// rules do not allow the move.
#pragma once

#include "sheet.h"

#include <functional>
#include <optional>

class RandomSource;

// A sheet after a roll, with the five of a kinds the roll showed that count (one cue each).
struct Rolled
{
    Sheet sheet;
    int sightings = 0;
};

// Faces for the dice the next roll draws: for each in turn a pause of 0 to 9 ms, then its
// face. The faces of the other dice are theirs now.
DiceFaces DrawFaces(const Sheet &sheet, RandomSource &random, const std::function<void(int)> &pause);

// The next roll showing `faces` on the dice it draws (the others keep theirs), with the roll's
// offers in the open rows and the bonus row's rules applied. Throws std::invalid_argument for
// a face outside 1 to 6.
std::optional<Rolled> Roll(const Sheet &sheet, const DiceFaces &faces);

// Holds or releases die 1 to 5 between the rolls of a turn.
std::optional<Sheet> Hold(const Sheet &sheet, int die, bool held);

// Scores row 1 to 13 with its offer; the next turn starts.
std::optional<Sheet> Score(const Sheet &sheet, int row);

// Takes the last scoring back, given the sheet as it stood before it: the roll's offers come
// back for the same dice (counting its five of a kind again) without adding or taking back
// the bonus row's 100, and at roll 1 every hold is released.
std::optional<Rolled> TakeBack(const Sheet &beforeScoring);
