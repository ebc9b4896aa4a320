// Dice that show the faces a test asks for, so a test can say "roll 2,2,2,2,2".
#pragma once

#include "applymove.h"
#include "randomsource.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <iterator>

// A random source that yields scripted faces. Each die the game rolls draws a pause (range 10)
// and then a face (range 6); the script holds only the faces and the pause draws are answered
// with 0. A draw out of that order, or one past the end of the script, counts as a misuse.
class FixedDice : public RandomSource
{
public:
    // Faces 1 to 6 for the next dice rolled, in the order the game rolls them.
    template<typename Faces>
    void script(const Faces &faces)
    {
        m_faces.insert(m_faces.end(), std::begin(faces), std::end(faces));
    }

    int draw(int range) override
    {
        const bool pauseDue = !m_pauseDrawn;
        if (range == 10 && pauseDue && !m_faces.empty()) {
            m_pauseDrawn = true;
            return 0;
        }
        if (range == 6 && !pauseDue) {
            m_pauseDrawn = false;
            const int face = m_faces.front();
            m_faces.pop_front();
            ++m_facesDrawn;
            return face - 1;
        }
        ++m_misuses;
        return 0;
    }

    // True when every scripted face was drawn, each after its pause, and nothing more.
    bool allDrawn() const { return m_faces.empty() && !m_pauseDrawn && m_misuses == 0; }
    int facesDrawn() const { return m_facesDrawn; }

private:
    std::deque<int> m_faces;
    bool m_pauseDrawn = false;
    int m_facesDrawn = 0;
    int m_misuses = 0;
};

// A game played with fixed dice through the engine's moves; counts the five-of-a-kind cues
// the moves asked for.
class Table
{
public:
    const Sheet &sheet() const { return game.ScoreSheet(); }

    // Clicks Roll: the dice not held show the given faces in die order, then the roll is
    // evaluated. Returns whether a roll was allowed and drew exactly those faces.
    template<typename Faces>
    [[nodiscard]] bool roll(const Faces &faces)
    {
        if (!sheet().CanRoll())
            return false;
        dice.script(faces);
        rollDrawing([](int) {});
        return dice.allDrawn();
    }
    [[nodiscard]] bool roll(std::initializer_list<int> faces) { return roll<>(faces); }

    // A roll with whatever the dice give, each pause reported; false when no roll is allowed.
    bool rollDrawing(const std::function<void(int)> &pause)
    {
        return Apply(game, Roll(game, DrawFaces(sheet(), dice, pause)), cues);
    }

    // Starts a turn with the given five faces and scores them in the row.
    template<typename Faces>
    [[nodiscard]] bool score(int row, const Faces &faces)
    {
        return sheet().RollNumber() == 0 && roll(faces) && score(row);
    }
    [[nodiscard]] bool score(int row, std::initializer_list<int> faces) { return score<>(row, faces); }
    bool score(int row) { return Apply(game, Score(game, row)); }

    bool undo() { return Apply(game, Undo(game), cues); }
    bool canUndo() const { return game.CanUndo(); }

    void hold(int die, bool held) { Apply(game, Hold(game, die, held)); }
    void holdAll()
    {
        for (int die = 1; die <= DiceCount; ++die)
            hold(die, true);
    }

    void newGame() { game = Game(); }

    Game game;
    int cues = 0;
    FixedDice dice;
};
