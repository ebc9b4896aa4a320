// The session and its coach: what the advice says as a scripted game is played, without windows.
#include "advicetable.h"
#include "coach.h"
#include "fixeddice.h"
#include "gamehistory.h"
#include "gamesession.h"
#include "sessionhistory.h"
#include "storefixture.h"

#include <QtTest>

#include <cmath>
#include <vector>

namespace {

// Answers the end of a game as a test wants, noting what was asked.
class NotedPrompts : public NamePrompt
{
public:
    std::optional<QString> askName(const QString &) override
    {
        asked << QStringLiteral("name");
        return QStringLiteral("Ada");
    }
    QStringList asked;
};

} // namespace

class TestCoach : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void headlineAtTheStart();
    void bestScoringKeepsTheHeadline_data();
    void bestScoringKeepsTheHeadline();
    void otherScoringCostsWhatTheVerdictSays();
    void undoTakesTheVerdictBack();
    void holdsAreFoundAmongTheChoices();
    void reviewOfAFinishedGame();
    void turnsOfTheReview();

private:
    void roll(std::initializer_list<int> faces);
    double headline() const { return m_session->coach()->moment(m_session->sheet()).expectedFinal; }

    StoreFixture m_store;
    std::unique_ptr<GameSession> m_session;
    FixedDice *m_dice = nullptr;
    NotedPrompts m_prompts;
    std::vector<GameResult> m_results;
};

void TestCoach::init()
{
    m_store.setUp();
    m_session = std::make_unique<GameSession>(QString());
    auto dice = std::make_unique<FixedDice>();
    m_dice = dice.get();
    m_session->setRandomSource(std::move(dice));
    m_session->setNamePrompt(&m_prompts);
    m_prompts.asked.clear();
    m_results.clear();
    connect(m_session.get(), &GameSession::gameFinished, this,
            [this](const GameResult &result) { m_results.push_back(result); });
    m_session->setAdviceFile(QStringLiteral(QUORBEL_ADVICE_FILE));
    QVERIFY2(m_session->coach(), qPrintable(m_session->adviceUnavailable()));
}

void TestCoach::cleanup()
{
    m_session.reset();
    m_store.tearDown();
}

void TestCoach::roll(std::initializer_list<int> faces)
{
    m_dice->script(faces);
    QVERIFY(m_session->rollDice());
    QVERIFY(m_dice->allDrawn());
}

void TestCoach::headlineAtTheStart()
{
    QVERIFY(std::abs(headline() - 255.3647) < 1e-4);
    QVERIFY(m_session->coach()->moment(m_session->sheet()).choices.empty());
}

// Whatever the dice, taking the best row moves the expected final total by nothing: the
// points enter the sheet and the rest of the game is worth what the choice promised. A 100
// in play from a five of a kind must be counted once, before and after.
void TestCoach::bestScoringKeepsTheHeadline_data()
{
    QTest::addColumn<bool>("quorbelFirst");
    QTest::addColumn<QList<int>>("faces");

    QTest::newRow("full house") << false << QList<int>{2, 2, 5, 5, 5};
    QTest::newRow("nothing much") << false << QList<int>{1, 2, 4, 6, 6};
    QTest::newRow("five of a kind, row 12 open") << false << QList<int>{3, 3, 3, 3, 3};
    QTest::newRow("five of a kind, bonus row active") << true << QList<int>{6, 6, 6, 6, 6};
}

void TestCoach::bestScoringKeepsTheHeadline()
{
    QFETCH(bool, quorbelFirst);
    QFETCH(QList<int>, faces);
    if (quorbelFirst) {
        roll({4, 4, 4, 4, 4});
        QVERIFY(m_session->scoreRow(Row::Quorbel));
    }
    m_dice->script(faces);
    QVERIFY(m_session->rollDice());
    const Moment now = m_session->coach()->moment(m_session->sheet());
    QVERIFY(!now.choices.empty());
    QCOMPARE(now.expectedFinal, now.choices.front().value);
    for (std::size_t i = 1; i < now.choices.size(); ++i)
        QVERIFY(now.choices[i - 1].value >= now.choices[i].value);
    if (quorbelFirst)
        QCOMPARE(m_session->sheet().BonusQuorbel(), 100);

    // Score the best row, wherever it stands in the list.
    const auto best = std::find_if(now.choices.begin(), now.choices.end(),
                                   [](const Choice &c) { return c.kind == Choice::Kind::Score; });
    QVERIFY(m_session->scoreRow(best->row));
    QVERIFY(std::abs(headline() - best->value) < 1e-9);
}

void TestCoach::otherScoringCostsWhatTheVerdictSays()
{
    roll({2, 2, 5, 5, 5});
    const Moment now = m_session->coach()->moment(m_session->sheet());
    const auto chance = std::find_if(now.choices.begin(), now.choices.end(), [](const Choice &c) {
        return c.kind == Choice::Kind::Score && c.row == Row::Chance;
    });
    QVERIFY(chance != now.choices.end());
    QVERIFY(m_session->scoreRow(Row::Chance));

    const std::optional<Verdict> &verdict = m_session->coach()->lastVerdict();
    QVERIFY(verdict);
    QCOMPARE(verdict->chosenRow, Row::Chance);
    QCOMPARE(verdict->best.value, now.choices.front().value);
    QVERIFY(verdict->cost > 0);
    QVERIFY(std::abs(verdict->cost - (now.expectedFinal - chance->value)) < 1e-9);
    QVERIFY(std::abs(headline() - (now.expectedFinal - verdict->cost)) < 1e-9);
}

void TestCoach::undoTakesTheVerdictBack()
{
    roll({1, 3, 3, 4, 6});
    const double before = headline();
    QVERIFY(m_session->scoreRow(Row::Ace));
    QVERIFY(m_session->coach()->lastVerdict());
    QVERIFY(m_session->undoScoring());
    QVERIFY(!m_session->coach()->lastVerdict());
    QCOMPARE(headline(), before);
}

void TestCoach::holdsAreFoundAmongTheChoices()
{
    roll({6, 1, 6, 3, 6});
    m_session->holdDie(1, true);
    m_session->holdDie(3, true);
    const Moment now = m_session->coach()->moment(m_session->sheet());
    QVERIFY(now.currentHolds >= 0);
    const Choice &held = now.choices[now.currentHolds];
    QCOMPARE(held.kind, Choice::Kind::Keep);
    QCOMPARE(held.keepCount, 2);
    QCOMPARE(held.keep[0], 6);
    QCOMPARE(held.keep[1], 6);
}

// Thirteen turns of one roll each; the review adds up: the dice's luck is what is left of the
// final total once the start's expectation and the choices' cost are accounted for.
void TestCoach::reviewOfAFinishedGame()
{
    const int rows[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    for (int row : rows) {
        roll({row % 6 + 1, 2, 3, 4, 5});
        QVERIFY(m_session->scoreRow(row));
    }
    // The last row ended the game and the next one is on the sheet.
    QCOMPARE(m_session->sheet().Progress(), 0);
    const double start = 255.3647;
    QCOMPARE(m_prompts.asked, QStringList());
    QCOMPARE(m_results.size(), 1);
    QCOMPARE(m_results.front().position, 0);

    const std::optional<Review> &review = m_session->coach()->review();
    QVERIFY(review);
    QCOMPARE(review->finalTotal, m_results.front().sheet.GameTotal());
    QCOMPARE(review->expectedAfterTurn.size(), std::size_t(14));
    QCOMPARE(review->expectedAfterTurn.back(), double(review->finalTotal));
    QVERIFY(review->choicesCost > 0);
    QVERIFY(std::abs(review->luck - (review->finalTotal - review->expectedAfterTurn.front() + review->choicesCost)) < 1e-9);
    QVERIFY(std::abs(review->expectedAfterTurn.front() - start) < 1e-4);

    // The history keeps the review's figures with the game, to the thousandth of a point.
    const HistoryRead history = HistoryOf(*m_session);
    QCOMPARE(history.games.size(), std::size_t(1));
    QVERIFY(history.games[0].figures);
    QVERIFY(std::abs(history.games[0].figures->valueAtStart - start) < 1e-3);
    QVERIFY(std::abs(history.games[0].figures->choicesCost - review->choicesCost) < 1e-3);
    QVERIFY(std::abs(history.games[0].figures->luck - review->luck) < 1e-3);

    // It stays on show through the new game until that game's first roll.
    QVERIFY(m_session->coach()->review());
    roll({1, 1, 2, 3, 4});
    QVERIFY(!m_session->coach()->review());
}

// Each turn of the review holds its keeps and its scoring, an undone scoring gives way to the
// one that replaced it, and the review is there as soon as the last row is scored.
void TestCoach::turnsOfTheReview()
{
    roll({1, 2, 3, 4, 6});
    const Moment first = m_session->coach()->moment(m_session->sheet());
    m_session->holdDie(5, true);
    roll({1, 2, 3, 4});
    QVERIFY(m_session->scoreRow(Row::Ace));
    QVERIFY(m_session->undoScoring());
    QVERIFY(m_session->scoreRow(Row::Chance));
    for (int row = Row::Ace; row < Row::Chance; ++row) {
        QVERIFY(!m_session->coach()->review());
        roll({row % 6 + 1, 2, 3, 4, 5});
        QVERIFY(m_session->scoreRow(row));
    }
    const std::optional<Review> &review = m_session->coach()->review();
    QVERIFY(review);
    QCOMPARE(review->turns.size(), std::size_t(13));
    QCOMPARE(review->finalTotal, m_results.back().sheet.GameTotal());

    const TurnReview &opening = review->turns.front();
    QCOMPARE(opening.row, Row::Chance);
    QCOMPARE(opening.points, 16);
    QCOMPARE(opening.decisions.size(), std::size_t(2));
    const Decision &keep = opening.decisions.front();
    QCOMPARE(keep.rollNumber, 1);
    QCOMPARE(keep.taken.kind, Choice::Kind::Keep);
    QCOMPARE(keep.taken.keepCount, 1);
    QCOMPARE(keep.taken.keep[0], 6);
    QCOMPARE(keep.best.value, first.choices.front().value);
    QVERIFY(keep.cost > 0);
    QCOMPARE(opening.decisions.back().rollNumber, 2);
    QCOMPARE(opening.decisions.back().taken.row, Row::Chance);

    double sum = 0;
    int costliest = -1;
    for (std::size_t turn = 0; turn < review->turns.size(); ++turn) {
        const TurnReview &played = review->turns[turn];
        sum += played.cost();
        if (costliest < 0 || played.cost() > review->turns[std::size_t(costliest)].cost())
            costliest = int(turn);
        const Decision *worst = played.costliest();
        for (const Decision &decision : played.decisions)
            QVERIFY(worst ? decision.cost <= worst->cost : decision.cost <= 0);
    }
    QVERIFY(std::abs(sum - review->choicesCost) < 1e-9);
    QCOMPARE(review->costliestTurn, costliest);
}

QTEST_GUILESS_MAIN(TestCoach)
#include "tst_coach.moc"
