// The advisor window on the real main window: it follows a scripted game, plays choices, shows
// what each costs, reviews the finished game and keeps to the size of what it shows.
#include "advisorfm.h"
#include "coach.h"
#include "dieimage.h"
#include "gamefont.h"
#include "hintmark.h"
#include "label.h"
#include "modalwatcher.h"
#include "registry.h"
#include "settings.h"
#include "scriptedmainform.h"
#include "storedgroups.h"
#include "storefixture.h"
#include "storedvalues.h"

#include <QtTest>

#include <QAccessible>
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QTreeWidget>

#include <limits>

#include <sys/stat.h>

namespace {

// Whether the store says the advisor lists every choice.
bool storedShowAll()
{
    TRegistry store;
    Settings settings;
    LoadGroup(StoredGroup::AdvisorWindow, settings, QString(), store);
    return settings.advisor.showAll;
}

} // namespace

class TestAdvisorWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstallGameFont(); }
    void init();
    void cleanup();
    void followsTheGame();
    void keepChosenSetsTheHolds();
    void rowChosenScoresIt();
    void costAfterAScoringThatWasNotBest();
    void remembersWhereItWas();
    void gameKeysWorkInTheAdvisor();
    void enterPlaysTheSelectedChoiceAtOnce();
    void closingOnAStoreThatRefusesThePlace();
    void storedPlaceOffTheScreen_data();
    void storedPlaceOffTheScreen();
    void saysWhenTheAdviceIsMissing_data();
    void saysWhenTheAdviceIsMissing();
    void lossesAgainstTheBest_data();
    void lossesAgainstTheBest();
    void showAllIsRemembered();
    void reviewAsTheGameEnds();
    void fitsWhatItShows();
    void reasonsOfTheBestAndTheSelected();
    void hintBeforeARoll();
    void hintMarksTheBestMove_data();
    void hintMarksTheBestMove();

private:
    void open();
    void roll(std::initializer_list<int> faces);
    QString text(const char *label) const { return m_advisor->findChild<QLabel *>(QLatin1String(label))->text(); }
    QTreeWidget *choices() const { return m_advisor->findChild<QTreeWidget *>(QStringLiteral("TreeChoices")); }
    QCheckBox *showAll() const { return m_advisor->findChild<QCheckBox *>(QStringLiteral("CheckBoxShowAll")); }
    QTreeWidgetItem *line(int n) const { return choices()->topLevelItem(n); }
    Moment moment() { return m_form->session().coach()->moment(m_form->sheet()); }
    // Moves through the list with the arrow keys to the choice of that name; the whole list is
    // shown first when the choice is not among the best few.
    bool select(const QString &choice);
    // Selects the choice and presses Enter.
    bool choose(const QString &choice);
    // The room the window leaves below what it shows.
    int spaceBelow() const;

    StoreFixture m_store;
    std::unique_ptr<TMainForm> m_form;
    FixedDice *m_dice = nullptr;
    RecordingPlayer *m_player = nullptr;
    QWidget *m_advisor = nullptr;
};

void TestAdvisorWindow::init()
{
    m_store.setUp();
    m_form = ScriptedMainForm(&m_dice, &m_player);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestAdvisorWindow::cleanup()
{
    m_form.reset();
    m_advisor = nullptr;
    m_store.tearDown();
}

void TestAdvisorWindow::open()
{
    QTest::keyClick(m_form.get(), Qt::Key_H, Qt::ControlModifier);
    m_advisor = m_form->findChild<QWidget *>(QStringLiteral("TAdvisorForm"));
    QVERIFY(m_advisor);
    QTRY_VERIFY(m_advisor->isVisible());
    QCOMPARE(m_advisor->windowTitle(), QStringLiteral("Advisor"));
}

void TestAdvisorWindow::roll(std::initializer_list<int> faces)
{
    m_dice->script(faces);
    m_form->findChild<QPushButton *>(QStringLiteral("ButtonRoll"))->click();
    QVERIFY(m_dice->allDrawn());
}

bool TestAdvisorWindow::select(const QString &choice)
{
    if (choices()->findItems(choice, Qt::MatchExactly).isEmpty() && !showAll()->isChecked())
        showAll()->click();
    QTreeWidget *list = choices();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->currentItem()->text(0) == choice)
            return true;
        QTest::keyClick(list, Qt::Key_Down);
    }
    return false;
}

bool TestAdvisorWindow::choose(const QString &choice)
{
    if (!select(choice))
        return false;
    QTest::keyClick(choices(), Qt::Key_Return);
    return true;
}

int TestAdvisorWindow::spaceBelow() const
{
    int bottom = 0;
    for (QWidget *part : m_advisor->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (part->isVisible())
            bottom = std::max(bottom, part->geometry().bottom());
    }
    return m_advisor->height() - 1 - bottom - m_advisor->layout()->contentsMargins().bottom();
}

void TestAdvisorWindow::followsTheGame()
{
    open();
    QCOMPARE(text("LabelExpected"), QStringLiteral("Expected final total with best play: 255.36"));
    QCOMPARE(text("LabelBestMove"), QStringLiteral("Best move: Roll"));
    QVERIFY(!choices()->isVisible());

    roll({2, 2, 5, 5, 5});
    QVERIFY(choices()->isVisible());
    // The best line leads the list, and the holds the player has (none) are marked.
    const QString best = text("LabelBestMove").mid(QStringLiteral("Best move: ").size());
    QCOMPARE(line(0)->text(0), best);
    QCOMPARE(line(0)->text(1), QStringLiteral("best"));
    const QList<QTreeWidgetItem *> marked = choices()->findItems(QStringLiteral("your holds"), Qt::MatchEndsWith, 2);
    QCOMPARE(marked.size(), 1);
    QCOMPARE(marked.front()->text(0), QStringLiteral("Keep none"));
    QCOMPARE(choices()->currentItem(), marked.front());

    // A hold made in the main window moves the mark.
    m_form->findChild<QCheckBox *>(QStringLiteral("CheckBox3"))->click();
    QCOMPARE(choices()->findItems(QStringLiteral("your holds"), Qt::MatchEndsWith, 2).front()->text(0),
             QStringLiteral("Keep 5"));
}

void TestAdvisorWindow::keepChosenSetsTheHolds()
{
    open();
    roll({6, 1, 6, 3, 6});
    m_form->findChild<QCheckBox *>(QStringLiteral("CheckBox2"))->click();
    QVERIFY(choose(QStringLiteral("Keep 6 6 6")));
    const bool expected[] = {true, false, true, false, true};
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(m_form->findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(n))->isChecked(), expected[n - 1]);
    QVERIFY(choices()->currentItem()->text(2).endsWith(QStringLiteral("your holds")));
    QCOMPARE(choices()->currentItem()->text(0), QStringLiteral("Keep 6 6 6"));
}

void TestAdvisorWindow::rowChosenScoresIt()
{
    open();
    roll({2, 2, 5, 5, 5});
    QVERIFY(choose(QStringLiteral("Score Full House")));
    QVERIFY(m_form->sheet().IsUsed(Row::FullHouse));
    QCOMPARE(m_form->sheet().Value(Row::FullHouse), 25);
}

void TestAdvisorWindow::costAfterAScoringThatWasNotBest()
{
    open();
    roll({2, 2, 5, 5, 5});
    QTest::mouseClick(m_form->findChild<Label *>(QStringLiteral("LabelChance")), Qt::LeftButton);
    const QRegularExpression verdict(QStringLiteral(
        "^You scored Chance; the best choice was (Score [A-Za-z0-9 ]+|Keep[0-9 ]+); it cost ([0-9]+\\.[0-9]{2}) points\\.$"));
    const QRegularExpressionMatch match = verdict.match(text("LabelVerdict"));
    QVERIFY2(match.hasMatch(), qPrintable(text("LabelVerdict")));
    QVERIFY(match.captured(2).toDouble() > 0);

    // Taking the best choice costs nothing.
    roll({1, 2, 3, 4, 5});
    QCOMPARE(text("LabelBestMove"), QStringLiteral("Best move: Score Large Straight"));
    QVERIFY(choose(QStringLiteral("Score Large Straight")));
    QCOMPARE(text("LabelVerdict"), QStringLiteral("You scored Large Straight: the best choice."));
}

void TestAdvisorWindow::remembersWhereItWas()
{
    open();
    m_advisor->move(40, 50);
    m_form->close();
    // Quitting closes the advisor's window too; that close is not the player's.
    m_advisor->close();
    m_form.reset();

    m_form = ScriptedMainForm(&m_dice, &m_player);
    m_form->show();
    m_advisor = m_form->findChild<QWidget *>(QStringLiteral("TAdvisorForm"));
    QVERIFY(m_advisor);
    QTRY_VERIFY(m_advisor->isVisible());
    QCOMPARE(m_advisor->pos(), QPoint(40, 50));
    // Back beside the game, it leaves the keyboard in the game.
    QTRY_COMPARE(QApplication::activeWindow(), m_form.get());
    QVERIFY(m_form->isAncestorOf(QApplication::focusWidget()));

    // Closed by the player, it stays closed at the next start.
    m_advisor->close();
    m_form->close();
    m_form = ScriptedMainForm(&m_dice, &m_player);
    m_form->show();
    QVERIFY(!m_form->findChild<QWidget *>(QStringLiteral("TAdvisorForm")));
}

// With the advisor in front the game's keys still play the game: the Roll button's letter,
// the digits (the keypad's too), undo, the hint and a new game.
void TestAdvisorWindow::gameKeysWorkInTheAdvisor()
{
    open();
    m_advisor->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_advisor);
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    m_dice->script(std::array{2, 2, 5, 5, 5});
    press(Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(m_form->sheet().RollNumber(), 1u);
    press(Qt::Key_3);
    QVERIFY(m_form->sheet().IsHeld(3));
    press(Qt::Key_4, Qt::KeypadModifier);
    QVERIFY(m_form->sheet().IsHeld(4));
    press(Qt::Key_I, Qt::ControlModifier);
    QTRY_VERIFY(m_form->findChild<QWidget *>(QStringLiteral("HintMark"))->isVisible());
    m_form->LabelDie1Click(Row::FullHouse);
    QVERIFY(m_form->sheet().IsUsed(Row::FullHouse));
    press(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!m_form->sheet().IsUsed(Row::FullHouse));
    press(Qt::Key_F2);
    QCOMPARE(m_form->sheet().RollNumber(), 0u);
    QCOMPARE(QApplication::activeWindow(), m_advisor);
}

// The list has the keyboard as soon as it shows: Enter plays the choice selected in it.
void TestAdvisorWindow::enterPlaysTheSelectedChoiceAtOnce()
{
    open();
    m_advisor->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_advisor);
    roll({2, 2, 5, 5, 5});
    QCOMPARE(QApplication::focusWidget(), choices());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QCOMPARE(choices()->currentItem()->text(0), QStringLiteral("Keep 5 5 5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!m_form->sheet().IsHeld(1) && m_form->sheet().IsHeld(3) && m_form->sheet().IsHeld(5));
    // Wherever else the keyboard is in the window.
    m_form->StartNewGame();
    roll({1, 2, 3, 4, 5});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    showAll()->setFocus();
    QTest::keyClick(showAll(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(m_form->sheet().IsUsed(Row::LargeStraight));
}

// The main window's place is a convenience: a store that refuses it says nothing as the game
// closes, and the advisor's place is saved after it all the same.
void TestAdvisorWindow::closingOnAStoreThatRefusesThePlace()
{
#ifdef Q_OS_WIN
    QSKIP("On Windows the places are in the registry, which no trigger can make refuse them");
#endif
    open();
    m_advisor->move(40, 50);
    QCOMPARE(m_store.execRaw("CREATE TRIGGER refuse_insert BEFORE INSERT ON key_values WHEN NEW.folded_name = 'ypos' "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                             "CREATE TRIGGER refuse_update BEFORE UPDATE ON key_values WHEN NEW.folded_name = 'ypos' "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END;"),
             QString());
    m_form->close();
    QVERIFY(!m_form->isVisible());
    QCOMPARE(LoadWindowPosition(), std::optional<QPoint>());
    TRegistry store;
    Settings settings;
    LoadGroup(StoredGroup::AdvisorWindow, settings, QString(), store);
    QVERIFY(settings.advisor.open);
    QCOMPARE(settings.advisor.place, std::optional<QPoint>(QPoint(40, 50)));
}

// A stored place where the whole window does not fit the screen is not used, however far off
// it lies: the window opens beside the main window.
void TestAdvisorWindow::storedPlaceOffTheScreen_data()
{
    QTest::addColumn<qint32>("x");
    QTest::addColumn<qint32>("y");
    QTest::newRow("near the largest number") << std::numeric_limits<qint32>::max() - 10 << 50;
    QTest::newRow("near the smallest number") << 40 << std::numeric_limits<qint32>::min() + 10;
    QTest::newRow("partly off the right edge") << 790 << 50;
}

void TestAdvisorWindow::storedPlaceOffTheScreen()
{
    QFETCH(qint32, x);
    QFETCH(qint32, y);
    m_form.reset();
    {
        TRegistry store;
        QVERIFY(store.OpenKey(QString::fromLatin1(MainKeyPath), true));
        store.WriteBool(QStringLiteral("AdvisorOpen"), true);
        store.WriteInteger(QStringLiteral("AdvisorXPos"), x);
        store.WriteInteger(QStringLiteral("AdvisorYPos"), y);
    }
    m_form = ScriptedMainForm(&m_dice, &m_player);
    m_form->show();
    m_advisor = m_form->findChild<QWidget *>(QStringLiteral("TAdvisorForm"));
    QVERIFY(m_advisor);
    QTRY_VERIFY(m_advisor->isVisible());
    QVERIFY(m_advisor->pos() != QPoint(x, y));
    // Beside the main window, where the advisor goes when no stored place serves.
    const QPoint beside = m_form->frameGeometry().topRight() + QPoint(8, 0);
    QVERIFY2((m_advisor->pos() - beside).manhattanLength() < 10,
             qPrintable(QStringLiteral("%1,%2").arg(m_advisor->x()).arg(m_advisor->y())));
}

void TestAdvisorWindow::saysWhenTheAdviceIsMissing_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::newRow("missing") << false;
    // Read from, it would hold the window for good.
    QTest::newRow("a pipe in its place") << true;
}

void TestAdvisorWindow::saysWhenTheAdviceIsMissing()
{
    QFETCH(bool, pipe);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = pipe ? dir.filePath(QStringLiteral("Quorbel.advice")) : QStringLiteral("/nonexistent/Quorbel.advice");
    if (pipe) {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps no pipes among the files of a folder");
#else
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
#endif
    }
    m_form->session().setAdviceFile(file);
    open();
    QVERIFY(text("LabelExpected").startsWith(QStringLiteral("Advice is unavailable: ")));
    QVERIFY(text("LabelExpected").contains(file));
    roll({2, 2, 5, 5, 5});
    QTest::mouseClick(m_form->findChild<Label *>(QStringLiteral("LabelChance")), Qt::LeftButton);
    QVERIFY(m_form->sheet().IsUsed(Row::Chance));
}

void TestAdvisorWindow::lossesAgainstTheBest_data()
{
    QTest::addColumn<QList<int>>("faces");
    QTest::addColumn<QList<int>>("held");
    QTest::newRow("full house, nothing held") << QList<int>{2, 2, 5, 5, 5} << QList<int>{};
    QTest::newRow("a near tie") << QList<int>{1, 1, 3, 4, 6} << QList<int>{};
    QTest::newRow("another near tie") << QList<int>{1, 1, 2, 4, 5} << QList<int>{};
    QTest::newRow("poor holds, far down the list") << QList<int>{6, 1, 6, 3, 6} << QList<int>{2, 4};
}

// The best few with their losses against the best, near ties marked, and the player's holds
// wherever they stand.
void TestAdvisorWindow::lossesAgainstTheBest()
{
    QFETCH(QList<int>, faces);
    QFETCH(QList<int>, held);
    open();
    roll({faces[0], faces[1], faces[2], faces[3], faces[4]});
    for (int die : held)
        m_form->findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(die))->click();
    QVERIFY(!showAll()->isChecked());

    const Moment now = moment();
    const bool holdsFarDown = now.currentHolds >= TAdvisorForm::ShortList;
    QCOMPARE(choices()->topLevelItemCount(), TAdvisorForm::ShortList + (holdsFarDown ? 1 : 0));
    if (!held.isEmpty())
        QVERIFY(holdsFarDown);
    int ties = 0;
    for (int n = 0; n < choices()->topLevelItemCount(); ++n) {
        const int index = line(n)->data(0, Qt::UserRole).toInt();
        QCOMPARE(index, n < TAdvisorForm::ShortList ? n : now.currentHolds);
        const double cost = now.expectedFinal - now.choices[std::size_t(index)].value;
        const QString shown = line(n)->text(1);
        if (index == 0) {
            QCOMPARE(shown, QStringLiteral("best"));
        } else {
            QVERIFY2(shown == QStringLiteral("0.00") || shown == QStringLiteral("\u2212") + QString::number(cost, 'f', 2),
                     qPrintable(shown));
        }
        const bool tie = index > 0 && cost < TAdvisorForm::EquallyGood;
        QCOMPARE(line(n)->text(2).contains(QStringLiteral("equally good")), tie);
        QCOMPARE(line(n)->text(2).contains(QStringLiteral("your holds")), index == now.currentHolds);
        ties += tie;
    }
    QCOMPARE(ties > 0, QTest::currentDataTag() == QLatin1String("a near tie")
                           || QTest::currentDataTag() == QLatin1String("another near tie"));
}

// Every choice on request, and the request kept for the next time the game starts.
void TestAdvisorWindow::showAllIsRemembered()
{
    open();
    roll({2, 2, 5, 5, 5});
    QVERIFY(!storedShowAll());
    showAll()->click();
    QCOMPARE(std::size_t(choices()->topLevelItemCount()), moment().choices.size());
    QVERIFY(storedShowAll());

    m_form->close();
    m_form = ScriptedMainForm(&m_dice, &m_player);
    m_form->show();
    m_advisor = m_form->findChild<QWidget *>(QStringLiteral("TAdvisorForm"));
    QVERIFY(m_advisor);
    QTRY_VERIFY(m_advisor->isVisible());
    QVERIFY(showAll()->isChecked());
    roll({1, 3, 3, 4, 6});
    QCOMPARE(std::size_t(choices()->topLevelItemCount()), moment().choices.size());

    showAll()->click();
    QCOMPARE(choices()->topLevelItemCount(), TAdvisorForm::ShortList + 1);
    QVERIFY(!storedShowAll());
}

// The thirteenth scoring shows the review while the end of the game is still on show: no move
// is offered on the finished sheet, and every turn is listed with what it cost.
void TestAdvisorWindow::reviewAsTheGameEnds()
{
    open();
    const std::pair<QList<int>, const char *> turns[] = {
        {{1, 2, 3, 4, 6}, "LabelDie1"}, {{1, 2, 3, 4, 6}, "LabelDie2"}, {{1, 2, 3, 4, 6}, "LabelDie3"},
        {{1, 2, 3, 4, 6}, "LabelDie4"}, {{1, 2, 3, 4, 6}, "LabelDie5"}, {{1, 2, 3, 4, 6}, "LabelDie6"},
        {{1, 2, 3, 4, 6}, "Label3Kind"}, {{1, 2, 3, 4, 6}, "Label4Kind"}, {{1, 2, 3, 4, 6}, "LabelFullHouse"},
        {{1, 2, 3, 4, 6}, "LabelSmStraight"}, {{1, 2, 3, 4, 6}, "LabelLgStraight"},
        {{1, 2, 3, 4, 6}, "LabelQuorbel"}, {{1, 2, 3, 4, 6}, "LabelChance"},
    };
    for (const auto &[faces, row] : turns) {
        roll({faces[0], faces[1], faces[2], faces[3], faces[4]});
        if (QLatin1String(row) == QLatin1String("LabelSmStraight")) {
            // One keep, so that a turn's keeps count in its cost.
            m_form->findChild<QCheckBox *>(QStringLiteral("CheckBox5"))->click();
            roll({1, 2, 3, 4});
        }
        if (QLatin1String(row) != QLatin1String("LabelChance"))
            QTest::mouseClick(m_form->findChild<Label *>(QLatin1String(row)), Qt::LeftButton);
    }

    QStringList seen;
    int turnLines = 0;
    QString costliest;
    QString costliestTurnCost;
    QFont costliestFont;
    const auto answered = whenModal<QDialog>([&](QDialog *summary) {
        for (QWidget *part : m_advisor->findChildren<QWidget *>()) {
            if (part->isVisible() && !part->objectName().isEmpty())
                seen << part->objectName();
        }
        auto *turnsList = m_advisor->findChild<QTreeWidget *>(QStringLiteral("TreeTurns"));
        turnLines = turnsList->topLevelItemCount();
        costliest = text("LabelCostliest");
        const Review &review = *m_form->session().coach()->review();
        costliestTurnCost = turnsList->topLevelItem(review.costliestTurn)->text(2);
        costliestFont = turnsList->topLevelItem(review.costliestTurn)->font(0);
        summary->accept();
    });
    QTest::mouseClick(m_form->findChild<Label *>(QStringLiteral("LabelChance")), Qt::LeftButton);
    QVERIFY(*answered);
    QVERIFY(seen.contains(QStringLiteral("GroupBoxReview")));
    QVERIFY(!seen.contains(QStringLiteral("LabelBestMove")));
    QVERIFY(!seen.contains(QStringLiteral("TreeChoices")));
    QCOMPARE(turnLines, 13);
    QVERIFY2(costliest.startsWith(QStringLiteral("The costliest turn was turn ")), qPrintable(costliest));
    QVERIFY(costliest.endsWith(costliestTurnCost + QLatin1Char('.')));
    QVERIFY(costliestFont.bold());

    // The next game offers its first roll, with the review still beside it until that roll.
    QCOMPARE(text("LabelBestMove"), QStringLiteral("Best move: Roll"));
    QVERIFY(m_advisor->findChild<QGroupBox *>(QStringLiteral("GroupBoxReview"))->isVisible());
    roll({2, 2, 5, 5, 5});
    QVERIFY(!m_advisor->findChild<QGroupBox *>(QStringLiteral("GroupBoxReview"))->isVisible());
}

// No state leaves a large empty area; a list takes the room the player gives the window, and
// keeps it for the moments that follow.
void TestAdvisorWindow::fitsWhatItShows()
{
    open();
    // From roll to roll the window keeps its size while it shows a list.
    {
        QList<QSize> sizes;
        roll({2, 2, 5, 5, 5});
        sizes << m_advisor->size();
        roll({1, 3, 4, 6, 6});
        sizes << m_advisor->size();
        roll({1, 1, 2, 2, 3});
        sizes << m_advisor->size();
        m_form->LabelDie1Click(Row::Chance);
        roll({6, 6, 6, 2, 3});
        sizes << m_advisor->size();
        // It may grow for more lines, never shrink and grow back.
        for (qsizetype i = 1; i < sizes.size(); ++i)
            QVERIFY2(sizes[i].height() >= sizes[i - 1].height(), qPrintable(QDebug::toString(sizes)));
        m_form->StartNewGame();
    }
    const int slack = 8;
    QVERIFY2(spaceBelow() <= slack, qPrintable(QString::number(spaceBelow())));
    QCOMPARE(m_advisor->maximumHeight(), m_advisor->height());

    roll({2, 2, 5, 5, 5});
    QVERIFY2(spaceBelow() <= slack, qPrintable(QString::number(spaceBelow())));
    const int listHeight = choices()->height();
    const int rows = choices()->topLevelItemCount();
    QVERIFY(choices()->visualItemRect(line(rows - 1)).bottom() < choices()->viewport()->height());

    showAll()->click();
    QVERIFY2(spaceBelow() <= slack, qPrintable(QString::number(spaceBelow())));
    QVERIFY(choices()->height() > listHeight);

    // Made taller by the player, the window gives the room to the list, also after a roll.
    const auto extraRoom = [this] { return choices()->height() - choices()->sizeHint().height(); };
    const int before = choices()->height();
    const int roomBefore = extraRoom();
    m_advisor->resize(m_advisor->width(), m_advisor->height() + 120);
    QTRY_COMPARE(choices()->height(), before + 120);
    m_form->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->click();
    roll({5, 5, 5, 6});
    QCOMPARE(extraRoom(), roomBefore + 120);
    QVERIFY(spaceBelow() <= slack);

    // Back to a moment without a list, nothing is left empty.
    QTest::mouseClick(m_form->findChild<Label *>(QStringLiteral("LabelChance")), Qt::LeftButton);
    QVERIFY2(spaceBelow() <= slack, qPrintable(QString::number(spaceBelow())));
}

// The best move says how the turn is likely to end and what the left bonus chance is; a choice
// selected in the list says the same of itself, with the bonus chance before and after it.
void TestAdvisorWindow::reasonsOfTheBestAndTheSelected()
{
    open();
    const Coach &coach = *m_form->session().coach();
    const auto percent = [](double chance) { return QStringLiteral("%1\u00a0%").arg(std::lround(chance * 100)); };
    // The rows named, in the order named, with their chances.
    const auto rowsNamed = [](const QString &text) {
        QList<std::pair<QString, int>> rows;
        static const QRegularExpression row(QStringLiteral("([A-Za-z0-9 ]+)\u00a0([0-9]+)\u00a0%"));
        for (const QRegularExpressionMatch &match : row.globalMatch(text))
            rows << std::pair{match.captured(1).trimmed(), match.captured(2).toInt()};
        return rows;
    };

    // Before the first roll: the left bonus chance of the sheet.
    const TurnChances start = coach.bestOutlook(m_form->sheet());
    QVERIFY(start.lane[0] > 0.5 && start.lane[0] < 0.9);
    QCOMPARE(text("LabelBestWhy"), QStringLiteral("Bonus ") + percent(start.lane[0]) + QLatin1Char('.'));

    roll({1, 2, 3, 4, 6});
    const TurnChances best = coach.bestOutlook(m_form->sheet());
    const QString bestWhy = text("LabelBestWhy");
    QVERIFY2(bestWhy.startsWith(QStringLiteral("Best play ends this turn in ")), qPrintable(bestWhy));
    const auto named = rowsNamed(bestWhy.section(QLatin1Char(';'), 0, 0).mid(27));
    QVERIFY(!named.isEmpty());
    double shown = 0;
    for (int i = 0; i < named.size(); ++i) {
        QVERIFY(named[i].second > 5);
        QVERIFY(i == 0 || named[i - 1].second >= named[i].second);
        shown += named[i].second;
    }
    QVERIFY(shown <= 101);
    QVERIFY(named.contains(std::pair{QStringLiteral("Small Straight"), int(std::lround(best.lane[Row::SmallStraight] * 100))}));
    QVERIFY(bestWhy.endsWith(QStringLiteral("; bonus ") + percent(best.lane[0]) + QLatin1Char('.')));
    // The selection starts on the player's holds (none), which are not the best.
    QVERIFY2(text("LabelSelectedWhy").startsWith(QStringLiteral("Keep none ends this turn in ")),
             qPrintable(text("LabelSelectedWhy")));
    choices()->setFocus();
    QTest::keyClick(choices(), Qt::Key_Home);
    QVERIFY(!m_advisor->findChild<QLabel *>(QStringLiteral("LabelSelectedWhy"))->isVisible());

    // A keep further down, then a row: each with the bonus chance it leaves.
    QTest::keyClick(choices(), Qt::Key_Down);
    const Choice second = moment().choices[1];
    QCOMPARE(second.kind, Choice::Kind::Keep);
    const TurnChances afterSecond = coach.outlook(m_form->sheet(), second);
    QVERIFY(m_advisor->findChild<QLabel *>(QStringLiteral("LabelSelectedWhy"))->isVisible());
    QVERIFY2(text("LabelSelectedWhy").startsWith(line(1)->text(0) + QStringLiteral(" ends this turn in ")),
             qPrintable(text("LabelSelectedWhy")));
    QVERIFY(text("LabelSelectedWhy").endsWith(QStringLiteral("; bonus %1 \u2192 %2.")
                                                  .arg(percent(best.lane[0]), percent(afterSecond.lane[0]))));
    QVERIFY(select(QStringLiteral("Score Six")));
    const int six = choices()->currentItem()->data(0, Qt::UserRole).toInt();
    const TurnChances afterSix = coach.outlook(m_form->sheet(), moment().choices[std::size_t(six)]);
    QCOMPARE(afterSix.lane[Row::Six], 1.0);
    QCOMPARE(text("LabelSelectedWhy"), QStringLiteral("Score Six: bonus %1 \u2192 %2.")
                                           .arg(percent(best.lane[0]), percent(afterSix.lane[0])));
    QVERIFY(afterSix.lane[0] < best.lane[0]);
}

// Before a roll the hint only says so: nothing is marked and the advisor stays closed.
void TestAdvisorWindow::hintBeforeARoll()
{
    auto *hint = m_form->findChild<HintMark *>(QStringLiteral("HintMark"));
    QVERIFY(hint);
    const QImage before = m_form->grab().toImage();
    QTest::keyClick(m_form.get(), Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(hint->accessibleName(), QStringLiteral("Hint: Roll"));
    QCOMPARE(QAccessible::queryAccessibleInterface(hint)->text(QAccessible::Name), QStringLiteral("Hint: Roll"));
    QCOMPARE(m_form->grab().toImage(), before);
    QVERIFY(!m_form->findChild<QWidget *>(QStringLiteral("TAdvisorForm")));
}

void TestAdvisorWindow::hintMarksTheBestMove_data()
{
    QTest::addColumn<QList<int>>("faces");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QStringList>("marked"); // the widgets the marks go round
    QTest::newRow("dice to keep") << QList<int>{5, 2, 5, 1, 5} << QStringLiteral("Keep 5 5 5, dice 1, 3, 5")
                                  << QStringList{QStringLiteral("Die1"), QStringLiteral("Die3"), QStringLiteral("Die5")};
    QTest::newRow("a row to score") << QList<int>{1, 2, 3, 4, 5} << QStringLiteral("Score Large Straight")
                                    << QStringList{QStringLiteral("LabelLgStraight"), QStringLiteral("LabelLgStraightValue")};
}

// The best move marked on the main window for a moment: the marks lie round the dice to keep
// or the row to score and nowhere else, no label changes, and the advisor stays closed.
void TestAdvisorWindow::hintMarksTheBestMove()
{
    QFETCH(QList<int>, faces);
    QFETCH(QString, said);
    QFETCH(QStringList, marked);
    roll({faces[0], faces[1], faces[2], faces[3], faces[4]});
    auto *hint = m_form->findChild<HintMark *>(QStringLiteral("HintMark"));
    const auto labels = m_form->findChildren<Label *>();
    const auto looks = [&labels] {
        QStringList all;
        for (const Label *label : labels) {
            const QRect place = label->geometry();
            all << QStringLiteral("%1 %2 %3 %4,%5 %6x%7").arg(label->objectName(), label->text(),
                                                              label->textColor().name())
                       .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
        }
        return all;
    };
    const QStringList looksBefore = looks();
    const QImage before = m_form->grab().toImage();

    QTest::keyClick(m_form.get(), Qt::Key_I, Qt::ControlModifier);
    QVERIFY(hint->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(hint)->text(QAccessible::Name), QStringLiteral("Hint: ") + said);
    QVERIFY(!m_form->findChild<QWidget *>(QStringLiteral("TAdvisorForm")));
    QCOMPARE(looks(), looksBefore);

    QRegion allowed;
    for (const QString &name : marked) {
        const QWidget *part = m_form->findChild<QWidget *>(name);
        allowed += QRect(part->mapTo(m_form.get(), QPoint(0, 0)), part->size()).adjusted(-3, -2, 3, 2);
    }
    const QImage during = m_form->grab().toImage();
    QCOMPARE(during.size(), before.size());
    QRegion changed;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (during.pixel(x, y) != before.pixel(x, y))
                changed += QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!changed.isEmpty());
    QVERIFY((changed - allowed).isEmpty());
    for (const QString &name : marked) {
        const QWidget *part = m_form->findChild<QWidget *>(name);
        const QRect ring = QRect(part->mapTo(m_form.get(), QPoint(0, 0)), part->size()).adjusted(-3, -2, 3, 2);
        QVERIFY2(changed.intersects(ring), qPrintable(name));
    }

    // Only for a moment.
    QTRY_VERIFY_WITH_TIMEOUT(!hint->isVisible(), HintMark::ShownFor + 2000);
    QCOMPARE(m_form->grab().toImage(), before);
    QCOMPARE(hint->accessibleName(), QStringLiteral("Hint"));

    // A change of the game takes it away at once.
    QTest::keyClick(m_form.get(), Qt::Key_I, Qt::ControlModifier);
    QVERIFY(hint->isVisible());
    m_form->findChild<QCheckBox *>(QStringLiteral("CheckBox2"))->click();
    QVERIFY(!hint->isVisible());
}

QTEST_MAIN(TestAdvisorWindow)
#include "tst_advisorwindow.moc"
