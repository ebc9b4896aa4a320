// The advisor's values: against plain brute force on small sheets, the reference figures from
// the files the build solves, the turn's start against its first rolls, scored turns against
// the game's totals, refused files, and a loaded table whose file changes under it.
#include "advicetable.h"
#include "bestmoves.h"
#include "bruteforce.h"
#include "dicesets.h"
#include "fixeddice.h"
#include "sheetsolver.h"
#include "turnadvice.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <limits>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using Dice = std::array<int, DiceCount>;

Q_DECLARE_METATYPE(AdvisorSheet)
Q_DECLARE_METATYPE(AdviceRules)
Q_DECLARE_METATYPE(Dice)

namespace {

constexpr double Exact = 1e-9;

// A sheet with every row used but `open`.
AdvisorSheet sheetWithOpen(std::initializer_list<int> open, int leftSum, bool bonusRowActive)
{
    AdvisorSheet sheet;
    sheet.used.fill(true);
    sheet.used[0] = false;
    for (int row : open)
        sheet.used[row] = false;
    sheet.leftSum = leftSum;
    sheet.bonusRowActive = bonusRowActive;
    return sheet;
}

Dice diceOf(int fall)
{
    Dice dice{};
    for (int &die : dice) {
        die = fall % 6 + 1;
        fall /= 6;
    }
    return dice;
}

bool sameChances(const TurnChances &chances, const BruteForce::Outlook &expected)
{
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (std::abs(chances.lane[i] - expected[i]) > Exact) {
            qWarning("lane %zu: %.12f instead of %.12f", i, chances.lane[i], expected[i]);
            return false;
        }
    }
    return true;
}

std::unique_ptr<AdviceTable> loadedTable(const QString &file, AdviceRules rules)
{
    QString whyNot;
    auto table = AdviceTable::load(file, rules, &whyNot);
    if (!table)
        qWarning("%s", qPrintable(whyNot));
    return table;
}

} // namespace

class TestAdvisor : public QObject
{
    Q_OBJECT

private slots:
    void againstBruteForce_data();
    void againstBruteForce();
    void referenceFigures_data();
    void referenceFigures();
    void startIsMeanOfFirstRolls_data();
    void startIsMeanOfFirstRolls();
    void solvedAgainForAnotherSheet_data();
    void solvedAgainForAnotherSheet();
    void choicesOfAMoment_data();
    void choicesOfAMoment();
    void sheetOfAGame();
    void turnAgreesWithTheGame_data();
    void turnAgreesWithTheGame();
    void refusedFile_data();
    void refusedFile();
    void refusedValue_data();
    void refusedValue();
    void pipeIsRefusedAtOnce();
    void tableOutlivesChangesToItsFile_data();
    void tableOutlivesChangesToItsFile();
};

void TestAdvisor::againstBruteForce_data()
{
    QTest::addColumn<AdvisorSheet>("sheet");
    QTest::addColumn<AdviceRules>("rules");
    const auto with = AdviceRules::WithBonusRow;
    const auto without = AdviceRules::WithoutBonusRow;
    QTest::newRow("chance") << sheetWithOpen({13}, 40, false) << with;
    QTest::newRow("aces, bonus in reach") << sheetWithOpen({1}, 60, false) << with;
    QTest::newRow("quorbel") << sheetWithOpen({12}, 70, false) << with;
    QTest::newRow("twos and fives, bonus in reach") << sheetWithOpen({2, 5}, 45, false) << with;
    QTest::newRow("full house and quorbel") << sheetWithOpen({9, 12}, 63, false) << with;
    QTest::newRow("bonus row: aces and large straight") << sheetWithOpen({1, 11}, 55, true) << with;
    QTest::newRow("bonus row: threes and chance") << sheetWithOpen({3, 13}, 50, true) << with;
    QTest::newRow("bonus row: fours and full house") << sheetWithOpen({4, 9}, 20, true) << with;
    QTest::newRow("without bonus row: full house and quorbel") << sheetWithOpen({9, 12}, 0, false) << without;
    QTest::newRow("without bonus row: sixes and small straight") << sheetWithOpen({6, 10}, 40, true) << without;
}

// Every value the advisor gives on the sheet, the turn's start and every choice of every
// moment, is the plain expectation; so is every chance it gives of how the turn ends and of
// reaching the left bonus when best play follows.
void TestAdvisor::againstBruteForce()
{
    QFETCH(AdvisorSheet, sheet);
    QFETCH(AdviceRules, rules);
    SolvedSheets solved = SolveSheets(rules, 1, SheetLayout::usedMaskOf(sheet));
    const AdviceTable table(rules, std::move(solved.values), std::move(solved.bonusChances));
    const TurnAdvice advice(table, sheet);
    BruteForce brute(rules);

    const double start = brute.betweenTurns(sheet);
    QVERIFY(std::abs(table.valueBetweenTurns(sheet) - start) < Exact);
    QVERIFY(std::abs(advice.beforeFirstRoll() - start) < Exact);
    QVERIFY(std::abs(table.bonusChanceBetweenTurns(sheet) - brute.bonusBetweenTurns(sheet)) < Exact);
    QVERIFY(sameChances(advice.bestOutlook({}, 0), brute.outlookAfterRolling(sheet, {}, 1)));

    const DiceSets &sets = DiceSets::instance();
    for (int roll = 0; roll < DiceSets::Rolls; ++roll) {
        const DiceFaces faces = sets.faces(roll);
        BruteForce::Faces dice;
        for (int face : faces)
            dice.add(face);
        for (int rollNumber = 1; rollNumber <= MaxRolls; ++rollNumber) {
            const auto choices = advice.choices({faces[0], faces[1], faces[2], faces[3], faces[4]}, rollNumber);
            QVERIFY(std::abs(choices.front().value - brute.atRoll(sheet, dice, rollNumber)) < Exact);
            const Dice shown{faces[0], faces[1], faces[2], faces[3], faces[4]};
            QVERIFY(sameChances(advice.bestOutlook(shown, rollNumber), brute.outlookAtRoll(sheet, dice, rollNumber)));
            QVERIFY(sameChances(advice.outlook(choices.front(), shown, rollNumber),
                                brute.outlookAtRoll(sheet, dice, rollNumber)));
            for (const Choice &choice : choices) {
                const BruteForce::Outlook outlook = choice.kind == Choice::Kind::Score
                    ? brute.outlookOfScoring(sheet, dice, choice.row)
                    : brute.outlookAfterRolling(sheet, {choice.keep, choice.keepCount}, rollNumber + 1);
                QVERIFY2(sameChances(advice.outlook(choice, shown, rollNumber), outlook),
                         qPrintable(QStringLiteral("dice %1 roll %2 row %3 keeping %4").arg(roll).arg(rollNumber)
                                        .arg(choice.row).arg(choice.keepCount)));
                const double expected = choice.kind == Choice::Kind::Score
                    ? brute.scoring(sheet, dice, choice.row)
                    : brute.afterRolling(sheet, {choice.keep, choice.keepCount}, rollNumber + 1);
                QVERIFY2(std::abs(choice.value - expected) < Exact,
                         qPrintable(QStringLiteral("dice %1 roll %2 row %3 keeping %4: %5 instead of %6")
                                        .arg(roll).arg(rollNumber).arg(choice.row).arg(choice.keepCount)
                                        .arg(choice.value).arg(expected)));
            }
        }
    }
}

void TestAdvisor::referenceFigures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<AdviceRules>("rules");
    QTest::addColumn<double>("expected");
    QTest::newRow("with the bonus row") << QStringLiteral(QUORBEL_ADVICE_FILE) << AdviceRules::WithBonusRow << 255.3647;
    QTest::newRow("without the bonus row") << QStringLiteral(QUORBEL_ADVICE_WITHOUT_BONUS_ROW_FILE)
                                           << AdviceRules::WithoutBonusRow << 245.8708;
}

// The expected total of a whole game under best play, from the files the build solved.
void TestAdvisor::referenceFigures()
{
    QFETCH(QString, file);
    QFETCH(AdviceRules, rules);
    QFETCH(double, expected);
    const auto table = loadedTable(file, rules);
    QVERIFY(table);
    QVERIFY(std::abs(table->valueBetweenTurns(AdvisorSheet{}) - expected) < 0.5e-4);
    QVERIFY(std::abs(TurnAdvice(*table, AdvisorSheet{}).beforeFirstRoll() - expected) < 0.5e-4);
}

void TestAdvisor::startIsMeanOfFirstRolls_data()
{
    QTest::addColumn<AdvisorSheet>("sheet");
    QTest::newRow("empty sheet") << AdvisorSheet{};
    QTest::newRow("left rows half done") << sheetWithOpen({4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 12, false);
    QTest::newRow("bonus row active") << sheetWithOpen({2, 3, 8, 13}, 48, true);
    QTest::newRow("bonus row crossed out") << sheetWithOpen({1, 6, 7, 9, 10, 11}, 60, false);
}

// Before the first roll a turn is worth the mean of the best choice over all 7776 first rolls.
void TestAdvisor::startIsMeanOfFirstRolls()
{
    QFETCH(AdvisorSheet, sheet);
    const auto table = loadedTable(QStringLiteral(QUORBEL_ADVICE_FILE), AdviceRules::WithBonusRow);
    QVERIFY(table);
    const TurnAdvice advice(*table, sheet);
    double sum = 0;
    TurnChances chances;
    for (int fall = 0; fall < 7776; ++fall) {
        const auto choices = advice.choices(diceOf(fall), 1);
        sum += choices.front().value;
        const TurnChances best = advice.outlook(choices.front(), diceOf(fall), 1);
        for (std::size_t lane = 0; lane < best.lane.size(); ++lane)
            chances.lane[lane] += best.lane[lane] / 7776;
    }
    QVERIFY(std::abs(sum / 7776 - advice.beforeFirstRoll()) < Exact);
    QVERIFY(std::abs(table->valueBetweenTurns(sheet) - advice.beforeFirstRoll()) < Exact);

    // The chances likewise: the turn ends in one of the open rows, and the left bonus chance
    // at the start is the table's.
    const TurnChances start = advice.bestOutlook({}, 0);
    double rows = 0;
    for (int row = 1; row <= Row::Categories; ++row) {
        QVERIFY(std::abs(start.lane[std::size_t(row)] - chances.lane[std::size_t(row)]) < Exact);
        QVERIFY(!sheet.used[row] || start.lane[std::size_t(row)] == 0);
        rows += start.lane[std::size_t(row)];
    }
    QVERIFY(std::abs(rows - 1) < Exact);
    QVERIFY(std::abs(start.lane[0] - chances.lane[0]) < Exact);
    QVERIFY(std::abs(table->bonusChanceBetweenTurns(sheet) - start.lane[0]) < Exact);
}

void TestAdvisor::solvedAgainForAnotherSheet_data()
{
    QTest::addColumn<AdvisorSheet>("before");
    QTest::addColumn<AdvisorSheet>("sheet");
    const AdvisorSheet midGame = sheetWithOpen({2, 3, 8, 13}, 48, true);
    QTest::newRow("fewer rows open") << AdvisorSheet{} << midGame;
    QTest::newRow("more rows open") << midGame << AdvisorSheet{};
}

// The coach solves each turn in the memory of the turn before: nothing of the sheet before may
// show in the values or the chances, whatever was asked of it.
void TestAdvisor::solvedAgainForAnotherSheet()
{
    QFETCH(AdvisorSheet, before);
    QFETCH(AdvisorSheet, sheet);
    const auto table = loadedTable(QStringLiteral(QUORBEL_ADVICE_FILE), AdviceRules::WithBonusRow);
    QVERIFY(table);
    TurnAdvice reused(*table, before);
    reused.bestOutlook({}, 0);
    reused.bestOutlook({1, 1, 2, 5, 6}, 1);
    reused.solveFor(sheet);
    const TurnAdvice fresh(*table, sheet);

    QCOMPARE(reused.beforeFirstRoll(), fresh.beforeFirstRoll());
    QCOMPARE(reused.bestOutlook({}, 0).lane, fresh.bestOutlook({}, 0).lane);
    const DiceSets &sets = DiceSets::instance();
    for (int roll = 0; roll < DiceSets::Rolls; ++roll) {
        const DiceFaces faces = sets.faces(roll);
        const Dice dice{faces[0], faces[1], faces[2], faces[3], faces[4]};
        for (int rollNumber = 1; rollNumber <= MaxRolls; ++rollNumber) {
            const auto choices = reused.choices(dice, rollNumber);
            const auto expected = fresh.choices(dice, rollNumber);
            QCOMPARE(choices.size(), expected.size());
            for (std::size_t i = 0; i < choices.size(); ++i) {
                QCOMPARE(choices[i].value, expected[i].value);
                QCOMPARE(reused.outlook(choices[i], dice, rollNumber).lane,
                         fresh.outlook(expected[i], dice, rollNumber).lane);
            }
            QCOMPARE(reused.bestOutlook(dice, rollNumber).lane, fresh.bestOutlook(dice, rollNumber).lane);
        }
    }
}

void TestAdvisor::choicesOfAMoment_data()
{
    QTest::addColumn<Dice>("dice");
    QTest::addColumn<int>("rollNumber");
    QTest::addColumn<int>("keeps");
    QTest::newRow("all different, first roll") << Dice{5, 1, 4, 2, 3} << 1 << 32;
    QTest::newRow("two pairs, second roll") << Dice{6, 2, 6, 2, 1} << 2 << 18;
    QTest::newRow("five of a kind, first roll") << Dice{4, 4, 4, 4, 4} << 1 << 6;
    QTest::newRow("third roll") << Dice{1, 1, 3, 5, 6} << 3 << 0;
    QTest::newRow("a face of 7") << Dice{1, 2, 3, 4, 7} << 1 << -1;
    QTest::newRow("roll 0") << Dice{1, 2, 3, 4, 5} << 0 << -1;
    QTest::newRow("roll 4") << Dice{1, 2, 3, 4, 5} << 4 << -1;
}

// Every distinct keep (none of the dice to all five) and every open row, best first, each keep's
// faces lowest first; nothing for dice or a roll the game cannot show.
void TestAdvisor::choicesOfAMoment()
{
    QFETCH(Dice, dice);
    QFETCH(int, rollNumber);
    QFETCH(int, keeps);
    const auto table = loadedTable(QStringLiteral(QUORBEL_ADVICE_FILE), AdviceRules::WithBonusRow);
    QVERIFY(table);
    const AdvisorSheet sheet = sheetWithOpen({1, 4, 9, 13}, 30, true);
    const auto choices = TurnAdvice(*table, sheet).choices(dice, rollNumber);
    if (keeps < 0) {
        QVERIFY(choices.empty());
        return;
    }
    std::vector<int> rows;
    std::vector<std::vector<int>> kept;
    for (const Choice &choice : choices) {
        if (choice.kind == Choice::Kind::Score) {
            rows.push_back(choice.row);
            continue;
        }
        std::vector<int> faces(choice.keep.begin(), choice.keep.begin() + choice.keepCount);
        QVERIFY(std::is_sorted(faces.begin(), faces.end()));
        std::vector<int> left(dice.begin(), dice.end());
        for (int face : faces) {
            const auto found = std::find(left.begin(), left.end(), face);
            QVERIFY(found != left.end());
            left.erase(found);
        }
        kept.push_back(faces);
    }
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, (std::vector<int>{1, 4, 9, 13}));
    std::sort(kept.begin(), kept.end());
    QVERIFY(std::adjacent_find(kept.begin(), kept.end()) == kept.end());
    QCOMPARE(int(kept.size()), keeps);
    QVERIFY(std::is_sorted(choices.begin(), choices.end(),
                           [](const Choice &a, const Choice &b) { return a.value > b.value; }));

    // Choices that are not on offer have no outlook: a used row, a keep the dice do not hold.
    const TurnAdvice advice(*table, sheet);
    Choice usedRow;
    usedRow.row = 2;
    Choice missing{Choice::Kind::Keep, {dice[0], dice[0], dice[0], dice[0], dice[0]}, 5, 0, 0};
    missing.keep[4] = dice[0] % 6 + 1;
    for (const Choice &choice : {usedRow, missing}) {
        const TurnChances none = advice.outlook(choice, dice, rollNumber);
        QVERIFY(std::all_of(none.lane.begin(), none.lane.end(), [](double chance) { return chance == 0; }));
    }
}

// The advice reads the used rows, the left sum and whether row 12 holds 50 from the game.
void TestAdvisor::sheetOfAGame()
{
    Table t;
    QVERIFY(t.score(3, {3, 3, 3, 1, 2}));
    QVERIFY(t.score(Row::Quorbel, {5, 5, 5, 5, 5}));
    AdvisorSheet sheet = SheetOf(t.sheet());
    QCOMPARE(sheet.leftSum, 9);
    QVERIFY(sheet.bonusRowActive);
    for (int row = 1; row <= Row::Categories; ++row)
        QCOMPARE(sheet.used[row], row == 3 || row == Row::Quorbel);

    QVERIFY(t.undo());
    QVERIFY(t.score(Row::Chance));
    QVERIFY(t.score(Row::Quorbel, {1, 2, 3, 4, 5}));
    sheet = SheetOf(t.sheet());
    QVERIFY(!sheet.bonusRowActive);
    QVERIFY(sheet.used[Row::Chance] && sheet.used[Row::Quorbel]);
}

// A turn played with fixed dice after some rows are scored.
struct ScriptedTurn
{
    std::vector<std::pair<int, Dice>> before; // row, the five faces scored there
    std::vector<std::pair<int, std::vector<int>>> rolls; // the first n dice held, the others' faces
    int row = 0; // scored after the last roll
};
Q_DECLARE_METATYPE(ScriptedTurn)

void TestAdvisor::turnAgreesWithTheGame_data()
{
    QTest::addColumn<ScriptedTurn>("turn");
    const std::pair<int, Dice> quorbel{Row::Quorbel, {5, 5, 5, 5, 5}};
    QTest::newRow("five of a kind with the bonus row active")
        << ScriptedTurn{{quorbel}, {{0, {2, 2, 2, 2, 2}}}, 1};
    QTest::newRow("the bonus taken back by a later roll")
        << ScriptedTurn{{quorbel}, {{0, {2, 2, 2, 2, 2}}, {4, {3}}}, Row::Chance};
    QTest::newRow("the bonus taken back and won again")
        << ScriptedTurn{{quorbel}, {{0, {6, 6, 6, 6, 6}}, {4, {1}}, {0, {4, 4, 4, 4, 4}}}, Row::FullHouse};
    QTest::newRow("the left bonus reached")
        << ScriptedTurn{{{6, {6, 6, 6, 6, 6}}, {5, {5, 5, 5, 5, 5}}}, {{0, {4, 4, 1, 2, 3}}}, 4};
    QTest::newRow("the bonus row crossed out")
        << ScriptedTurn{{{Row::Quorbel, {1, 2, 3, 4, 6}}}, {{0, {3, 3, 3, 3, 3}}}, Row::ThreeOfAKind};
}

// What scoring is worth at the moment of scoring is what the game total gains in the turn,
// bonus points included, plus the value of the sheet the game is left with.
void TestAdvisor::turnAgreesWithTheGame()
{
    QFETCH(ScriptedTurn, turn);
    const auto table = loadedTable(QStringLiteral(QUORBEL_ADVICE_FILE), AdviceRules::WithBonusRow);
    QVERIFY(table);
    Table t;
    for (const auto &[row, faces] : turn.before)
        QVERIFY(t.score(row, faces));
    const TurnAdvice advice(*table, SheetOf(t.sheet()));
    const int32_t before = t.sheet().GameTotal();
    for (const auto &[held, faces] : turn.rolls) {
        for (int die = 1; die <= DiceCount; ++die)
            t.hold(die, die <= held);
        QVERIFY(t.roll(faces));
    }
    const auto choices = advice.choices(FacesOf(t.sheet()), int(t.sheet().RollNumber()));
    const auto scoring = std::find_if(choices.begin(), choices.end(), [&turn](const Choice &choice) {
        return choice.kind == Choice::Kind::Score && choice.row == turn.row;
    });
    QVERIFY(scoring != choices.end());
    QVERIFY(t.score(turn.row));
    const double gained = t.sheet().GameTotal() - before;
    QVERIFY(std::abs(scoring->value - (gained + table->valueBetweenTurns(SheetOf(t.sheet())))) < Exact);
}

void TestAdvisor::refusedFile_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<AdviceRules>("rules");
    QTest::addColumn<qint64>("damageAt"); // -1: none; otherwise the byte there is inverted
    QTest::addColumn<qint64>("cutTo");    // -1: none
    const QString with = QStringLiteral(QUORBEL_ADVICE_FILE);
    const QString without = QStringLiteral(QUORBEL_ADVICE_WITHOUT_BONUS_ROW_FILE);
    const auto rules = AdviceRules::WithBonusRow;
    QTest::newRow("missing") << QString() << rules << qint64(-1) << qint64(-1);
    QTest::newRow("empty") << with << rules << qint64(-1) << qint64(0);
    QTest::newRow("header only") << with << rules << qint64(-1) << qint64(40);
    QTest::newRow("one byte short") << with << rules << qint64(-1) << QFile(with).size() - 1;
    QTest::newRow("not an advice file") << with << rules << qint64(0) << qint64(-1);
    QTest::newRow("another version") << with << rules << qint64(8) << qint64(-1);
    QTest::newRow("another shape") << with << rules << qint64(16) << qint64(-1);
    QTest::newRow("other rules") << without << rules << qint64(-1) << qint64(-1);
    QTest::newRow("a value changed") << with << rules << QFile(with).size() / 2 << qint64(-1);
}

// A missing or damaged file, or one solved for other rules, is refused with a reason.
void TestAdvisor::refusedFile()
{
    QFETCH(QString, source);
    QFETCH(AdviceRules, rules);
    QFETCH(qint64, damageAt);
    QFETCH(qint64, cutTo);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("Quorbel.advice"));
    if (!source.isEmpty()) {
        QVERIFY(QFile::copy(source, file));
        QFile copy(file);
        QVERIFY(copy.open(QIODevice::ReadWrite));
        if (cutTo >= 0)
            QVERIFY(copy.resize(cutTo));
        if (damageAt >= 0) {
            QVERIFY(copy.seek(damageAt));
            const char inverted = char(~copy.read(1).at(0));
            QVERIFY(copy.seek(damageAt));
            QVERIFY(copy.write(&inverted, 1) == 1);
        }
    }
    QString whyNot;
    QVERIFY(!AdviceTable::load(file, rules, &whyNot));
    QVERIFY(!whyNot.isEmpty());
}

void TestAdvisor::refusedValue_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity();
}

// A file whose check matches but that holds a value no sheet can be worth is damaged too.
void TestAdvisor::refusedValue()
{
    QFETCH(double, value);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("Quorbel.advice"));
    std::vector<double> values(SheetLayout::Values, 100.0);
    values[values.size() / 3] = value;
    const std::vector<double> chances(SheetLayout::Values, 0.5);
    QVERIFY(AdviceTable(AdviceRules::WithBonusRow, std::move(values), chances).save(file));
    QString whyNot;
    QVERIFY(!AdviceTable::load(file, AdviceRules::WithBonusRow, &whyNot));
    QVERIFY(!whyNot.isEmpty());
}

// A pipe with no writer in the table's place would block its opening for good, and with it
// the window at the first roll.
void TestAdvisor::pipeIsRefusedAtOnce()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps no pipes among the files of a folder");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray pipe = QFile::encodeName(dir.filePath(QStringLiteral("Quorbel.advice")));
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
    QString whyNot;
    auto loading = std::async(std::launch::async, [&] {
        return AdviceTable::load(QFile::decodeName(pipe), AdviceRules::WithBonusRow, &whyNot) != nullptr;
    });
    const bool returned = loading.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!returned) {
        // A writer that comes and goes lets the stuck opening return.
        const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    const bool loaded = loading.get();
    QVERIFY2(returned, "loading the table waited on a pipe");
    QVERIFY(!loaded);
    QVERIFY(!whyNot.isEmpty());
#endif
}

void TestAdvisor::tableOutlivesChangesToItsFile_data()
{
    QTest::addColumn<qint64>("cutTo");       // -1: not cut
    QTest::addColumn<QString>("writeFrom"); // its bytes then go over the file from its start
    const QString without = QStringLiteral(QUORBEL_ADVICE_WITHOUT_BONUS_ROW_FILE);
    QTest::newRow("cut to nothing") << qint64(0) << QString();
    QTest::newRow("cut in half") << QFile(without).size() / 2 << QString();
    QTest::newRow("copied over, as cp does") << qint64(0) << without;
    QTest::newRow("rewritten in place") << qint64(-1) << without;
}

// Whatever becomes of the file once the table is loaded, the table keeps the values it
// checked; reading them must neither crash nor pick up the new ones.
void TestAdvisor::tableOutlivesChangesToItsFile()
{
    QFETCH(qint64, cutTo);
    QFETCH(QString, writeFrom);
    const QString source = QStringLiteral(QUORBEL_ADVICE_FILE);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("Quorbel.advice"));
    QVERIFY(QFile::copy(source, file));
    const auto table = loadedTable(file, AdviceRules::WithBonusRow);
    QVERIFY(table);

    QFile changed(file);
    QVERIFY(changed.open(QIODevice::ReadWrite));
    if (cutTo >= 0)
        QVERIFY(changed.resize(cutTo));
    if (!writeFrom.isEmpty()) {
        QFile other(writeFrom);
        QVERIFY(other.open(QIODevice::ReadOnly));
        const QByteArray bytes = other.readAll();
        QCOMPARE(changed.write(bytes), bytes.size());
    }
    changed.close();

    QFile original(source);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The values and the bonus chances, as the table holds them in one block.
    const QByteArray expected = original.readAll().mid(original.size() - qint64(2 * SheetLayout::Values * sizeof(double)));
    QVERIFY(std::memcmp(table->values(), expected.constData(), std::size_t(expected.size())) == 0);
    QVERIFY(std::abs(table->valueBetweenTurns(AdvisorSheet{}) - 255.3647) < 1e-4);
}

QTEST_APPLESS_MAIN(TestAdvisor)
#include "tst_advisor.moc"
