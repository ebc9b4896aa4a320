// Tests of the game engine: the turn state, the offers a roll makes, the bonus row, rolling
// and holding, scoring and undo, each played through with fixed dice.
#include "fixeddice.h"
#include "game.h"

#include <QTest>

#include <array>
#include <stdexcept>

namespace {

// Everything the sheet and the dice show, to check that an action changed nothing.
struct Shown
{
    std::array<int32_t, Row::BonusQuorbel + 1> values{};
    std::array<RowLook, Row::Categories + 1> looks{};
    BonusLook bonusLook = BonusLook::Idle;
    std::array<int, DiceCount + 1> dice{};
    std::array<bool, DiceCount + 1> held{};
    bool diceEnabled = false;
    bool canRoll = false;
    bool undoEnabled = false;
    int progress = 0;
    uint32_t rollNumber = 0;
    int32_t leftSum = 0;
    int32_t leftBonus = 0;
    int32_t rightSum = 0;
    int32_t gameTotal = 0;
    int32_t quorbels = 0;
    int32_t oneRollQuorbels = 0;
    bool bonusThisTurn = false;

    friend bool operator==(const Shown &, const Shown &) = default;
};

Shown shown(const Game &game)
{
    Shown s;
    for (int row = 1; row <= Row::BonusQuorbel; ++row)
        s.values[row] = game.Value(row);
    for (int row = 1; row <= Row::Categories; ++row)
        s.looks[row] = game.Look(row);
    s.bonusLook = game.BonusRowLook();
    for (int die = 1; die <= DiceCount; ++die) {
        s.dice[die] = game.Die(die);
        s.held[die] = game.IsHeld(die);
    }
    s.diceEnabled = game.DiceEnabled();
    s.canRoll = game.CanRoll();
    s.undoEnabled = game.UndoEnabled();
    s.progress = game.Progress();
    s.rollNumber = game.RollNumber();
    s.leftSum = game.LeftSum();
    s.leftBonus = game.LeftBonus();
    s.rightSum = game.RightSum();
    s.gameTotal = game.GameTotal();
    s.quorbels = game.GameQuorbels();
    s.oneRollQuorbels = game.GameOneRollQuorbels();
    s.bonusThisTurn = game.BonusThisTurn();
    return s;
}

QList<int> faces(const Game &game)
{
    QList<int> result;
    for (int die = 1; die <= DiceCount; ++die)
        result.append(game.Die(die));
    return result;
}

// The thirteen values rows 1 to 13 show.
QList<int> rowValues(const Game &game)
{
    QList<int> result;
    for (int row = 1; row <= Row::Categories; ++row)
        result.append(game.Value(row));
    return result;
}

// A roll with no five of a kind, used to fill rows before the roll a test is about. It scores
// Ace 1, Two 2, Three 3, Four 4, Five 0, Six 6, Small Straight 30, Chance 16, the rest 0.
const QList<int> Filler{1, 2, 3, 4, 6};

// Rows 1 to 6 are numbered by their faces.
namespace FaceRow {
constexpr int Two = 2;
constexpr int Three = 3;
constexpr int Four = 4;
constexpr int Five = 5;
} // namespace FaceRow

// How the Quorbel row stands before the roll a table row is about.
enum QuorbelBefore { QuorbelOpen, QuorbelFifty, QuorbelZero };

} // namespace

char *toString(RowLook look)
{
    static const char *const names[] = {"Idle", "Offer", "Used"};
    return qstrdup(names[static_cast<int>(look)]);
}

char *toString(BonusLook look)
{
    static const char *const names[] = {"Idle", "Active", "CrossedOut"};
    return qstrdup(names[static_cast<int>(look)]);
}

class TestEngine : public QObject
{
    Q_OBJECT

private slots:
    // The sheet and the turn state.
    void freshGame();
    void leftTotalAndBonus_data();
    void leftTotalAndBonus();
    void rollNumberEnablesRollAndDice_data();
    void rollNumberEnablesRollAndDice();
    void firstRollNumberReleasesHolds();
    void fullSheetKeepsRollDisabled();
    void newGameClearsTheSheet();
    void bonusRowCrossedOutForTheRestOfTheGame();
    void bonusRowActiveAtEveryLaterTurn();

    // The offers of a roll.
    void offers_data();
    void offers();

    // The bonus for a further five of a kind.
    void bonusOncePerTurnWhileKept();
    void bonusTakenBackAtSecondRoll();
    void bonusTakenBackAtThirdRoll();
    void bonusWonAgainWithinTheTurn();
    void bonusStaysWhenTheNextTurnStarts();

    // Rolling and holding.
    void firstRollOfTurnRerollsAllDice();
    void heldDiceKeepTheirFaces();
    void allHeldAtSecondRoll();
    void thirdRollEndsRolling();
    void holdingOnlyAtFirstAndSecondRoll();
    void sightingsWithoutHolds();

    // Scoring and undo.
    void scoringEndsTheTurn();
    void scoringBeforeFirstRollChangesNothing();
    void scoringUsedRowChangesNothing();
    void scoringOutsideTheRowsChangesNothing();
    void undoRestoresTheTurn();
    void undoAtFirstRollReleasesHolds();
    void undoAtThirdRoll();
    void undoOnlyOnce();
    void undoRightAfterRollDoesNothing();
    void undoLeftBonus();
    void undoQuorbelScoredZero();
    void undoQuorbelScoredFifty();
    void undoAfterBonus();
    void undoThatFailsStillEnds();
};

// ---- The sheet and the turn state ----

void TestEngine::freshGame()
{
    Table t;
    const Game &g = t.game;
    for (int row = 1; row <= Row::Categories; ++row) {
        QCOMPARE(g.Value(row), 0);
        QCOMPARE(g.Look(row), RowLook::Idle);
    }
    QCOMPARE(g.BonusQuorbel(), 0);
    QCOMPARE(g.BonusRowLook(), BonusLook::Idle);
    QCOMPARE(g.LeftSum(), 0);
    QCOMPARE(g.LeftBonus(), 0);
    QCOMPARE(g.LeftTotal(), 0);
    QCOMPARE(g.RightSum(), 0);
    QCOMPARE(g.GameTotal(), 0);
    QCOMPARE(g.RollNumber(), 0u);
    QCOMPARE(g.Progress(), 0);
    QVERIFY(g.CanRoll());
    QVERIFY(!g.DiceEnabled());
    QVERIFY(!g.UndoEnabled());
    QVERIFY(!g.IsOver());
    QCOMPARE(faces(g), (QList<int>{1, 1, 1, 1, 1}));
    for (int die = 1; die <= DiceCount; ++die)
        QVERIFY(!g.IsHeld(die));
    QCOMPARE(g.GameQuorbels(), 0);
    QCOMPARE(g.GameOneRollQuorbels(), 0);
    QVERIFY(!g.BonusThisTurn());
}

void TestEngine::leftTotalAndBonus_data()
{
    QTest::addColumn<int>("sum");
    QTest::addColumn<int>("bonus");
    QTest::addColumn<int>("total");

    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("62 misses the bonus") << 62 << 0 << 62;
    QTest::newRow("63 earns it") << 63 << 35 << 98;
    QTest::newRow("above 63") << 105 << 35 << 140;
}

void TestEngine::leftTotalAndBonus()
{
    QFETCH(int, sum);
    QFETCH(int, bonus);
    QFETCH(int, total);

    Game game;
    game.SetLeftTotal(sum);
    QCOMPARE(game.LeftSum(), sum);
    QCOMPARE(game.LeftBonus(), bonus);
    QCOMPARE(game.LeftTotal(), total);
    // Going back below 63 takes the bonus away again.
    game.SetLeftTotal(sum - 1);
    QCOMPARE(game.LeftBonus(), sum - 1 >= 63 ? 35 : 0);
}

void TestEngine::rollNumberEnablesRollAndDice_data()
{
    QTest::addColumn<uint>("rollNumber");
    QTest::addColumn<bool>("canRoll");
    QTest::addColumn<bool>("diceEnabled");

    QTest::newRow("before the first roll") << 0u << true << false;
    QTest::newRow("first roll") << 1u << true << true;
    QTest::newRow("second roll") << 2u << true << true;
    QTest::newRow("third roll") << 3u << false << false;
}

void TestEngine::rollNumberEnablesRollAndDice()
{
    QFETCH(uint, rollNumber);
    QFETCH(bool, canRoll);
    QFETCH(bool, diceEnabled);

    Game game;
    game.SetRollNumber(rollNumber);
    QCOMPARE(game.RollNumber(), rollNumber);
    QCOMPARE(game.CanRoll(), canRoll);
    QCOMPARE(game.DiceEnabled(), diceEnabled);
}

void TestEngine::firstRollNumberReleasesHolds()
{
    Table t;
    QVERIFY(t.roll({1, 2, 3, 4, 5}));
    t.game.SetHeld(1, true);
    t.game.SetHeld(3, true);

    t.game.SetRollNumber(2);
    QVERIFY(t.game.IsHeld(1));
    QVERIFY(t.game.IsHeld(3));
    QVERIFY(!t.game.IsHeld(2));

    t.game.SetRollNumber(1);
    for (int die = 1; die <= DiceCount; ++die)
        QVERIFY(!t.game.IsHeld(die));
}

void TestEngine::fullSheetKeepsRollDisabled()
{
    Table t;
    for (int row = 1; row <= Row::Categories; ++row) {
        QVERIFY(!t.game.IsOver());
        QVERIFY(t.score(row, Filler));
        QCOMPARE(t.game.Progress(), row);
    }
    QVERIFY(t.game.IsOver());
    QVERIFY(!t.game.CanRoll());
    QVERIFY(!t.game.DiceEnabled());

    t.game.SetRollNumber(0);
    QVERIFY(!t.game.CanRoll());
    QVERIFY(!t.game.DiceEnabled());

    // Clicking Roll draws nothing and changes nothing.
    const Shown before = shown(t.game);
    t.game.RollDice(t.dice, [](int) { QFAIL("no pause on a full sheet"); });
    QCOMPARE(t.dice.facesDrawn(), 13 * DiceCount);
    QVERIFY(shown(t.game) == before);
}

void TestEngine::newGameClearsTheSheet()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, {5, 5, 5, 5, 5}));
    QVERIFY(t.score(Row::Six, {6, 6, 6, 6, 6}));
    QVERIFY(t.roll({1, 1, 1, 1, 1}));
    QVERIFY(t.game.BonusQuorbel() > 0);
    t.game.SetHeld(2, true);

    t.game.StartNewGame();
    QVERIFY(shown(t.game) == shown(Game()));
}

void TestEngine::bonusRowCrossedOutForTheRestOfTheGame()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, Filler));
    QCOMPARE(t.game.Value(Row::Quorbel), 0);
    QCOMPARE(t.game.BonusRowLook(), BonusLook::CrossedOut);

    for (int row = 1; row <= Row::Chance; ++row) {
        if (row == Row::Quorbel)
            continue;
        QCOMPARE(t.game.BonusRowLook(), BonusLook::CrossedOut);
        const int quorbels = t.game.GameQuorbels();
        QVERIFY(t.roll({3, 3, 3, 3, 3}));
        QCOMPARE(t.game.BonusRowLook(), BonusLook::CrossedOut);
        QCOMPARE(t.game.BonusQuorbel(), 0);
        QCOMPARE(t.game.GameQuorbels(), quorbels);
        QVERIFY(t.game.ScoreRow(row));
    }
    QVERIFY(t.game.IsOver());
    QCOMPARE(t.game.BonusRowLook(), BonusLook::CrossedOut);
    QCOMPARE(t.cues, 0);

    t.game.StartNewGame();
    QCOMPARE(t.game.BonusRowLook(), BonusLook::Idle);
}

void TestEngine::bonusRowActiveAtEveryLaterTurn()
{
    Table t;
    QVERIFY(t.roll({4, 4, 4, 4, 4}));
    QCOMPARE(t.game.BonusRowLook(), BonusLook::Idle);
    QVERIFY(t.game.ScoreRow(Row::Quorbel));
    QCOMPARE(t.game.Value(Row::Quorbel), 50);

    for (int row = 1; row <= Row::Chance; ++row) {
        if (row == Row::Quorbel)
            continue;
        QCOMPARE(t.game.BonusRowLook(), BonusLook::Active);
        QVERIFY(t.roll(Filler));
        QCOMPARE(t.game.BonusRowLook(), BonusLook::Active);
        QVERIFY(t.roll({1, 2, 3, 4, 6}));
        QCOMPARE(t.game.BonusRowLook(), BonusLook::Active);
        QVERIFY(t.game.ScoreRow(row));
    }
    QCOMPARE(t.game.BonusRowLook(), BonusLook::Active);
    QCOMPARE(t.game.BonusQuorbel(), 0);
}

// ---- The offers of a roll ----

void TestEngine::offers_data()
{
    QTest::addColumn<int>("quorbel");
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<QList<int>>("roll");
    // What rows 1 to 13 show after the roll: the offer of an open row, the score of a used one.
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("bonus");
    QTest::addColumn<int>("sightings");

    using L = QList<int>;
    //                                                 Ac Tw Th Fo Fi Si 3K 4K FH SS LS Qu Ch
    QTest::newRow("small straight with a pair")
        << int(QuorbelOpen) << L{} << L{2, 3, 4, 5, 5}
        << L{0, 2, 3, 4, 10, 0, 0, 0, 0, 30, 0, 0, 19} << 0 << 0;
    QTest::newRow("1-3-4-5-6: small straight, 1 and 6 spoil the large")
        << int(QuorbelOpen) << L{} << L{1, 3, 4, 5, 6}
        << L{1, 0, 3, 4, 5, 6, 0, 0, 0, 30, 0, 0, 19} << 0 << 0;
    QTest::newRow("1-2-3-4-4: low small straight")
        << int(QuorbelOpen) << L{} << L{1, 2, 3, 4, 4}
        << L{1, 2, 3, 8, 0, 0, 0, 0, 0, 30, 0, 0, 14} << 0 << 0;
    QTest::newRow("1-2-3-4-6: low small straight, no large")
        << int(QuorbelOpen) << L{} << L{1, 2, 3, 4, 6}
        << L{1, 2, 3, 4, 0, 6, 0, 0, 0, 30, 0, 0, 16} << 0 << 0;
    QTest::newRow("3-4-5-6-6: high small straight")
        << int(QuorbelOpen) << L{} << L{3, 4, 5, 6, 6}
        << L{0, 0, 3, 4, 5, 12, 0, 0, 0, 30, 0, 0, 24} << 0 << 0;
    QTest::newRow("small straight in any order")
        << int(QuorbelOpen) << L{} << L{4, 3, 1, 2, 2}
        << L{1, 4, 3, 4, 0, 0, 0, 0, 0, 30, 0, 0, 12} << 0 << 0;
    QTest::newRow("1-2-3-5-6: all different, no straight")
        << int(QuorbelOpen) << L{} << L{1, 2, 3, 5, 6}
        << L{1, 2, 3, 0, 5, 6, 0, 0, 0, 0, 0, 0, 17} << 0 << 0;
    QTest::newRow("1-2-4-5-6: all different, no straight")
        << int(QuorbelOpen) << L{} << L{1, 2, 4, 5, 6}
        << L{1, 2, 0, 4, 5, 6, 0, 0, 0, 0, 0, 0, 18} << 0 << 0;
    QTest::newRow("1-2-3-4-5: large straight")
        << int(QuorbelOpen) << L{} << L{1, 2, 3, 4, 5}
        << L{1, 2, 3, 4, 5, 0, 0, 0, 0, 30, 40, 0, 15} << 0 << 0;
    QTest::newRow("2-3-4-5-6: large straight")
        << int(QuorbelOpen) << L{} << L{2, 3, 4, 5, 6}
        << L{0, 2, 3, 4, 5, 6, 0, 0, 0, 30, 40, 0, 20} << 0 << 0;
    QTest::newRow("large straight in any order")
        << int(QuorbelOpen) << L{} << L{5, 3, 1, 4, 2}
        << L{1, 2, 3, 4, 5, 0, 0, 0, 0, 30, 40, 0, 15} << 0 << 0;
    QTest::newRow("6-6-6-2-2: full house")
        << int(QuorbelOpen) << L{} << L{6, 6, 6, 2, 2}
        << L{0, 4, 0, 0, 0, 18, 22, 0, 25, 0, 0, 0, 22} << 0 << 0;
    QTest::newRow("1-1-1-2-2: low full house")
        << int(QuorbelOpen) << L{} << L{1, 2, 1, 2, 1}
        << L{3, 4, 0, 0, 0, 0, 7, 0, 25, 0, 0, 0, 7} << 0 << 0;
    QTest::newRow("2-2-2-2-5: four of a kind is no full house")
        << int(QuorbelOpen) << L{} << L{2, 2, 5, 2, 2}
        << L{0, 8, 0, 0, 5, 0, 13, 13, 0, 0, 0, 0, 13} << 0 << 0;
    QTest::newRow("1-1-3-5-6: chance only")
        << int(QuorbelOpen) << L{} << L{1, 1, 3, 5, 6}
        << L{2, 0, 3, 0, 5, 6, 0, 0, 0, 0, 0, 0, 16} << 0 << 0;
    QTest::newRow("4-4-4-4-4: Quorbel, no full house")
        << int(QuorbelOpen) << L{} << L{4, 4, 4, 4, 4}
        << L{0, 0, 0, 20, 0, 0, 20, 20, 0, 0, 0, 50, 20} << 0 << 1;
    QTest::newRow("used rows keep their scores")
        << int(QuorbelOpen) << L{1, 6, 7, 10, 13} << L{6, 6, 6, 6, 6}
        << L{1, 0, 0, 0, 0, 6, 0, 30, 0, 30, 0, 50, 16} << 0 << 1;
    QTest::newRow("bonus roll 2-2-2-2-2, rows 1, 6, 9 and 11 open")
        << int(QuorbelFifty) << L{2, 3, 4, 5, 7, 8, 10, 13} << L{2, 2, 2, 2, 2}
        << L{5, 2, 3, 4, 0, 30, 0, 0, 25, 30, 40, 50, 16} << 100 << 1;
    QTest::newRow("bonus roll 2-2-2-2-2, every row open")
        << int(QuorbelFifty) << L{} << L{2, 2, 2, 2, 2}
        << L{5, 10, 15, 20, 25, 30, 10, 10, 25, 30, 40, 50, 10} << 100 << 1;
    QTest::newRow("bonus roll 6-6-6-6-6, every row open")
        << int(QuorbelFifty) << L{} << L{6, 6, 6, 6, 6}
        << L{5, 10, 15, 20, 25, 30, 30, 30, 25, 30, 40, 50, 30} << 100 << 1;
    QTest::newRow("Quorbel 50, no five of a kind")
        << int(QuorbelFifty) << L{} << L{1, 2, 3, 4, 5}
        << L{1, 2, 3, 4, 5, 0, 0, 0, 0, 30, 40, 50, 15} << 0 << 0;
    QTest::newRow("Quorbel 0: five of a kind earns only the normal offers")
        << int(QuorbelZero) << L{} << L{5, 5, 5, 5, 5}
        << L{0, 0, 0, 0, 25, 0, 25, 25, 0, 0, 0, 0, 25} << 0 << 0;
}

void TestEngine::offers()
{
    QFETCH(int, quorbel);
    QFETCH(QList<int>, used);
    QFETCH(QList<int>, roll);
    QFETCH(QList<int>, values);
    QFETCH(int, bonus);
    QFETCH(int, sightings);

    Table t;
    if (quorbel == QuorbelFifty)
        QVERIFY(t.score(Row::Quorbel, {3, 3, 3, 3, 3}));
    else if (quorbel == QuorbelZero)
        QVERIFY(t.score(Row::Quorbel, Filler));
    for (int row : used)
        QVERIFY(t.score(row, Filler));
    const int quorbels = t.game.GameQuorbels();
    const int oneRollQuorbels = t.game.GameOneRollQuorbels();
    const int cues = t.cues;

    QVERIFY(t.roll(roll));
    QCOMPARE(faces(t.game), roll);
    QCOMPARE(rowValues(t.game), values);
    for (int row = 1; row <= Row::Categories; ++row) {
        const bool isUsed = used.contains(row) || (row == Row::Quorbel && quorbel != QuorbelOpen);
        QCOMPARE(t.game.Look(row), isUsed ? RowLook::Used : RowLook::Offer);
    }
    QCOMPARE(t.game.BonusQuorbel(), bonus);
    QCOMPARE(t.game.GameQuorbels() - quorbels, sightings);
    // Nothing is held at the first roll of a turn.
    QCOMPARE(t.game.GameOneRollQuorbels() - oneRollQuorbels, sightings);
    QCOMPARE(t.cues - cues, sightings);
    QCOMPARE(t.game.GameTotal(),
             t.game.BonusQuorbel() + t.game.LeftSum() + t.game.LeftBonus() + t.game.RightSum());
}

// ---- The bonus for a further five of a kind ----

void TestEngine::bonusOncePerTurnWhileKept()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, {6, 6, 6, 6, 6}));
    // Row 12 was open at that roll, so it earned no bonus.
    QCOMPARE(t.game.BonusQuorbel(), 0);
    QCOMPARE(t.game.GameQuorbels(), 1);

    QVERIFY(t.roll({2, 2, 2, 2, 2}));
    QCOMPARE(t.game.BonusQuorbel(), 100);
    QVERIFY(t.game.BonusThisTurn());
    QCOMPARE(t.game.GameTotal(), 150);
    QCOMPARE(t.game.GameQuorbels(), 2);
    QCOMPARE(t.game.GameOneRollQuorbels(), 2);

    // Kept five of a kind: counted again, but no second bonus.
    t.holdAll();
    QVERIFY(t.roll({}));
    QCOMPARE(t.game.RollNumber(), 2u);
    QCOMPARE(t.game.BonusQuorbel(), 100);
    QCOMPARE(t.game.GameQuorbels(), 3);
    QCOMPARE(t.game.GameOneRollQuorbels(), 2);
    QVERIFY(t.roll({}));
    QCOMPARE(t.game.RollNumber(), 3u);
    QCOMPARE(t.game.BonusQuorbel(), 100);
    QCOMPARE(t.game.GameQuorbels(), 4);
    QCOMPARE(t.cues, 4);

    // Scoring keeps the bonus, and the next turn may earn another.
    QVERIFY(t.game.ScoreRow(FaceRow::Two));
    QCOMPARE(t.game.Value(FaceRow::Two), 10);
    QCOMPARE(t.game.BonusQuorbel(), 100);
    QCOMPARE(t.game.GameTotal(), 160);
    QVERIFY(t.roll({4, 4, 4, 4, 4}));
    QCOMPARE(t.game.BonusQuorbel(), 200);
    QCOMPARE(t.game.GameTotal(), 260);
    QCOMPARE(t.game.GameQuorbels(), 5);
}

void TestEngine::bonusTakenBackAtSecondRoll()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, {6, 6, 6, 6, 6}));
    QVERIFY(t.roll({2, 2, 2, 2, 2}));
    QCOMPARE(t.game.BonusQuorbel(), 100);

    for (int die = 1; die <= 4; ++die)
        t.game.SetHeld(die, true);
    QVERIFY(t.roll({5}));
    QCOMPARE(faces(t.game), (QList<int>{2, 2, 2, 2, 5}));
    QCOMPARE(t.game.BonusQuorbel(), 0);
    QVERIFY(!t.game.BonusThisTurn());
    QCOMPARE(t.game.GameTotal(), 50);
    // The offers follow the normal rules again.
    QCOMPARE(rowValues(t.game), (QList<int>{0, 8, 0, 0, 5, 0, 13, 13, 0, 0, 0, 50, 13}));
    QCOMPARE(t.game.GameQuorbels(), 2);
}

void TestEngine::bonusTakenBackAtThirdRoll()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, {6, 6, 6, 6, 6}));
    QVERIFY(t.roll(Filler));
    QCOMPARE(t.game.BonusQuorbel(), 0);
    QVERIFY(t.roll({3, 3, 3, 3, 3}));
    QCOMPARE(t.game.BonusQuorbel(), 100);
    // All five were rolled again: a one-roll sighting.
    QCOMPARE(t.game.GameOneRollQuorbels(), 2);

    t.game.SetHeld(1, true);
    QVERIFY(t.roll({3, 3, 3, 1}));
    QCOMPARE(t.game.RollNumber(), 3u);
    QCOMPARE(t.game.BonusQuorbel(), 0);
    QCOMPARE(t.game.GameTotal(), 50);
    QCOMPARE(rowValues(t.game), (QList<int>{1, 0, 12, 0, 0, 0, 13, 13, 0, 0, 0, 50, 13}));
}

void TestEngine::bonusWonAgainWithinTheTurn()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, {6, 6, 6, 6, 6}));
    QVERIFY(t.roll({2, 2, 2, 2, 2}));
    for (int die = 1; die <= 4; ++die)
        t.game.SetHeld(die, true);
    QVERIFY(t.roll({5}));
    QCOMPARE(t.game.BonusQuorbel(), 0);
    // Five of a kind again at the third roll: the bonus comes back, once.
    QVERIFY(t.roll({2}));
    QCOMPARE(t.game.BonusQuorbel(), 100);
    QVERIFY(t.game.BonusThisTurn());
    QCOMPARE(t.game.GameQuorbels(), 3);
}

void TestEngine::bonusStaysWhenTheNextTurnStarts()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, {6, 6, 6, 6, 6}));
    QVERIFY(t.roll({1, 1, 1, 1, 1}));
    QVERIFY(t.game.ScoreRow(Row::Chance));
    QCOMPARE(t.game.BonusQuorbel(), 100);
    // A new turn: its first roll breaks nothing.
    QVERIFY(t.roll(Filler));
    QCOMPARE(t.game.BonusQuorbel(), 100);
    QVERIFY(!t.game.BonusThisTurn());
    QVERIFY(t.roll({1, 2, 3, 4, 5}));
    QCOMPARE(t.game.BonusQuorbel(), 100);
}

// ---- Rolling and holding ----

void TestEngine::firstRollOfTurnRerollsAllDice()
{
    Table t;
    QVERIFY(t.roll(Filler));
    t.holdAll();
    QVERIFY(t.roll({}));
    QVERIFY(t.game.ScoreRow(Row::Chance));
    // The holds are still set while the next turn waits for its first roll.
    for (int die = 1; die <= DiceCount; ++die)
        QVERIFY(t.game.IsHeld(die));

    QVERIFY(t.roll({5, 5, 4, 4, 3}));
    QCOMPARE(faces(t.game), (QList<int>{5, 5, 4, 4, 3}));
    for (int die = 1; die <= DiceCount; ++die)
        QVERIFY(!t.game.IsHeld(die));
}

void TestEngine::heldDiceKeepTheirFaces()
{
    Table t;
    QVERIFY(t.roll({1, 2, 3, 4, 5}));
    t.game.SetHeld(2, true);
    t.game.ToggleHold(4);
    QVERIFY(t.roll({6, 5, 6}));
    QCOMPARE(faces(t.game), (QList<int>{6, 2, 5, 4, 6}));
    QVERIFY(t.game.IsHeld(2));
    QVERIFY(t.game.IsHeld(4));
    QCOMPARE(t.dice.facesDrawn(), 8);
}

void TestEngine::allHeldAtSecondRoll()
{
    Table t;
    QVERIFY(t.roll({4, 4, 4, 4, 4}));
    QCOMPARE(t.game.GameQuorbels(), 1);
    QCOMPARE(t.game.GameOneRollQuorbels(), 1);
    const QList<int> offered = rowValues(t.game);

    t.holdAll();
    QVERIFY(t.roll({}));
    QCOMPARE(t.game.RollNumber(), 2u);
    QCOMPARE(faces(t.game), (QList<int>{4, 4, 4, 4, 4}));
    QCOMPARE(rowValues(t.game), offered);
    QCOMPARE(t.game.GameQuorbels(), 2);
    QCOMPARE(t.game.GameOneRollQuorbels(), 1);
    QCOMPARE(t.cues, 2);
    QCOMPARE(t.dice.facesDrawn(), 5);
}

void TestEngine::thirdRollEndsRolling()
{
    Table t;
    QVERIFY(t.roll(Filler));
    QVERIFY(t.roll(Filler));
    QVERIFY(t.game.CanRoll());
    QVERIFY(t.roll({6, 6, 6, 6, 6}));
    QCOMPARE(t.game.RollNumber(), 3u);
    QVERIFY(!t.game.CanRoll());
    QVERIFY(!t.game.DiceEnabled());

    const Shown before = shown(t.game);
    t.game.RollDice(t.dice, [](int) {});
    QVERIFY(shown(t.game) == before);
    QCOMPARE(t.dice.facesDrawn(), 15);

    // A row is still there to score.
    QVERIFY(t.game.ScoreRow(Row::Quorbel));
    QVERIFY(t.game.CanRoll());
}

void TestEngine::holdingOnlyAtFirstAndSecondRoll()
{
    Table t;
    t.game.SetHeld(1, true);
    t.game.ToggleHold(2);
    QVERIFY(!t.game.IsHeld(1));
    QVERIFY(!t.game.IsHeld(2));

    QVERIFY(t.roll(Filler));
    t.game.ToggleHold(2);
    QVERIFY(t.game.IsHeld(2));
    t.game.ToggleHold(2);
    QVERIFY(!t.game.IsHeld(2));
    t.game.SetHeld(3, true);

    QVERIFY(t.roll({1, 2, 3, 4}));
    QVERIFY(t.roll({1, 2, 3, 4}));
    t.game.SetHeld(3, false);
    t.game.SetHeld(4, true);
    QVERIFY(t.game.IsHeld(3));
    QVERIFY(!t.game.IsHeld(4));
}

void TestEngine::sightingsWithoutHolds()
{
    {
        // All five rolled again at the second roll.
        Table t;
        QVERIFY(t.roll(Filler));
        QVERIFY(t.roll({5, 5, 5, 5, 5}));
        QCOMPARE(t.game.GameQuorbels(), 1);
        QCOMPARE(t.game.GameOneRollQuorbels(), 1);
        QCOMPARE(t.cues, 1);
    }
    {
        // Made with four dice held.
        Table t;
        QVERIFY(t.roll({5, 5, 5, 5, 1}));
        for (int die = 1; die <= 4; ++die)
            t.game.SetHeld(die, true);
        QVERIFY(t.roll({5}));
        QCOMPARE(t.game.GameQuorbels(), 1);
        QCOMPARE(t.game.GameOneRollQuorbels(), 0);
        QCOMPARE(t.cues, 1);
    }
}

// ---- Scoring and undo ----

void TestEngine::scoringEndsTheTurn()
{
    Table t;
    QVERIFY(t.roll({6, 6, 6, 2, 2}));
    QVERIFY(t.game.ScoreRow(Row::ThreeOfAKind));
    QCOMPARE(t.game.Look(Row::ThreeOfAKind), RowLook::Used);
    QCOMPARE(t.game.Value(Row::ThreeOfAKind), 22);
    QCOMPARE(t.game.RightSum(), 22);
    QCOMPARE(t.game.GameTotal(), 22);
    QCOMPARE(t.game.Progress(), 1);
    QCOMPARE(t.game.RollNumber(), 0u);
    QVERIFY(t.game.UndoEnabled());
    QVERIFY(t.game.CanRoll());
    QVERIFY(!t.game.DiceEnabled());
    for (int row = 1; row <= Row::Categories; ++row) {
        if (row == Row::ThreeOfAKind)
            continue;
        QCOMPARE(t.game.Look(row), RowLook::Idle);
        QCOMPARE(t.game.Value(row), 0);
    }

    QVERIFY(t.score(Row::Six, {6, 6, 1, 2, 3}));
    QCOMPARE(t.game.LeftSum(), 12);
    QCOMPARE(t.game.LeftTotal(), 12);
    QCOMPARE(t.game.RightSum(), 22);
    QCOMPARE(t.game.GameTotal(), 34);
}

void TestEngine::scoringBeforeFirstRollChangesNothing()
{
    Table t;
    Shown before = shown(t.game);
    for (int row = 1; row <= Row::Categories; ++row)
        QVERIFY(!t.game.ScoreRow(row));
    QVERIFY(shown(t.game) == before);

    // With an undo pending, it stays pending and still takes back the right row.
    QVERIFY(t.score(FaceRow::Four, {4, 4, 1, 2, 3}));
    before = shown(t.game);
    for (int row = 1; row <= Row::Categories; ++row)
        QVERIFY(!t.game.ScoreRow(row));
    QVERIFY(shown(t.game) == before);
    QVERIFY(t.game.Undo());
    QCOMPARE(t.game.Look(FaceRow::Four), RowLook::Offer);
    QCOMPARE(t.game.Value(FaceRow::Four), 8);
    QCOMPARE(t.game.LeftSum(), 0);
}

void TestEngine::scoringUsedRowChangesNothing()
{
    Table t;
    QVERIFY(t.score(FaceRow::Five, {5, 5, 5, 1, 2}));
    QVERIFY(t.roll({5, 5, 1, 2, 3}));
    Shown before = shown(t.game);
    QVERIFY(!t.game.ScoreRow(FaceRow::Five));
    QVERIFY(shown(t.game) == before);
    QVERIFY(!t.game.UndoEnabled());

    // After an undo, the rows used before it stay closed and the undo stays spent.
    QVERIFY(t.game.ScoreRow(Row::Chance));
    QVERIFY(t.game.Undo());
    before = shown(t.game);
    QVERIFY(!t.game.ScoreRow(FaceRow::Five));
    QVERIFY(shown(t.game) == before);
    QCOMPARE(t.game.Value(FaceRow::Five), 15);
}

void TestEngine::scoringOutsideTheRowsChangesNothing()
{
    Table t;
    QVERIFY(t.roll({5, 5, 5, 5, 5}));
    const Shown before = shown(t.game);
    for (int row : {-1, 0, Row::BonusQuorbel, 99})
        QVERIFY(!t.game.ScoreRow(row));
    QVERIFY(shown(t.game) == before);
}

void TestEngine::undoRestoresTheTurn()
{
    Table t;
    QVERIFY(t.roll(Filler));
    t.game.SetHeld(5, true);
    QVERIFY(t.roll({2, 2, 2, 2}));
    const Shown rolled = shown(t.game);
    QCOMPARE(rowValues(t.game), (QList<int>{0, 8, 0, 0, 0, 6, 14, 14, 0, 0, 0, 0, 14}));

    QVERIFY(t.game.ScoreRow(Row::FourOfAKind));
    QCOMPARE(t.game.RightSum(), 14);
    QVERIFY(t.game.Undo());
    QVERIFY(shown(t.game) == rolled);
    QCOMPARE(t.cues, 0);

    // The turn goes on from its second roll, die 5 still held.
    QVERIFY(t.roll({6, 6, 6, 6}));
    QCOMPARE(t.game.RollNumber(), 3u);
    QCOMPARE(faces(t.game), (QList<int>{6, 6, 6, 6, 6}));
    QCOMPARE(t.game.GameOneRollQuorbels(), 0);
}

void TestEngine::undoAtFirstRollReleasesHolds()
{
    Table t;
    QVERIFY(t.roll(Filler));
    t.game.SetHeld(2, true);
    t.game.SetHeld(4, true);
    QVERIFY(t.game.ScoreRow(Row::SmallStraight));
    QVERIFY(t.game.Undo());
    QCOMPARE(t.game.RollNumber(), 1u);
    QVERIFY(t.game.DiceEnabled());
    for (int die = 1; die <= DiceCount; ++die)
        QVERIFY(!t.game.IsHeld(die));
    QCOMPARE(t.game.Value(Row::SmallStraight), 30);
}

void TestEngine::undoAtThirdRoll()
{
    Table t;
    QVERIFY(t.roll(Filler));
    QVERIFY(t.roll(Filler));
    QVERIFY(t.roll(Filler));
    QVERIFY(t.game.ScoreRow(Row::Ace));
    QVERIFY(t.game.CanRoll());
    QVERIFY(t.game.Undo());
    QCOMPARE(t.game.RollNumber(), 3u);
    QVERIFY(!t.game.CanRoll());
    QVERIFY(!t.game.DiceEnabled());
    QCOMPARE(t.game.Look(Row::Ace), RowLook::Offer);
}

void TestEngine::undoOnlyOnce()
{
    Table t;
    QVERIFY(t.score(FaceRow::Two, {2, 2, 1, 3, 4}));
    QVERIFY(t.score(FaceRow::Three, {3, 3, 1, 2, 4}));
    QVERIFY(t.game.Undo());
    QVERIFY(!t.game.UndoEnabled());
    const Shown before = shown(t.game);
    QVERIFY(!t.game.Undo());
    QVERIFY(shown(t.game) == before);
    // Only the last scoring was taken back.
    QCOMPARE(t.game.Look(FaceRow::Two), RowLook::Used);
    QCOMPARE(t.game.Look(FaceRow::Three), RowLook::Offer);
    QCOMPARE(t.game.LeftSum(), 4);
    QCOMPARE(t.game.Progress(), 1);
}

void TestEngine::undoRightAfterRollDoesNothing()
{
    Table t;
    QVERIFY(!t.game.Undo());
    QVERIFY(t.score(FaceRow::Two, {2, 2, 1, 3, 4}));
    QVERIFY(t.game.UndoEnabled());
    QVERIFY(t.roll({4, 4, 4, 4, 4}));
    QVERIFY(!t.game.UndoEnabled());
    const Shown before = shown(t.game);
    QVERIFY(!t.game.Undo());
    QVERIFY(shown(t.game) == before);
    QCOMPARE(t.cues, 1);
}

void TestEngine::undoLeftBonus()
{
    Table t;
    QVERIFY(t.score(Row::Six, {6, 6, 6, 6, 6}));
    QVERIFY(t.score(FaceRow::Five, {5, 5, 5, 5, 5}));
    QVERIFY(t.score(Row::Ace, {1, 1, 1, 1, 1}));
    QCOMPARE(t.game.LeftSum(), 60);
    QCOMPARE(t.game.LeftBonus(), 0);
    QCOMPARE(t.game.LeftTotal(), 60);

    QVERIFY(t.score(FaceRow::Three, {3, 1, 2, 4, 6}));
    QCOMPARE(t.game.LeftSum(), 63);
    QCOMPARE(t.game.LeftBonus(), 35);
    QCOMPARE(t.game.LeftTotal(), 98);
    QCOMPARE(t.game.GameTotal(), 98);

    QVERIFY(t.game.Undo());
    QCOMPARE(t.game.LeftSum(), 60);
    QCOMPARE(t.game.LeftBonus(), 0);
    QCOMPARE(t.game.LeftTotal(), 60);
    QCOMPARE(t.game.GameTotal(), 60);
    QCOMPARE(t.game.Value(FaceRow::Three), 3);
}

void TestEngine::undoQuorbelScoredZero()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, Filler));
    QCOMPARE(t.game.BonusRowLook(), BonusLook::CrossedOut);

    QVERIFY(t.game.Undo());
    QCOMPARE(t.game.Look(Row::Quorbel), RowLook::Offer);
    QCOMPARE(t.game.Value(Row::Quorbel), 0);
    QCOMPARE(t.game.BonusRowLook(), BonusLook::Idle);
    QCOMPARE(t.game.BonusQuorbel(), 0);
    QCOMPARE(t.game.Progress(), 0);

    // Both rows are in play again: a five of a kind now fills row 12 and arms the bonus row.
    QVERIFY(t.roll({2, 2, 2, 2, 2}));
    QCOMPARE(t.game.Value(Row::Quorbel), 50);
    QVERIFY(t.game.ScoreRow(Row::Quorbel));
    QCOMPARE(t.game.BonusRowLook(), BonusLook::Active);
}

void TestEngine::undoQuorbelScoredFifty()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, {5, 5, 5, 5, 5}));
    QCOMPARE(t.game.BonusRowLook(), BonusLook::Active);
    QCOMPARE(t.cues, 1);

    QVERIFY(t.game.Undo());
    QCOMPARE(t.game.BonusRowLook(), BonusLook::Idle);
    QCOMPARE(t.game.BonusQuorbel(), 0);
    QCOMPARE(t.game.Value(Row::Quorbel), 50);
    QCOMPARE(t.game.GameTotal(), 0);
    // The evaluation after the undo sees the five of a kind again.
    QCOMPARE(t.game.GameQuorbels(), 2);
    QCOMPARE(t.game.GameOneRollQuorbels(), 2);
    QCOMPARE(t.cues, 2);
}

void TestEngine::undoAfterBonus()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, {6, 6, 6, 6, 6}));
    QVERIFY(t.roll({3, 3, 3, 3, 3}));
    QCOMPARE(t.game.BonusQuorbel(), 100);
    QCOMPARE(t.game.GameQuorbels(), 2);

    QVERIFY(t.game.ScoreRow(FaceRow::Three));
    QCOMPARE(t.game.Value(FaceRow::Three), 15);
    QCOMPARE(t.game.BonusQuorbel(), 100);
    QCOMPARE(t.game.GameTotal(), 165);

    QVERIFY(t.game.Undo());
    QCOMPARE(t.game.BonusQuorbel(), 100);
    QCOMPARE(t.game.GameTotal(), 150);
    QCOMPARE(t.game.Look(FaceRow::Three), RowLook::Offer);
    QCOMPARE(rowValues(t.game), (QList<int>{5, 10, 15, 20, 25, 30, 15, 15, 25, 30, 40, 50, 15}));
    // No second bonus, but a further sighting with its cue.
    QCOMPARE(t.game.GameQuorbels(), 3);
    QCOMPARE(t.game.GameOneRollQuorbels(), 3);
    QCOMPARE(t.cues, 3);

    // The bonus still belongs to this turn: breaking the five of a kind takes it back.
    for (int die = 1; die <= 4; ++die)
        t.game.SetHeld(die, true);
    QVERIFY(t.roll({4}));
    QCOMPARE(t.game.BonusQuorbel(), 0);
    QCOMPARE(t.game.GameTotal(), 50);
}

void TestEngine::undoThatFailsStillEnds()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, {6, 6, 6, 6, 6}));
    QVERIFY(t.roll({3, 3, 3, 3, 3}));
    QVERIFY(t.game.ScoreRow(FaceRow::Three));

    // The five-of-a-kind cue fails in the evaluation that follows the undo.
    t.game.onQuorbelSighted = [] { throw std::runtime_error("no sound"); };
    bool failed = false;
    try {
        t.game.Undo();
    } catch (const std::runtime_error &) {
        failed = true;
    }
    QVERIFY(failed);
    t.game.onQuorbelSighted = [&t] { ++t.cues; };
    QCOMPARE(t.game.RollNumber(), 1u);
    QCOMPARE(t.game.BonusQuorbel(), 100);

    // The undo is over: the next roll that breaks the five of a kind takes the bonus back.
    for (int die = 1; die <= 4; ++die)
        t.game.SetHeld(die, true);
    QVERIFY(t.roll({4}));
    QCOMPARE(t.game.BonusQuorbel(), 0);
}

QTEST_APPLESS_MAIN(TestEngine)
#include "tst_engine.moc"
