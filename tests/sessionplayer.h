// The session's moves for playMoves, the dice drawn from the script.
#pragma once

#include "fixeddice.h"
#include "gamesession.h"

#include <vector>

struct SessionPlayer
{
    void hold(int die, bool held) { session.holdDie(die, held); }
    bool roll(const std::vector<int> &faces)
    {
        dice.script(faces);
        return session.rollDice();
    }
    bool score(int row) { return session.scoreRow(row); }

    GameSession &session;
    FixedDice &dice;
};
