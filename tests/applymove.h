// A move of the game applied in place, for the rules' tests: the game takes the next one the move returns.
#pragma once

#include "game.h"

#include <optional>

// False, leaving the game as it is, when the rules refused the move.
inline bool Apply(Game &game, const std::optional<Game> &next)
{
    if (!next)
        return false;
    game = *next;
    return true;
}

// The same for a roll or an undo, counting the five-of-a-kind cues it asked for.
inline bool Apply(Game &game, const std::optional<Played> &next, int &cues)
{
    if (!next)
        return false;
    game = next->game;
    cues += next->sightings;
    return true;
}
