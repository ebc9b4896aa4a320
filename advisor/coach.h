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

// One decision of a turn as it compares with the best choice of its moment: a keep before
// roll 2 or 3, or the scoring.
struct Decision
{
    int rollNumber = 0;
    Choice taken;
    Choice best;
    double cost = 0;
};

// One turn of a game: the row it scored, the points it put there and what its decisions cost.
struct TurnReview
{
    int row = 0;
    int32_t points = 0;
    std::vector<Decision> decisions;
    double cost() const;
    // The decision that cost the most, or null when every one was best.
    const Decision *costliest() const;
};

// A finished game looked back on: where the expected final total stood at the start and after
// each scoring, what the player's choices cost and what the dice gave or took.
struct Review
{
    int32_t finalTotal = 0;
    std::vector<double> expectedAfterTurn;
    double choicesCost = 0;
    double luck = 0;
    std::vector<TurnReview> turns;
    // The place in `turns` of the turn whose decisions cost the most, or -1 when none cost
    // anything.
    int costliestTurn = -1;
};


class Coach
{
public:
    explicit Coach(const AdviceTable &table);
    ~Coach();

    Moment moment(const Sheet &game) const;
    // How the turn is likely to end if best play follows `choice`, one of the moment's choices.
    TurnChances outlook(const Sheet &game, const Choice &choice) const;
    // Best play's from the moment on. Before the turn's first roll only the left bonus chance:
    // the rows of a turn not yet rolled say little, and would cost a moment its speed.
    TurnChances bestOutlook(const Sheet &game) const;

    // The game as it moves; each takes the state the player decided in.
    void newGame(const Sheet &game);
    void rolled(const Sheet &before);
    // The thirteenth scoring makes the review at once, so that it shows as the game ends.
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
    // scoring (an undo takes the last one back).
    std::vector<double> m_expected;
    // The turns scored so far, each with what its decisions cost, and the keeps of the turn
    // under way.
    std::vector<TurnReview> m_turns;
    std::vector<Decision> m_turnKeeps;
};
