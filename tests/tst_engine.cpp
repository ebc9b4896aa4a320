// Tests of the game engine: the turn state, the offers a roll makes, the bonus row, rolling
// and holding, scoring and undo, each played through with fixed dice.
#include "fixeddice.h"
#include "moves.h"

#include <QTest>

#include <optional>
#include <stdexcept>

namespace {

// Lists the faces in die order, 1 to 5, so a comparison checks which die shows which face and not
// only which faces are there.
QList<int> faces(const Sheet &game)
{
    QList<int> result;
    for (int die = 1; die <= DiceCount; ++die)
        result.append(game.Die(die));
    return result;
}

// The thirteen values rows 1 to 13 show.
QList<int> rowValues(const Sheet &game)
{
    // The score of row r ends up at index r - 1. The bonus row is left out; tests read it through
    // BonusQuorbel().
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
// Ace and Six have no constant here because the tests take those two from Row.
constexpr int Two = 2;
constexpr int Three = 3;
constexpr int Four = 4;
constexpr int Five = 5;
} // namespace FaceRow

// How the Quorbel row stands before the roll a table row is about.
enum QuorbelBefore { QuorbelOpen, QuorbelFifty, QuorbelZero };

} // namespace

// QCOMPARE picks this overload up to print a readable name when a comparison fails. The array is
// indexed by the enumerator's value, so its order must match the enum, and a new enumerator needs
// a name here or the index runs past the end. Qt Test frees the returned string with delete[],
// which is why it is a qstrdup copy and not a pointer into the array.
char *toString(RowLook look)
{
    static const char *const names[] = {"Idle", "Offer", "Used"};
    return qstrdup(names[static_cast<int>(look)]);
}

// Works like the overload for RowLook: names in enumerator order, and a fresh copy that Qt Test
// frees.
char *toString(BonusLook look)
{
    static const char *const names[] = {"Idle", "Active", "CrossedOut"};
    return qstrdup(names[static_cast<int>(look)]);
}

// Qt Test runs each private slot as a test, in the order of declaration. The class has no fields,
// and a test that plays builds its own Table, so no game state passes from one test to the next
// and tests can be added, moved or run alone.
class TestEngine : public QObject
{
    Q_OBJECT

private slots:
    // The sheet and the turn state.
    void freshGame();
    // A slot whose name ends in _data is not a test itself. Qt Test calls it first and then runs
    // the slot of the same name once for each row it adds, so the two names must stay in step.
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
    void bonusInPlayUntilTheTurnIsScored();
    void bonusRowAFinishedGameCanHold_data();
    void bonusRowAFinishedGameCanHold();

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
    void movesReachOnlyWhatTheRulesAllow();
};

// ---- The sheet and the turn state ----

void TestEngine::freshGame()
{
    Table t;
    const Sheet &g = t.sheet();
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
    QVERIFY(!t.canUndo());
    QVERIFY(!g.IsOver());
    // The dice show five 1s before the first roll. That looks like five of a kind but must not
    // count as one, as the zero counters below confirm.
    QCOMPARE(faces(g), (QList<int>{1, 1, 1, 1, 1}));
    for (int die = 1; die <= DiceCount; ++die)
        QVERIFY(!g.IsHeld(die));
    QCOMPARE(g.GameQuorbels(), 0);
    QCOMPARE(g.GameOneRollQuorbels(), 0);
    QCOMPARE(g.BonusInPlay(), 0);
}

// The sums go straight to the bonus function and no game is played. The highest, 105, is five dice
// of the right face in each left row: 5 * (1 + 2 + 3 + 4 + 5 + 6).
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

    QCOMPARE(Sheet::LeftBonusFor(sum), bonus);
    QCOMPARE(sum + Sheet::LeftBonusFor(sum), total);
    // One point less: below 63 there is no bonus.
    QCOMPARE(Sheet::LeftBonusFor(sum - 1), sum - 1 >= 63 ? 35 : 0);
}

void TestEngine::rollNumberEnablesRollAndDice_data()
{
    // The column is uint because RollNumber() is compared with it, and QCOMPARE wants the same
    // type on both sides. QFETCH must name the same type as the column.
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

    Table t;
    // No die is held in between, so each roll takes all five faces of Filler. For roll number 0
    // the loop does not run and the table stays as it was set up.
    for (uint roll = 1; roll <= rollNumber; ++roll)
        QVERIFY(t.roll(Filler));
    QCOMPARE(t.sheet().RollNumber(), rollNumber);
    QCOMPARE(t.sheet().CanRoll(), canRoll);
    QCOMPARE(t.sheet().DiceEnabled(), diceEnabled);
}

// Contrasts two undos: one back to roll 2, where the holds survive, and one back to roll 1, where
// they are released.
void TestEngine::firstRollNumberReleasesHolds()
{
    Table t;
    QVERIFY(t.roll({1, 2, 3, 4, 5}));
    t.hold(1, true);
    t.hold(3, true);

    // The list passed to roll() has one face for each die that is not held, in die order. With
    // dice 1 and 3 held, three faces go to dice 2, 4 and 5.
    QVERIFY(t.roll({6, 6, 6}));
    QCOMPARE(t.sheet().RollNumber(), 2u);
    QVERIFY(t.sheet().IsHeld(1));
    QVERIFY(t.sheet().IsHeld(3));
    QVERIFY(!t.sheet().IsHeld(2));

    // Roll 1 comes back with the undo of a scoring made there.
    QVERIFY(t.score(Row::Chance));
    QVERIFY(t.undo());
    QCOMPARE(t.sheet().RollNumber(), 2u);
    QVERIFY(t.sheet().IsHeld(1));
    QVERIFY(t.score(Row::Chance));
    // Five faces are needed although dice 1 and 3 were still held when the last turn ended: the
    // first roll of a turn rolls all the dice.
    QVERIFY(t.roll({1, 2, 3, 4, 5}));
    t.hold(2, true);
    QVERIFY(t.score(Row::SmallStraight));
    QVERIFY(t.undo());
    QCOMPARE(t.sheet().RollNumber(), 1u);
    for (int die = 1; die <= DiceCount; ++die)
        QVERIFY(!t.sheet().IsHeld(die));
}

void TestEngine::fullSheetKeepsRollDisabled()
{
    Table t;
    // Scoring with a list of faces makes the roll first and then scores the row, so each pass is a
    // whole turn of one roll.
    for (int row = 1; row <= Row::Categories; ++row) {
        QVERIFY(!t.sheet().IsOver());
        QVERIFY(t.score(row, Filler));
        QCOMPARE(t.sheet().Progress(), row);
    }
    QVERIFY(t.sheet().IsOver());
    QVERIFY(!t.sheet().CanRoll());
    QVERIFY(!t.sheet().DiceEnabled());

    // Clicking Roll draws nothing and changes nothing.
    const Sheet before = t.sheet();
    // The callback must not run here. QFAIL records the failure and then returns from the lambda
    // only, so the checks after this call still run in that case.
    QVERIFY(!t.rollDrawing([](int) { QFAIL("no pause on a full sheet"); }));
    // Thirteen turns of one roll with five dice drew 65 faces; the refused roll must not add to
    // them.
    QCOMPARE(t.dice.facesDrawn(), 13 * DiceCount);
    QVERIFY(t.sheet() == before);
}

void TestEngine::newGameClearsTheSheet()
{
    Table t;
    // Row 12 has to be filled with 50 first. Only then do the five 1s of the third turn earn a
    // bonus, so that the new game has scores, a bonus and a hold to clear.
    QVERIFY(t.score(Row::Quorbel, {5, 5, 5, 5, 5}));
    QVERIFY(t.score(Row::Six, {6, 6, 6, 6, 6}));
    QVERIFY(t.roll({1, 1, 1, 1, 1}));
    QVERIFY(t.sheet().BonusQuorbel() > 0);
    t.hold(2, true);

    t.newGame();
    QVERIFY(t.sheet() == Sheet());
}

// A 0 in row 12 closes the bonus row. From then on a five of a kind earns no bonus, raises no
// sighting counter and gives no cue, in each of the twelve turns left.
void TestEngine::bonusRowCrossedOutForTheRestOfTheGame()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, Filler));
    QCOMPARE(t.sheet().Value(Row::Quorbel), 0);
    QCOMPARE(t.sheet().BonusRowLook(), BonusLook::CrossedOut);

    for (int row = 1; row <= Row::Chance; ++row) {
        if (row == Row::Quorbel)
            continue;
        QCOMPARE(t.sheet().BonusRowLook(), BonusLook::CrossedOut);
        // Read before the roll, so that the check after it shows that this very five of a kind was
        // not counted.
        const int quorbels = t.sheet().GameQuorbels();
        QVERIFY(t.roll({3, 3, 3, 3, 3}));
        QCOMPARE(t.sheet().BonusRowLook(), BonusLook::CrossedOut);
        QCOMPARE(t.sheet().BonusQuorbel(), 0);
        QCOMPARE(t.sheet().GameQuorbels(), quorbels);
        QVERIFY(t.score(row));
    }
    QVERIFY(t.sheet().IsOver());
    QCOMPARE(t.sheet().BonusRowLook(), BonusLook::CrossedOut);
    QCOMPARE(t.cues, 0);

    t.newGame();
    QCOMPARE(t.sheet().BonusRowLook(), BonusLook::Idle);
}

// The bonus row becomes active when 50 is scored in row 12, not when the five of a kind is rolled,
// and stays active through rolls, scorings and the end of the game.
void TestEngine::bonusRowActiveAtEveryLaterTurn()
{
    Table t;
    QVERIFY(t.roll({4, 4, 4, 4, 4}));
    QCOMPARE(t.sheet().BonusRowLook(), BonusLook::Idle);
    QVERIFY(t.score(Row::Quorbel));
    QCOMPARE(t.sheet().Value(Row::Quorbel), 50);

    for (int row = 1; row <= Row::Chance; ++row) {
        if (row == Row::Quorbel)
            continue;
        QCOMPARE(t.sheet().BonusRowLook(), BonusLook::Active);
        QVERIFY(t.roll(Filler));
        QCOMPARE(t.sheet().BonusRowLook(), BonusLook::Active);
        QVERIFY(t.roll({1, 2, 3, 4, 6}));
        QCOMPARE(t.sheet().BonusRowLook(), BonusLook::Active);
        QVERIFY(t.score(row));
    }
    // The sheet is full here, and the row still reads Active with nothing in it: being armed does
    // not depend on having earned a bonus.
    QCOMPARE(t.sheet().BonusRowLook(), BonusLook::Active);
    QCOMPARE(t.sheet().BonusQuorbel(), 0);
}

// ---- The offers of a roll ----

void TestEngine::offers_data()
{
    // Holds a QuorbelBefore value as an int, hence the int() casts in the rows below and the int
    // in the QFETCH.
    QTest::addColumn<int>("quorbel");
    // Rows filled before the roll, each with Filler. Row 12 is never listed here, since the
    // quorbel column decides about it.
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
    // The run 3-4-5-6 is enough for the 30 points; without a 2 there are no five in a row, so row
    // 11 stays at 0.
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
    // A large straight contains a small one, so both rows offer their points, 30 and 40.
    QTest::newRow("1-2-3-4-5: large straight")
        << int(QuorbelOpen) << L{} << L{1, 2, 3, 4, 5}
        << L{1, 2, 3, 4, 5, 0, 0, 0, 0, 30, 40, 0, 15} << 0 << 0;
    QTest::newRow("2-3-4-5-6: large straight")
        << int(QuorbelOpen) << L{} << L{2, 3, 4, 5, 6}
        << L{0, 2, 3, 4, 5, 6, 0, 0, 0, 30, 40, 0, 20} << 0 << 0;
    QTest::newRow("large straight in any order")
        << int(QuorbelOpen) << L{} << L{5, 3, 1, 4, 2}
        << L{1, 2, 3, 4, 5, 0, 0, 0, 0, 30, 40, 0, 15} << 0 << 0;
    // Three of a Kind pays the sum of all five dice, not only of the three: 6 + 6 + 6 + 2 + 2 =
    // 22, the same as Chance.
    QTest::newRow("6-6-6-2-2: full house")
        << int(QuorbelOpen) << L{} << L{6, 6, 6, 2, 2}
        << L{0, 4, 0, 0, 0, 18, 22, 0, 25, 0, 0, 0, 22} << 0 << 0;
    QTest::newRow("1-1-1-2-2: low full house")
        << int(QuorbelOpen) << L{} << L{1, 2, 1, 2, 1}
        << L{3, 4, 0, 0, 0, 0, 7, 0, 25, 0, 0, 0, 7} << 0 << 0;
    // Four alike also satisfy Three of a Kind, so both rows offer 2 + 2 + 2 + 2 + 5 = 13.
    QTest::newRow("2-2-2-2-5: four of a kind is no full house")
        << int(QuorbelOpen) << L{} << L{2, 2, 5, 2, 2}
        << L{0, 8, 0, 0, 5, 0, 13, 13, 0, 0, 0, 0, 13} << 0 << 0;
    QTest::newRow("1-1-3-5-6: chance only")
        << int(QuorbelOpen) << L{} << L{1, 1, 3, 5, 6}
        << L{2, 0, 3, 0, 5, 6, 0, 0, 0, 0, 0, 0, 16} << 0 << 0;
    // Row 12 is still open, so this is a sighting without a bonus, and the straights and the full
    // house stay at 0.
    QTest::newRow("4-4-4-4-4: Quorbel, no full house")
        << int(QuorbelOpen) << L{} << L{4, 4, 4, 4, 4}
        << L{0, 0, 0, 20, 0, 0, 20, 20, 0, 0, 0, 50, 20} << 0 << 1;
    // Row 6 keeps the 6 that Filler gave it although this roll is worth 30 there. Row 7 shows the
    // 0 it was scored with, while the open row 8 offers 30.
    QTest::newRow("used rows keep their scores")
        << int(QuorbelOpen) << L{1, 6, 7, 10, 13} << L{6, 6, 6, 6, 6}
        << L{1, 0, 0, 0, 0, 6, 0, 30, 0, 30, 0, 50, 16} << 0 << 1;
    // With 50 in row 12 a further five of a kind suits the open rows whatever its face: Ace offers
    // 5 * 1 and Six 5 * 6 although only 2s lie on the table, and the full house and the large
    // straight offer their full 25 and 40.
    QTest::newRow("bonus roll 2-2-2-2-2, rows 1, 6, 9 and 11 open")
        << int(QuorbelFifty) << L{2, 3, 4, 5, 7, 8, 10, 13} << L{2, 2, 2, 2, 2}
        << L{5, 2, 3, 4, 0, 30, 0, 0, 25, 30, 40, 50, 16} << 100 << 1;
    // The left rows offer five times their own number, whatever was rolled. Rows 7, 8 and 13 still
    // pay the real sum of the dice, 5 * 2 = 10.
    QTest::newRow("bonus roll 2-2-2-2-2, every row open")
        << int(QuorbelFifty) << L{} << L{2, 2, 2, 2, 2}
        << L{5, 10, 15, 20, 25, 30, 10, 10, 25, 30, 40, 50, 10} << 100 << 1;
    QTest::newRow("bonus roll 6-6-6-6-6, every row open")
        << int(QuorbelFifty) << L{} << L{6, 6, 6, 6, 6}
        << L{5, 10, 15, 20, 25, 30, 30, 30, 25, 30, 40, 50, 30} << 100 << 1;
    // The 50 in row 12 is not enough by itself: a roll that is not five of a kind gets the normal
    // offers and no bonus.
    QTest::newRow("Quorbel 50, no five of a kind")
        << int(QuorbelFifty) << L{} << L{1, 2, 3, 4, 5}
        << L{1, 2, 3, 4, 5, 0, 0, 0, 0, 30, 40, 50, 15} << 0 << 0;
    // Only the row of the rolled face and the rows that add up the dice offer points, 25 each, and
    // the roll is not counted as a sighting.
    QTest::newRow("Quorbel 0: five of a kind earns only the normal offers")
        << int(QuorbelZero) << L{} << L{5, 5, 5, 5, 5}
        << L{0, 0, 0, 0, 25, 0, 25, 25, 0, 0, 0, 0, 25} << 0 << 0;
}

// Plays the turns that lead up to the roll, makes the roll, then compares the whole sheet with the
// table row.
void TestEngine::offers()
{
    QFETCH(int, quorbel);
    QFETCH(QList<int>, used);
    QFETCH(QList<int>, roll);
    QFETCH(QList<int>, values);
    QFETCH(int, bonus);
    QFETCH(int, sightings);

    Table t;
    // Row 12 is filled before the used rows. Those are scored with Filler, which is no five of a
    // kind, so the setup itself earns no bonus.
    if (quorbel == QuorbelFifty)
        QVERIFY(t.score(Row::Quorbel, {3, 3, 3, 3, 3}));
    else if (quorbel == QuorbelZero)
        QVERIFY(t.score(Row::Quorbel, Filler));
    for (int row : used)
        QVERIFY(t.score(row, Filler));
    // The setup for QuorbelFifty already holds one five of a kind with its cue, so the checks
    // below compare differences and not totals.
    const int quorbels = t.sheet().GameQuorbels();
    const int oneRollQuorbels = t.sheet().GameOneRollQuorbels();
    const int cues = t.cues;

    QVERIFY(t.roll(roll));
    QCOMPARE(faces(t.sheet()), roll);
    QCOMPARE(rowValues(t.sheet()), values);
    for (int row = 1; row <= Row::Categories; ++row) {
        // Row 12 counts as used when the setup filled it, even though the used column does not
        // name it.
        const bool isUsed = used.contains(row) || (row == Row::Quorbel && quorbel != QuorbelOpen);
        QCOMPARE(t.sheet().Look(row), isUsed ? RowLook::Used : RowLook::Offer);
    }
    QCOMPARE(t.sheet().BonusQuorbel(), bonus);
    QCOMPARE(t.sheet().GameQuorbels() - quorbels, sightings);
    // Nothing is held at the first roll of a turn.
    QCOMPARE(t.sheet().GameOneRollQuorbels() - oneRollQuorbels, sightings);
    QCOMPARE(t.cues - cues, sightings);
    QCOMPARE(t.sheet().GameTotal(),
             t.sheet().BonusQuorbel() + t.sheet().LeftSum() + t.sheet().LeftBonus() + t.sheet().RightSum());
}

// ---- The bonus for a further five of a kind ----

void TestEngine::bonusOncePerTurnWhileKept()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, {6, 6, 6, 6, 6}));
    // Row 12 was open at that roll, so it earned no bonus.
    QCOMPARE(t.sheet().BonusQuorbel(), 0);
    QCOMPARE(t.sheet().GameQuorbels(), 1);

    QVERIFY(t.roll({2, 2, 2, 2, 2}));
    QCOMPARE(t.sheet().BonusQuorbel(), 100);
    QCOMPARE(t.sheet().BonusInPlay(), 100);
    // 50 from row 12 and 100 from the bonus row. The bonus counts at once, before the turn is
    // scored, while the offers of the open rows are not added.
    QCOMPARE(t.sheet().GameTotal(), 150);
    QCOMPARE(t.sheet().GameQuorbels(), 2);
    QCOMPARE(t.sheet().GameOneRollQuorbels(), 2);

    // Kept five of a kind: counted again, but no second bonus.
    t.holdAll();
    // All five dice are held, so the roll needs no faces, yet it still counts as a roll and is
    // evaluated again.
    QVERIFY(t.roll({}));
    QCOMPARE(t.sheet().RollNumber(), 2u);
    QCOMPARE(t.sheet().BonusQuorbel(), 100);
    QCOMPARE(t.sheet().GameQuorbels(), 3);
    // Unchanged, because a sighting made with held dice is not a one-roll one.
    QCOMPARE(t.sheet().GameOneRollQuorbels(), 2);
    QVERIFY(t.roll({}));
    QCOMPARE(t.sheet().RollNumber(), 3u);
    QCOMPARE(t.sheet().BonusQuorbel(), 100);
    QCOMPARE(t.sheet().GameQuorbels(), 4);
    QCOMPARE(t.cues, 4);

    // Scoring keeps the bonus, and the next turn may earn another.
    QVERIFY(t.score(FaceRow::Two));
    QCOMPARE(t.sheet().Value(FaceRow::Two), 10);
    QCOMPARE(t.sheet().BonusQuorbel(), 100);
    // 50 in row 12, 100 of bonus and 5 * 2 = 10 in row 2.
    QCOMPARE(t.sheet().GameTotal(), 160);
    QVERIFY(t.roll({4, 4, 4, 4, 4}));
    QCOMPARE(t.sheet().BonusQuorbel(), 200);
    QCOMPARE(t.sheet().GameTotal(), 260);
    QCOMPARE(t.sheet().GameQuorbels(), 5);
}

// A bonus lasts only while the five of a kind stands. Breaking it later in the same turn removes
// the 100 again, here with four dice held and a 5 rolled.
void TestEngine::bonusTakenBackAtSecondRoll()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, {6, 6, 6, 6, 6}));
    QVERIFY(t.roll({2, 2, 2, 2, 2}));
    QCOMPARE(t.sheet().BonusQuorbel(), 100);

    for (int die = 1; die <= 4; ++die)
        t.hold(die, true);
    QVERIFY(t.roll({5}));
    QCOMPARE(faces(t.sheet()), (QList<int>{2, 2, 2, 2, 5}));
    QCOMPARE(t.sheet().BonusQuorbel(), 0);
    QCOMPARE(t.sheet().BonusInPlay(), 0);
    QCOMPARE(t.sheet().GameTotal(), 50);
    // The offers follow the normal rules again.
    QCOMPARE(rowValues(t.sheet()), (QList<int>{0, 8, 0, 0, 5, 0, 13, 13, 0, 0, 0, 50, 13}));
    // The sightings, one in each turn, stay counted although the bonus is gone.
    QCOMPARE(t.sheet().GameQuorbels(), 2);
}

void TestEngine::bonusTakenBackAtThirdRoll()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, {6, 6, 6, 6, 6}));
    QVERIFY(t.roll(Filler));
    QCOMPARE(t.sheet().BonusQuorbel(), 0);
    QVERIFY(t.roll({3, 3, 3, 3, 3}));
    QCOMPARE(t.sheet().BonusQuorbel(), 100);
    // All five were rolled again: a one-roll sighting.
    QCOMPARE(t.sheet().GameOneRollQuorbels(), 2);

    t.hold(1, true);
    // Die 1 keeps its 3 and the other four become 3, 3, 3, 1. That leaves four 3s, worth 12 in row
    // 3, and a sum of 13 in rows 7, 8 and 13.
    QVERIFY(t.roll({3, 3, 3, 1}));
    QCOMPARE(t.sheet().RollNumber(), 3u);
    QCOMPARE(t.sheet().BonusQuorbel(), 0);
    QCOMPARE(t.sheet().GameTotal(), 50);
    QCOMPARE(rowValues(t.sheet()), (QList<int>{1, 0, 12, 0, 0, 0, 13, 13, 0, 0, 0, 50, 13}));
}

void TestEngine::bonusWonAgainWithinTheTurn()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, {6, 6, 6, 6, 6}));
    QVERIFY(t.roll({2, 2, 2, 2, 2}));
    for (int die = 1; die <= 4; ++die)
        t.hold(die, true);
    QVERIFY(t.roll({5}));
    QCOMPARE(t.sheet().BonusQuorbel(), 0);
    // Five of a kind again at the third roll: the bonus comes back, once.
    QVERIFY(t.roll({2}));
    // 100 and not 200: the bonus lost at the second roll is gone from the total before it is
    // earned again.
    QCOMPARE(t.sheet().BonusQuorbel(), 100);
    QCOMPARE(t.sheet().BonusInPlay(), 100);
    // One sighting in the first turn and two in this one; the broken roll between them adds none.
    QCOMPARE(t.sheet().GameQuorbels(), 3);
}

void TestEngine::bonusStaysWhenTheNextTurnStarts()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, {6, 6, 6, 6, 6}));
    QVERIFY(t.roll({1, 1, 1, 1, 1}));
    QVERIFY(t.score(Row::Chance));
    QCOMPARE(t.sheet().BonusQuorbel(), 100);
    // A new turn: its first roll breaks nothing.
    QVERIFY(t.roll(Filler));
    QCOMPARE(t.sheet().BonusQuorbel(), 100);
    // The 100 now belongs to a scored turn, so it is no longer in play and later rolls cannot take
    // it back.
    QCOMPARE(t.sheet().BonusInPlay(), 0);
    QVERIFY(t.roll({1, 2, 3, 4, 5}));
    QCOMPARE(t.sheet().BonusQuorbel(), 100);
}

// The 100 of this turn's five of a kind counts for the turn's choices until its row is
// scored; an undo of that scoring puts it back in play.
void TestEngine::bonusInPlayUntilTheTurnIsScored()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, {6, 6, 6, 6, 6}));
    QVERIFY(t.roll({2, 2, 2, 2, 2}));
    QCOMPARE(t.sheet().BonusInPlay(), 100);
    QVERIFY(t.score(FaceRow::Two));
    QCOMPARE(t.sheet().BonusInPlay(), 0);
    QCOMPARE(t.sheet().BonusQuorbel(), 100);
    QVERIFY(t.undo());
    QCOMPARE(t.sheet().BonusInPlay(), 100);
    t.hold(1, true);
    // Dice 2 to 5 become 3s beside the held 2. The undo has reopened the turn, so breaking the
    // five of a kind removes the 100 that the scoring had seemed to settle.
    QVERIFY(t.roll({3, 3, 3, 3}));
    QCOMPARE(t.sheet().BonusInPlay(), 0);
    QCOMPARE(t.sheet().BonusQuorbel(), 0);
}

// A game has thirteen turns. One of them must fill row 12 with 50 before any bonus can come, which
// leaves twelve turns with at most 100 each, so 1200 is the limit.
void TestEngine::bonusRowAFinishedGameCanHold_data()
{
    QTest::addColumn<int>("bonusRow");
    QTest::addColumn<int>("quorbel");
    QTest::addColumn<bool>("possible");

    QTest::newRow("nothing, Quorbel crossed out") << 0 << 0 << true;
    QTest::newRow("nothing, Quorbel 50") << 0 << 50 << true;
    QTest::newRow("one further five of a kind") << 100 << 50 << true;
    QTest::newRow("one in each of the twelve later turns") << 1200 << 50 << true;
    QTest::newRow("thirteen") << 1300 << 50 << false;
    QTest::newRow("with Quorbel crossed out") << 100 << 0 << false;
    QTest::newRow("not a whole hundred") << 150 << 50 << false;
    QTest::newRow("negative") << -100 << 50 << false;
}

void TestEngine::bonusRowAFinishedGameCanHold()
{
    QFETCH(int, bonusRow);
    QFETCH(int, quorbel);
    QFETCH(bool, possible);
    QCOMPARE(BonusRowCanHold(bonusRow, quorbel), possible);
}

// ---- Rolling and holding ----

void TestEngine::firstRollOfTurnRerollsAllDice()
{
    Table t;
    QVERIFY(t.roll(Filler));
    t.holdAll();
    // Takes the turn to roll 2 with all dice held. Scoring there, without a new roll, leaves the
    // holds set for the check below.
    QVERIFY(t.roll({}));
    QVERIFY(t.score(Row::Chance));
    // The holds are still set while the next turn waits for its first roll.
    for (int die = 1; die <= DiceCount; ++die)
        QVERIFY(t.sheet().IsHeld(die));

    QVERIFY(t.roll({5, 5, 4, 4, 3}));
    QCOMPARE(faces(t.sheet()), (QList<int>{5, 5, 4, 4, 3}));
    for (int die = 1; die <= DiceCount; ++die)
        QVERIFY(!t.sheet().IsHeld(die));
}

void TestEngine::heldDiceKeepTheirFaces()
{
    Table t;
    QVERIFY(t.roll({1, 2, 3, 4, 5}));
    t.hold(2, true);
    // Passes the opposite of the current state, the way a click that toggles a die would, while
    // die 2 above gets a fixed value.
    t.hold(4, !t.sheet().IsHeld(4));
    // The three faces go to the free dice 1, 3 and 5 in that order; dice 2 and 4 keep their 2 and
    // 4.
    QVERIFY(t.roll({6, 5, 6}));
    QCOMPARE(faces(t.sheet()), (QList<int>{6, 2, 5, 4, 6}));
    QVERIFY(t.sheet().IsHeld(2));
    QVERIFY(t.sheet().IsHeld(4));
    // Five faces at the first roll and three at the second: held dice draw nothing.
    QCOMPARE(t.dice.facesDrawn(), 8);
}

void TestEngine::allHeldAtSecondRoll()
{
    Table t;
    QVERIFY(t.roll({4, 4, 4, 4, 4}));
    QCOMPARE(t.sheet().GameQuorbels(), 1);
    QCOMPARE(t.sheet().GameOneRollQuorbels(), 1);
    // Kept to show that a roll with all dice held leaves the offers as they were, although it
    // counts as a second sighting and gives a second cue.
    const QList<int> offered = rowValues(t.sheet());

    t.holdAll();
    QVERIFY(t.roll({}));
    QCOMPARE(t.sheet().RollNumber(), 2u);
    QCOMPARE(faces(t.sheet()), (QList<int>{4, 4, 4, 4, 4}));
    QCOMPARE(rowValues(t.sheet()), offered);
    QCOMPARE(t.sheet().GameQuorbels(), 2);
    QCOMPARE(t.sheet().GameOneRollQuorbels(), 1);
    QCOMPARE(t.cues, 2);
    // Still the five faces of the first roll.
    QCOMPARE(t.dice.facesDrawn(), 5);
}

void TestEngine::thirdRollEndsRolling()
{
    Table t;
    QVERIFY(t.roll(Filler));
    QVERIFY(t.roll(Filler));
    QVERIFY(t.sheet().CanRoll());
    QVERIFY(t.roll({6, 6, 6, 6, 6}));
    QCOMPARE(t.sheet().RollNumber(), 3u);
    QVERIFY(!t.sheet().CanRoll());
    QVERIFY(!t.sheet().DiceEnabled());

    const Sheet before = t.sheet();
    // The refused fourth roll leaves the sheet and the count of drawn faces as they were, three
    // rolls of five dice.
    QVERIFY(!t.rollDrawing([](int) {}));
    QVERIFY(t.sheet() == before);
    QCOMPARE(t.dice.facesDrawn(), 15);

    // A row is still there to score.
    QVERIFY(t.score(Row::Quorbel));
    QVERIFY(t.sheet().CanRoll());
}

void TestEngine::holdingOnlyAtFirstAndSecondRoll()
{
    Table t;
    // Before the first roll of a turn both ways of holding are ignored without an error: a fixed
    // value here and a toggle on the next line.
    t.hold(1, true);
    t.hold(2, !t.sheet().IsHeld(2));
    QVERIFY(!t.sheet().IsHeld(1));
    QVERIFY(!t.sheet().IsHeld(2));

    QVERIFY(t.roll(Filler));
    t.hold(2, !t.sheet().IsHeld(2));
    QVERIFY(t.sheet().IsHeld(2));
    t.hold(2, !t.sheet().IsHeld(2));
    QVERIFY(!t.sheet().IsHeld(2));
    t.hold(3, true);

    // Die 3 is held from the first roll on, so both of these rolls take four faces.
    QVERIFY(t.roll({1, 2, 3, 4}));
    QVERIFY(t.roll({1, 2, 3, 4}));
    // After the third roll the holds are frozen both ways: a held die cannot be released and a
    // free one cannot be held.
    t.hold(3, false);
    t.hold(4, true);
    QVERIFY(t.sheet().IsHeld(3));
    QVERIFY(!t.sheet().IsHeld(4));
}

// Two tables, so both cases start with counters at zero. What makes a sighting a one-roll one is
// that no die was held, not that it came at the first roll.
void TestEngine::sightingsWithoutHolds()
{
    {
        // All five rolled again at the second roll.
        Table t;
        QVERIFY(t.roll(Filler));
        QVERIFY(t.roll({5, 5, 5, 5, 5}));
        QCOMPARE(t.sheet().GameQuorbels(), 1);
        QCOMPARE(t.sheet().GameOneRollQuorbels(), 1);
        QCOMPARE(t.cues, 1);
    }
    {
        // Made with four dice held.
        Table t;
        QVERIFY(t.roll({5, 5, 5, 5, 1}));
        for (int die = 1; die <= 4; ++die)
            t.hold(die, true);
        QVERIFY(t.roll({5}));
        QCOMPARE(t.sheet().GameQuorbels(), 1);
        QCOMPARE(t.sheet().GameOneRollQuorbels(), 0);
        QCOMPARE(t.cues, 1);
    }
}

// ---- Scoring and undo ----

void TestEngine::scoringEndsTheTurn()
{
    Table t;
    QVERIFY(t.roll({6, 6, 6, 2, 2}));
    QVERIFY(t.score(Row::ThreeOfAKind));
    QCOMPARE(t.sheet().Look(Row::ThreeOfAKind), RowLook::Used);
    QCOMPARE(t.sheet().Value(Row::ThreeOfAKind), 22);
    QCOMPARE(t.sheet().RightSum(), 22);
    QCOMPARE(t.sheet().GameTotal(), 22);
    QCOMPARE(t.sheet().Progress(), 1);
    QCOMPARE(t.sheet().RollNumber(), 0u);
    QVERIFY(t.canUndo());
    QVERIFY(t.sheet().CanRoll());
    QVERIFY(!t.sheet().DiceEnabled());
    for (int row = 1; row <= Row::Categories; ++row) {
        if (row == Row::ThreeOfAKind)
            continue;
        // Scoring one row clears the offers of all the others, since they belonged to the roll
        // that has just been used up.
        QCOMPARE(t.sheet().Look(row), RowLook::Idle);
        QCOMPARE(t.sheet().Value(row), 0);
    }

    QVERIFY(t.score(Row::Six, {6, 6, 1, 2, 3}));
    QCOMPARE(t.sheet().LeftSum(), 12);
    QCOMPARE(t.sheet().LeftTotal(), 12);
    QCOMPARE(t.sheet().RightSum(), 22);
    // 12 on the left and 22 on the right; no left bonus is due below 63.
    QCOMPARE(t.sheet().GameTotal(), 34);
}

// Between turns there is no roll to score, so each row is refused, and a refused scoring must not
// use up or replace the undo that is waiting.
void TestEngine::scoringBeforeFirstRollChangesNothing()
{
    Table t;
    Sheet before = t.sheet();
    for (int row = 1; row <= Row::Categories; ++row)
        QVERIFY(!t.score(row));
    QVERIFY(t.sheet() == before);

    // With an undo pending, it stays pending and still takes back the right row.
    QVERIFY(t.score(FaceRow::Four, {4, 4, 1, 2, 3}));
    before = t.sheet();
    for (int row = 1; row <= Row::Categories; ++row)
        QVERIFY(!t.score(row));
    QVERIFY(t.sheet() == before);
    QVERIFY(t.undo());
    QCOMPARE(t.sheet().Look(FaceRow::Four), RowLook::Offer);
    // The 8 of the two 4s is an offer again and not a score, which is why the left sum below is 0.
    QCOMPARE(t.sheet().Value(FaceRow::Four), 8);
    QCOMPARE(t.sheet().LeftSum(), 0);
}

void TestEngine::scoringUsedRowChangesNothing()
{
    Table t;
    QVERIFY(t.score(FaceRow::Five, {5, 5, 5, 1, 2}));
    QVERIFY(t.roll({5, 5, 1, 2, 3}));
    Sheet before = t.sheet();
    QVERIFY(!t.score(FaceRow::Five));
    QVERIFY(t.sheet() == before);
    // The roll above ended the chance to undo the first scoring, and the refused scoring must not
    // open a new one.
    QVERIFY(!t.canUndo());

    // After an undo, the rows used before it stay closed and the undo stays spent.
    QVERIFY(t.score(Row::Chance));
    QVERIFY(t.undo());
    before = t.sheet();
    QVERIFY(!t.score(FaceRow::Five));
    QVERIFY(t.sheet() == before);
    // Still the 15 of the first turn, not the 10 that the two 5s on the table would bring.
    QCOMPARE(t.sheet().Value(FaceRow::Five), 15);
}

void TestEngine::scoringOutsideTheRowsChangesNothing()
{
    Table t;
    QVERIFY(t.roll({5, 5, 5, 5, 5}));
    const Sheet before = t.sheet();
    // The bonus row has a number of its own but is filled by rolls, never by scoring, so it is
    // refused like the numbers outside the sheet.
    for (int row : {-1, 0, Row::BonusQuorbel, 99})
        QVERIFY(!t.score(row));
    QVERIFY(t.sheet() == before);
}

void TestEngine::undoRestoresTheTurn()
{
    Table t;
    QVERIFY(t.roll(Filler));
    t.hold(5, true);
    QVERIFY(t.roll({2, 2, 2, 2}));
    const Sheet rolled = t.sheet();
    // The dice are 2, 2, 2, 2 and the held 6: 8 in row 2, 6 in row 6, and the sum 14 in rows 7, 8
    // and 13.
    QCOMPARE(rowValues(t.sheet()), (QList<int>{0, 8, 0, 0, 0, 6, 14, 14, 0, 0, 0, 0, 14}));

    QVERIFY(t.score(Row::FourOfAKind));
    QCOMPARE(t.sheet().RightSum(), 14);
    QVERIFY(t.undo());
    // Compares the whole sheet, including the roll number and the hold on die 5, with the copy
    // taken just before the scoring.
    QVERIFY(t.sheet() == rolled);
    QCOMPARE(t.cues, 0);

    // The turn goes on from its second roll, die 5 still held.
    QVERIFY(t.roll({6, 6, 6, 6}));
    QCOMPARE(t.sheet().RollNumber(), 3u);
    QCOMPARE(faces(t.sheet()), (QList<int>{6, 6, 6, 6, 6}));
    // Four new 6s join the held one, so this is five of a kind but not made in one roll.
    QCOMPARE(t.sheet().GameOneRollQuorbels(), 0);
}

// Undoing at roll 1 brings back the dice and offers but not the holds. The player may hold again,
// since the dice are enabled.
void TestEngine::undoAtFirstRollReleasesHolds()
{
    Table t;
    QVERIFY(t.roll(Filler));
    t.hold(2, true);
    t.hold(4, true);
    QVERIFY(t.score(Row::SmallStraight));
    QVERIFY(t.undo());
    QCOMPARE(t.sheet().RollNumber(), 1u);
    QVERIFY(t.sheet().DiceEnabled());
    for (int die = 1; die <= DiceCount; ++die)
        QVERIFY(!t.sheet().IsHeld(die));
    QCOMPARE(t.sheet().Value(Row::SmallStraight), 30);
}

void TestEngine::undoAtThirdRoll()
{
    Table t;
    QVERIFY(t.roll(Filler));
    QVERIFY(t.roll(Filler));
    QVERIFY(t.roll(Filler));
    QVERIFY(t.score(Row::Ace));
    // Scoring has opened the next turn, so rolling is allowed for a moment. The undo below must
    // close it again, or the turn would get a fourth roll.
    QVERIFY(t.sheet().CanRoll());
    QVERIFY(t.undo());
    QCOMPARE(t.sheet().RollNumber(), 3u);
    QVERIFY(!t.sheet().CanRoll());
    QVERIFY(!t.sheet().DiceEnabled());
    QCOMPARE(t.sheet().Look(Row::Ace), RowLook::Offer);
}

// A new scoring replaces the undo of the one before, and a used undo does not fall back to the
// earlier scoring.
void TestEngine::undoOnlyOnce()
{
    Table t;
    QVERIFY(t.score(FaceRow::Two, {2, 2, 1, 3, 4}));
    QVERIFY(t.score(FaceRow::Three, {3, 3, 1, 2, 4}));
    QVERIFY(t.undo());
    QVERIFY(!t.canUndo());
    const Sheet before = t.sheet();
    QVERIFY(!t.undo());
    QVERIFY(t.sheet() == before);
    // Only the last scoring was taken back.
    QCOMPARE(t.sheet().Look(FaceRow::Two), RowLook::Used);
    QCOMPARE(t.sheet().Look(FaceRow::Three), RowLook::Offer);
    // 2 + 2 from the first turn, which the undo leaves in place.
    QCOMPARE(t.sheet().LeftSum(), 4);
    QCOMPARE(t.sheet().Progress(), 1);
}

void TestEngine::undoRightAfterRollDoesNothing()
{
    Table t;
    // A new game has nothing to take back.
    QVERIFY(!t.undo());
    QVERIFY(t.score(FaceRow::Two, {2, 2, 1, 3, 4}));
    QVERIFY(t.canUndo());
    QVERIFY(t.roll({4, 4, 4, 4, 4}));
    QVERIFY(!t.canUndo());
    const Sheet before = t.sheet();
    QVERIFY(!t.undo());
    QVERIFY(t.sheet() == before);
    // The one cue comes from rolling the five 4s; the refused undo evaluates nothing and adds
    // none.
    QCOMPARE(t.cues, 1);
}

// Crosses the limit of 63 and goes back: the left bonus follows the left sum and has to vanish
// with the row that brought it.
void TestEngine::undoLeftBonus()
{
    Table t;
    // These three turns give 30 + 25 + 5 = 60. They are five of a kind, but row 12 is open, so no
    // bonus gets into the totals.
    QVERIFY(t.score(Row::Six, {6, 6, 6, 6, 6}));
    QVERIFY(t.score(FaceRow::Five, {5, 5, 5, 5, 5}));
    QVERIFY(t.score(Row::Ace, {1, 1, 1, 1, 1}));
    QCOMPARE(t.sheet().LeftSum(), 60);
    QCOMPARE(t.sheet().LeftBonus(), 0);
    QCOMPARE(t.sheet().LeftTotal(), 60);

    // A single 3 lifts the sum to exactly 63, which brings the 35 and a total of 98.
    QVERIFY(t.score(FaceRow::Three, {3, 1, 2, 4, 6}));
    QCOMPARE(t.sheet().LeftSum(), 63);
    QCOMPARE(t.sheet().LeftBonus(), 35);
    QCOMPARE(t.sheet().LeftTotal(), 98);
    QCOMPARE(t.sheet().GameTotal(), 98);

    QVERIFY(t.undo());
    QCOMPARE(t.sheet().LeftSum(), 60);
    QCOMPARE(t.sheet().LeftBonus(), 0);
    QCOMPARE(t.sheet().LeftTotal(), 60);
    QCOMPARE(t.sheet().GameTotal(), 60);
    QCOMPARE(t.sheet().Value(FaceRow::Three), 3);
}

void TestEngine::undoQuorbelScoredZero()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, Filler));
    QCOMPARE(t.sheet().BonusRowLook(), BonusLook::CrossedOut);

    QVERIFY(t.undo());
    QCOMPARE(t.sheet().Look(Row::Quorbel), RowLook::Offer);
    QCOMPARE(t.sheet().Value(Row::Quorbel), 0);
    QCOMPARE(t.sheet().BonusRowLook(), BonusLook::Idle);
    QCOMPARE(t.sheet().BonusQuorbel(), 0);
    QCOMPARE(t.sheet().Progress(), 0);

    // Both rows are in play again: a five of a kind now fills row 12 and arms the bonus row.
    QVERIFY(t.roll({2, 2, 2, 2, 2}));
    QCOMPARE(t.sheet().Value(Row::Quorbel), 50);
    QVERIFY(t.score(Row::Quorbel));
    QCOMPARE(t.sheet().BonusRowLook(), BonusLook::Active);
}

void TestEngine::undoQuorbelScoredFifty()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, {5, 5, 5, 5, 5}));
    QCOMPARE(t.sheet().BonusRowLook(), BonusLook::Active);
    QCOMPARE(t.cues, 1);

    QVERIFY(t.undo());
    QCOMPARE(t.sheet().BonusRowLook(), BonusLook::Idle);
    QCOMPARE(t.sheet().BonusQuorbel(), 0);
    QCOMPARE(t.sheet().Value(Row::Quorbel), 50);
    // The 50 is an offer again, and offers are not part of the total.
    QCOMPARE(t.sheet().GameTotal(), 0);
    // The evaluation after the undo sees the five of a kind again.
    QCOMPARE(t.sheet().GameQuorbels(), 2);
    // The undo does not take back the first sighting. It evaluates the dice once more, so the
    // counters and the cue go up from 1 to 2.
    QCOMPARE(t.sheet().GameOneRollQuorbels(), 2);
    QCOMPARE(t.cues, 2);
}

void TestEngine::undoAfterBonus()
{
    Table t;
    QVERIFY(t.score(Row::Quorbel, {6, 6, 6, 6, 6}));
    QVERIFY(t.roll({3, 3, 3, 3, 3}));
    QCOMPARE(t.sheet().BonusQuorbel(), 100);
    QCOMPARE(t.sheet().GameQuorbels(), 2);

    QVERIFY(t.score(FaceRow::Three));
    QCOMPARE(t.sheet().Value(FaceRow::Three), 15);
    QCOMPARE(t.sheet().BonusQuorbel(), 100);
    // 50 in row 12, 100 of bonus and 5 * 3 = 15 in row 3.
    QCOMPARE(t.sheet().GameTotal(), 165);

    QVERIFY(t.undo());
    QCOMPARE(t.sheet().BonusQuorbel(), 100);
    QCOMPARE(t.sheet().GameTotal(), 150);
    QCOMPARE(t.sheet().Look(FaceRow::Three), RowLook::Offer);
    // The special offers of a bonus roll are back: five times their number in the left rows, 15
    // where the dice are added up, and the fixed points of rows 9 to 11.
    QCOMPARE(rowValues(t.sheet()), (QList<int>{5, 10, 15, 20, 25, 30, 15, 15, 25, 30, 40, 50, 15}));
    // No second bonus, but a further sighting with its cue.
    QCOMPARE(t.sheet().GameQuorbels(), 3);
    QCOMPARE(t.sheet().GameOneRollQuorbels(), 3);
    QCOMPARE(t.cues, 3);

    // The bonus still belongs to this turn: breaking the five of a kind takes it back.
    for (int die = 1; die <= 4; ++die)
        t.hold(die, true);
    // Die 5 turns from 3 to 4. Only the 50 of row 12 remains in the total.
    QVERIFY(t.roll({4}));
    QCOMPARE(t.sheet().BonusQuorbel(), 0);
    QCOMPARE(t.sheet().GameTotal(), 50);
}

// Calls the move functions directly and not through Table, to check what they refuse when the
// arguments themselves are out of range.
void TestEngine::movesReachOnlyWhatTheRulesAllow()
{
    Table t;
    QVERIFY(t.roll({1, 2, 3, 4, 5}));
    t.hold(2, true);
    // A held die keeps its face whatever the faces handed to the roll say.
    const std::optional<Rolled> rolled = Roll(t.sheet(), DiceFaces{6, 6, 6, 6, 6});
    // Has to come before the two lines below, which read the result: an empty optional must not be
    // dereferenced.
    QVERIFY(rolled);
    // Die 2 was handed a 6 but is held and stays at 2, while the free die 1 takes its 6.
    QCOMPARE(rolled->sheet.Die(2), 2);
    QCOMPARE(rolled->sheet.Die(1), 6);
    // A face no die has is refused.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Roll(t.sheet(), DiceFaces{1, 2, 0, 4, 5}));
    // 7 is one above the highest face, as the 0 before is one below the lowest. Both stand at dice
    // that are not held.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Roll(t.sheet(), DiceFaces{7, 2, 3, 4, 5}));
    // Dice outside 1 to 5 cannot be held, nor can dice before the first roll of a turn.
    QVERIFY(!Hold(t.sheet(), 0, true));
    QVERIFY(!Hold(t.sheet(), DiceCount + 1, true));
    // A default Sheet is at roll number 0, so even a valid die number is refused.
    QVERIFY(!Hold(Sheet(), 1, true));
    // Nothing to take back in a new game, nor once the game has moved on.
    QVERIFY(!Undo(Game()));
}

// Runs the tests without creating an application object, so nothing here may depend on an event
// loop. The .moc file is included after it because the class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_APPLESS_MAIN(TestEngine)
#include "tst_engine.moc"
