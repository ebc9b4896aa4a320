// The moves of a game: the sheet's moves, with the sheet kept before each scoring for its undo.
#include "game.h"

// The one place that writes a game's fields.
struct GameMoves
{
    // Leaving out the second argument yields a game that can't be undone, so each move decides
    // here whether the undo survives.
    static Game after(const Sheet &sheet, std::optional<Sheet> beforeScoring = std::nullopt)
    {
        Game next;
        next.m_sheet = sheet;
        next.m_beforeScoring = std::move(beforeScoring);
        return next;
    }

    static std::optional<Played> played(const std::optional<Rolled> &rolled)
    {
        // A refused move stays empty, and the caller's game is untouched.
        if (!rolled)
            return std::nullopt;
        return Played{after(rolled->sheet), rolled->sightings};
    }

    static std::optional<Played> roll(const Game &game, const DiceFaces &faces)
    {
        // The kept sheet isn't passed on, which is how a roll ends the chance to undo.
        return played(Roll(game.m_sheet, faces));
    }

    static std::optional<Game> hold(const Game &game, int die, bool held)
    {
        const std::optional<Sheet> next = Hold(game.m_sheet, die, held);
        if (!next)
            return std::nullopt;
        // Holding a die carries the kept sheet along, so it doesn't cost the player the undo.
        return after(*next, game.m_beforeScoring);
    }

    static std::optional<Game> score(const Game &game, int row)
    {
        const std::optional<Sheet> next = Score(game.m_sheet, row);
        if (!next)
            return std::nullopt;
        // The sheet before this scoring replaces any kept earlier, so undo reaches back one
        // scoring at most.
        return after(*next, game.m_sheet);
    }

    static std::optional<Played> undo(const Game &game)
    {
        if (!game.m_beforeScoring)
            return std::nullopt;
        // The result keeps no sheet, so a second undo in a row returns empty.
        return played(TakeBack(*game.m_beforeScoring));
    }
};

std::optional<Played> Roll(const Game &game, const DiceFaces &faces)
{
    return GameMoves::roll(game, faces);
}

std::optional<Game> Hold(const Game &game, int die, bool held)
{
    return GameMoves::hold(game, die, held);
}

std::optional<Game> Score(const Game &game, int row)
{
    return GameMoves::score(game, row);
}

std::optional<Played> Undo(const Game &game)
{
    return GameMoves::undo(game);
}
