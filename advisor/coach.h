// Follows a game as it is played and says what each moment and each of the player's choices is worth.
#pragma once

#include "turnadvice.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Sheet;

// What is on show at one moment of a turn.
struct Moment
{
    // Points already on the sheet plus the points still to come under best play.
    double expectedFinal = 0;
    // After a roll: every choice, best first, each valued as an expected final total. Empty
    // before the turn's first roll, when rolling is the only move.
    std::vector<Choice> choices;
    // The place in `choices` of the keep the player's holds make now, or -1.
    int currentHolds = -1;
};

// A scoring as it compares with the best choice of its moment.
struct Verdict
{
    int chosenRow = 0;
    Choice best;
    double cost = 0;
};

// A finished game looked back on: where the expected final total stood at the start and after
// each scoring, what the player's choices cost and what the dice gave or took.
struct Review
{
    int32_t finalTotal = 0;
    std::vector<double> expectedAfterTurn;
    double choicesCost = 0;
    double luck = 0;
};

// Which dice to hold, die 1 to 5 at index 0 to 4, so that exactly the keep's faces are held;
// dice already held keep their hold where they can.
std::array<bool, DiceCount> HoldsForKeep(const Sheet &game, const Choice &keep);

class Coach
{
public:
    explicit Coach(const AdviceTable &table);
    ~Coach();

    Moment moment(const Sheet &game) const;

    // The game as it moves; each takes the state the player decided in.
    void newGame(const Sheet &game);
    void rolled(const Sheet &before);
    void scored(const Sheet &before, int row, const Sheet &after);
    void undone();
    void gameFinished(const Sheet &finished);

    const std::optional<Verdict> &lastVerdict() const { return m_verdict; }
    const std::optional<Review> &review() const { return m_review; }

private:
    const TurnAdvice &adviceFor(const Sheet &game) const;
    double pointsOnSheet(const Sheet &game) const;

    const AdviceTable &m_table;
    mutable std::unique_ptr<TurnAdvice> m_advice;
    mutable std::size_t m_adviceSheet = 0;
    std::optional<Verdict> m_verdict;
    std::optional<Review> m_review;
    // The game being followed: the expected final total at its start and after each
    // scoring, and the cost of each scoring (an undo takes the last one back).
    std::vector<double> m_expected;
    std::vector<double> m_scoringCosts;
    double m_keepCosts = 0;
};
