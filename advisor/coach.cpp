// Follows a game as it is played and says what each moment and each of the player's choices is worth.
#include "coach.h"

#include "advicetable.h"
#include "bestmoves.h"
#include "sheet.h"

#include <algorithm>
#include <numeric>

namespace {

// Values are left out of the comparison, so a choice built from the player's move matches its
// valued twin in the advice's list. Keeps are compared place by place, so both must list their
// faces in the same order.
bool sameChoice(const Choice &a, const Choice &b)
{
    if (a.kind != b.kind)
        return false;
    if (a.kind == Choice::Kind::Score)
        return a.row == b.row;
    return a.keepCount == b.keepCount
           && std::equal(a.keep.begin(), a.keep.begin() + a.keepCount, b.keep.begin());
}

// What a decision given up cost: the best choice's value less the value of the one taken.
double costOf(const std::vector<Choice> &choices, const Choice &taken)
{
    const auto it = std::find_if(choices.begin(), choices.end(),
                                 [&taken](const Choice &c) { return sameChoice(c, taken); });
    // This relies on the list being best first. With a best of 251.5 and a taken choice worth 249,
    // the cost is 2.5; an empty list or a choice not in it costs 0.
    return choices.empty() || it == choices.end() ? 0.0 : choices.front().value - it->value;
}

Decision decisionOf(int rollNumber, const std::vector<Choice> &choices, const Choice &taken)
{
    return {rollNumber, taken, choices.empty() ? taken : choices.front(), costOf(choices, taken)};
}

// The keep the player's holds make: the held faces, lowest first.
Choice heldKeep(const Sheet &game)
{
    Choice keep;
    keep.kind = Choice::Kind::Keep;
    for (int die = 1; die <= DiceCount; ++die) {
        if (game.IsHeld(die))
            keep.keep[keep.keepCount++] = game.Die(die);
    }
    // Dice held as 5, 2, 5 become 2, 5, 5; without the sort sameChoice() would miss the same keep
    // listed in another order.
    std::sort(keep.keep.begin(), keep.keep.begin() + keep.keepCount);
    return keep;
}

} // namespace

double TurnReview::cost() const
{
    return std::accumulate(decisions.begin(), decisions.end(), 0.0,
                           [](double sum, const Decision &d) { return sum + d.cost; });
}

const Decision *TurnReview::costliest() const
{
    const auto it = std::max_element(decisions.begin(), decisions.end(),
                                     [](const Decision &a, const Decision &b) { return a.cost < b.cost; });
    // Among equal costs the earliest decision wins. The pointer leads into `decisions`, so it
    // holds only while that vector is unchanged.
    return it == decisions.end() || it->cost <= 0 ? nullptr : &*it;
}

Coach::Coach(const AdviceTable &table)
    : m_table(table)
{}

Coach::~Coach() = default;

// One solved turn is kept and solved again only when the sheet's index changes, so repeated
// questions within a turn are cheap. The reference returned is to that shared object: a later call
// for another sheet changes what it answers. Being const does not make this fit for several
// threads at once, as the cache is mutable.
const TurnAdvice &Coach::adviceFor(const Sheet &game) const
{
    const AdvisorSheet sheet = SheetOf(game);
    const std::size_t index = SheetLayout::indexOf(sheet);
    if (!m_advice)
        m_advice = std::make_unique<TurnAdvice>(m_table, sheet);
    else if (index != m_adviceSheet)
        m_advice->solveFor(sheet);
    m_adviceSheet = index;
    return *m_advice;
}

// A 100 added by this turn's five of a kind is still in play until the row is scored, so the
// choices count it and the sheet does not.
double Coach::pointsOnSheet(const Sheet &game) const
{
    return game.GameTotal() - game.BonusInPlay();
}

Moment Coach::moment(const Sheet &game) const
{
    Moment now;
    const double onSheet = pointsOnSheet(game);
    if (game.IsOver()) {
        now.expectedFinal = onSheet;
        return now;
    }
    const TurnAdvice &advice = adviceFor(game);
    if (game.RollNumber() == 0) {
        now.expectedFinal = onSheet + advice.beforeFirstRoll();
        return now;
    }
    now.choices = advice.choices(FacesOf(game), static_cast<int>(game.RollNumber()));
    // The same amount is added to every choice, so their order and the differences costOf() takes
    // stay as they were.
    for (Choice &choice : now.choices)
        choice.value += onSheet;
    now.expectedFinal = now.choices.empty() ? onSheet : now.choices.front().value;
    // After the last roll only scorings remain, so no keep is looked for and currentHolds stays
    // -1.
    if (game.RollNumber() < MaxRolls) {
        const Choice held = heldKeep(game);
        const auto it = std::find_if(now.choices.begin(), now.choices.end(),
                                     [&held](const Choice &c) { return sameChoice(c, held); });
        if (it != now.choices.end())
            now.currentHolds = static_cast<int>(it - now.choices.begin());
    }
    return now;
}

TurnChances Coach::outlook(const Sheet &game, const Choice &choice) const
{
    if (game.IsOver() || game.RollNumber() == 0)
        return {};
    return adviceFor(game).outlook(choice, FacesOf(game), static_cast<int>(game.RollNumber()));
}

TurnChances Coach::bestOutlook(const Sheet &game) const
{
    if (game.IsOver())
        return {};
    if (game.RollNumber() == 0) {
        TurnChances start;
        start.lane[0] = m_table.bonusChanceBetweenTurns(SheetOf(game));
        return start;
    }
    return adviceFor(game).bestOutlook(FacesOf(game), static_cast<int>(game.RollNumber()));
}

void Coach::newGame(const Sheet &game)
{
    m_verdict.reset();
    m_expected = {moment(game).expectedFinal};
    m_turns.clear();
    m_turnKeeps.clear();
}

void Coach::rolled(const Sheet &before)
{
    // The review stays on show until the next game's first roll.
    m_review.reset();
    m_verdict.reset();
    // The first roll of a turn follows no decision; a roll made at roll number 1 or 2 settles a
    // keep, which is judged against the state before it.
    if (before.RollNumber() > 0) {
        const Decision keep = decisionOf(static_cast<int>(before.RollNumber()), moment(before).choices,
                                         heldKeep(before));
        m_turnKeeps.push_back(keep);
    }
}

void Coach::scored(const Sheet &before, int row, const Sheet &after)
{
    // This moment owns its choices, so they outlast the call for `after` below, which may solve
    // the cached advice for another sheet.
    const Moment then = moment(before);
    // The kind is not set here: the match by row depends on a new Choice starting as a Score.
    Choice taken;
    taken.row = row;
    const double cost = costOf(then.choices, taken);
    if (!then.choices.empty())
        m_verdict = Verdict{row, then.choices.front(), cost};
    m_expected.push_back(moment(after).expectedFinal);
    TurnReview turn{row, after.Value(row), std::move(m_turnKeeps)};
    // The scoring goes in after the turn's keeps; undone() counts on it being last.
    turn.decisions.push_back(decisionOf(static_cast<int>(before.RollNumber()), then.choices, taken));
    m_turns.push_back(std::move(turn));
    m_turnKeeps.clear();
    // The review is built from m_expected and m_turns, so both must already include this scoring.
    if (after.IsOver())
        gameFinished(after);
}

void Coach::undone()
{
    m_verdict.reset();
    // The first entry is the expectation at the game's start and is never taken back.
    if (m_expected.size() > 1)
        m_expected.pop_back();
    // The turn goes on: its keeps stand, its scoring is taken back.
    if (!m_turns.empty()) {
        m_turnKeeps = std::move(m_turns.back().decisions);
        // Two keeps and a scoring become the two keeps again, ready for the turn to be scored
        // anew.
        m_turnKeeps.pop_back();
        m_turns.pop_back();
    }
    m_review.reset();
}

void Coach::gameFinished(const Sheet &finished)
{
    Review review;
    review.finalTotal = finished.GameTotal();
    review.expectedAfterTurn = m_expected;
    review.choicesCost = std::accumulate(m_turns.begin(), m_turns.end(), 0.0,
                                         [](double sum, const TurnReview &turn) { return sum + turn.cost(); });
    const double atStart = m_expected.empty() ? 0.0 : m_expected.front();
    // What the choices cost is added back so that it is not blamed on the dice: a start of 250, a
    // final 230 and choices costing 15 give 230 - 250 + 15 = -5, so the dice took 5 points.
    review.luck = finished.GameTotal() - atStart + review.choicesCost;
    review.turns = m_turns;
    for (std::size_t turn = 0; turn < review.turns.size(); ++turn) {
        const double cost = review.turns[turn].cost();
        // The test for -1 comes first, as it is no index. Turn costs of 0, 3 and 3 give place 1: a
        // free turn is passed over and a tie keeps the earlier turn.
        if (cost > 0 && (review.costliestTurn < 0 || cost > review.turns[std::size_t(review.costliestTurn)].cost()))
            review.costliestTurn = static_cast<int>(turn);
    }
    m_review = std::move(review);
}
