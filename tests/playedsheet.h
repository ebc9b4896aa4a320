// A game played through the moves of the rules as the session plays it, for the rules' own tests.
#pragma once

#include "moves.h"
#include "randomsource.h"

#include <functional>
#include <optional>

// The sheet, and the sheet before the last scoring while that scoring may still be taken
// back; counts the five-of-a-kind cues the moves asked for.
struct PlayedSheet
{
    // A roll with whatever the dice give, each pause reported; false when no roll is allowed.
    bool roll(RandomSource &dice, const std::function<void(int)> &pause)
    {
        const std::optional<Rolled> rolled = Roll(sheet, DrawFaces(sheet, dice, pause));
        if (!rolled)
            return false;
        sheet = rolled->sheet;
        cues += rolled->sightings;
        beforeScoring.reset();
        return true;
    }

    bool score(int row)
    {
        const std::optional<Sheet> scored = Score(sheet, row);
        if (!scored)
            return false;
        beforeScoring = sheet;
        sheet = *scored;
        return true;
    }

    bool undo()
    {
        const std::optional<Rolled> back = beforeScoring ? TakeBack(*beforeScoring) : std::nullopt;
        if (!back)
            return false;
        sheet = back->sheet;
        cues += back->sightings;
        beforeScoring.reset();
        return true;
    }

    bool canUndo() const { return beforeScoring.has_value(); }

    void hold(int die, bool held)
    {
        if (const std::optional<Sheet> next = Hold(sheet, die, held))
            sheet = *next;
    }

    void newGame()
    {
        sheet = Sheet();
        beforeScoring.reset();
    }

    Sheet sheet;
    std::optional<Sheet> beforeScoring;
    int cues = 0;
};
