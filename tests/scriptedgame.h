// Whole games played with dice the test chooses, for the rules and dialogs that come at a game's end.
#pragma once

#include "fixeddice.h"

#include <QList>

#include <array>
#include <vector>

using Faces = std::array<int, DiceCount>;

// A turn: one to three rolls, then a row scored. In a roll after the first, a face of 0
// holds that die as it is.
struct Turn
{
    QList<Faces> rolls;
    int row;
};

// Plays the turns through whatever takes a player's moves: hold(die, held), roll(faces) with
// the faces the dice not held are to show, and score(row). False at the first move refused.
template<typename Player>
bool playMoves(Player &player, const QList<Turn> &turns)
{
    for (const Turn &turn : turns) {
        for (qsizetype roll = 0; roll < turn.rolls.size(); ++roll) {
            const Faces &faces = turn.rolls.at(roll);
            std::vector<int> drawn;
            for (int die = 1; die <= DiceCount; ++die) {
                const bool held = roll > 0 && faces[die - 1] == 0;
                if (roll > 0)
                    player.hold(die, held);
                if (!held)
                    drawn.push_back(faces[die - 1]);
            }
            if (!player.roll(drawn))
                return false;
        }
        if (!player.score(turn.row))
            return false;
    }
    return true;
}

// The sheet a new game shows after the turns.
inline Sheet playTurns(const QList<Turn> &turns)
{
    Table t;
    (void)playMoves(t, turns);
    return t.sheet();
}

// A turn of one straight roll (1 to 5) for each of the rows.
inline QList<Turn> straightTurns(const QList<int> &rows)
{
    QList<Turn> turns;
    for (int row : rows)
        turns.append({{{1, 2, 3, 4, 5}}, row});
    return turns;
}

// Five of a kind for Quorbel, another for a bonus of 100 in the Six row, then straights:
// left 45 with no bonus, right 135, bonus 100, total 280; two sightings, both in one roll.
inline QList<Turn> bonusTurns()
{
    return QList<Turn>{{{{6, 6, 6, 6, 6}}, Row::Quorbel}, {{{6, 6, 6, 6, 6}}, Row::Six}}
           + straightTurns({1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13});
}

inline Sheet bonusGame()
{
    return playTurns(bonusTurns());
}

// Quorbel crossed out at once, so five sixes later count for nothing more: left 45, right 85,
// bonus 0, total 130, no sightings.
inline QList<Turn> plainTurns()
{
    return QList<Turn>{{{{1, 2, 3, 4, 5}}, Row::Quorbel}, {{{6, 6, 6, 6, 6}}, Row::Six}}
           + straightTurns({1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13});
}

inline Sheet plainGame()
{
    return playTurns(plainTurns());
}

// Three five of a kinds scored in the left section, the first after holding four sixes:
// left 81 with the bonus of 35, right 85, bonus 0, total 201; three sightings, two in one roll.
inline Sheet leftBonusGame()
{
    return playTurns(QList<Turn>{{{{6, 6, 6, 6, 1}, {0, 0, 0, 0, 6}}, Row::Six},
                                 {{{5, 5, 5, 5, 5}}, 5},
                                 {{{4, 4, 4, 4, 4}}, 4}}
                     + straightTurns({1, 2, 3, 7, 8, 9, 10, 11, 12, 13}));
}
