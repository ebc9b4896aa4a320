// The game in play as a value: the sheet and what undo needs, with the moves that return the next game.
#pragma once

#include "moves.h"

#include <optional>

// A game changes only through the moves below, each of which returns the next game, so the
// session and the rules' tests play through the same value. A new game is Game().
class Game
{
public:
    const Sheet &ScoreSheet() const { return m_sheet; }
    // The last scoring can be taken back once, until the next roll.
    bool CanUndo() const { return m_beforeScoring.has_value(); }

    friend bool operator==(const Game &, const Game &) = default;

private:
    friend struct GameMoves;

    Sheet m_sheet;
    // The sheet as it stood before the last scoring, while that scoring may be taken back.
    std::optional<Sheet> m_beforeScoring;
};

// A game after a roll or an undo, with the five of a kinds it showed that count (one cue each).
struct Played
{
    Game game;
    int sightings = 0;
};

// The next roll showing `faces` on the dice it draws (see Roll on a sheet); it ends the chance
// to undo the last scoring.
std::optional<Played> Roll(const Game &game, const DiceFaces &faces);

// Holds or releases die 1 to 5 between the rolls of a turn.
std::optional<Game> Hold(const Game &game, int die, bool held);

// Scores row 1 to 13 with its offer, keeping the sheet before it for an undo.
std::optional<Game> Score(const Game &game, int row);

// Takes the last scoring back (see TakeBack), once.
std::optional<Played> Undo(const Game &game);
