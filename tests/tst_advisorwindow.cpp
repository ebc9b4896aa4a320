// The advisor window on the real main window: it follows a scripted game and plays choices.
#include "label.h"
#include "modalguard.h"
#include "pixelfonts.h"
#include "registry.h"
#include "scriptedmainform.h"
#include "storefixture.h"
#include "storedvalues.h"

#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include <limits>

#include <sys/stat.h>

class TestAdvisorWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutes(); }
    void init();
    void cleanup();
    void followsTheGame();
    void keepChosenSetsTheHolds();
    void rowChosenScoresIt();
    void costAfterAScoringThatWasNotBest();
    void remembersWhereItWas();
    void storedPlaceOffTheScreen_data();
    void storedPlaceOffTheScreen();
    void saysWhenTheAdviceIsMissing_data();
    void saysWhenTheAdviceIsMissing();

private:
    void open();
    void roll(std::initializer_list<int> faces);
    QString text(const char *label) const { return m_advisor->findChild<QLabel *>(QLatin1String(label))->text(); }
    QListWidget *choices() const { return m_advisor->findChild<QListWidget *>(QStringLiteral("ListChoices")); }
    // Moves through the list with the arrow keys to the line that starts so, then presses Enter.
    bool choose(const QString &start);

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

bool TestAdvisorWindow::choose(const QString &start)
{
    QListWidget *list = choices();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < list->count(); ++i) {
        if (list->currentItem()->text().startsWith(start)) {
            QTest::keyClick(list, Qt::Key_Return);
            return true;
        }
        QTest::keyClick(list, Qt::Key_Down);
    }
    return false;
}

void TestAdvisorWindow::followsTheGame()
{
    open();
    QCOMPARE(text("LabelExpected"), QStringLiteral("Expected final total with best play: 255.36"));
    QCOMPARE(text("LabelBestMove"), QStringLiteral("Best move: Roll"));
    QVERIFY(!choices()->isVisible());

    roll({2, 2, 5, 5, 5});
    QVERIFY(choices()->isVisible());
    QVERIFY(choices()->count() > 13);
    // The best line leads the list, and the holds the player has (none) are marked.
    const QString best = text("LabelBestMove").mid(QStringLiteral("Best move: ").size());
    QVERIFY2(choices()->item(0)->text().startsWith(best + QStringLiteral(": ")), qPrintable(best));
    const QList<QListWidgetItem *> marked = choices()->findItems(QStringLiteral("(your holds)"), Qt::MatchEndsWith);
    QCOMPARE(marked.size(), 1);
    QVERIFY(marked.front()->text().startsWith(QStringLiteral("Keep none: ")));

    // A hold made in the main window moves the mark.
    m_form->findChild<QCheckBox *>(QStringLiteral("CheckBox3"))->click();
    QCOMPARE(choices()->findItems(QStringLiteral("(your holds)"), Qt::MatchEndsWith).front()->text().left(7),
             QStringLiteral("Keep 5:"));
}

void TestAdvisorWindow::keepChosenSetsTheHolds()
{
    open();
    roll({6, 1, 6, 3, 6});
    m_form->findChild<QCheckBox *>(QStringLiteral("CheckBox2"))->click();
    QVERIFY(choose(QStringLiteral("Keep 6 6 6: ")));
    const bool expected[] = {true, false, true, false, true};
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(m_form->findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(n))->isChecked(), expected[n - 1]);
    QCOMPARE(choices()->currentItem()->text().endsWith(QStringLiteral("(your holds)")), true);
}

void TestAdvisorWindow::rowChosenScoresIt()
{
    open();
    roll({2, 2, 5, 5, 5});
    QVERIFY(choose(QStringLiteral("Score Full House: ")));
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
    QVERIFY(choose(QStringLiteral("Score Large Straight: ")));
    QVERIFY(text("LabelVerdict").endsWith(QStringLiteral("it cost 0.00 points.")));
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

    // Closed by the player, it stays closed at the next start.
    m_advisor->close();
    m_form->close();
    m_form = ScriptedMainForm(&m_dice, &m_player);
    m_form->show();
    QVERIFY(!m_form->findChild<QWidget *>(QStringLiteral("TAdvisorForm")));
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
    if (pipe)
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    m_form->session().setAdviceFile(file);
    open();
    QVERIFY(text("LabelExpected").startsWith(QStringLiteral("Advice is unavailable: ")));
    QVERIFY(text("LabelExpected").contains(file));
    roll({2, 2, 5, 5, 5});
    QTest::mouseClick(m_form->findChild<Label *>(QStringLiteral("LabelChance")), Qt::LeftButton);
    QVERIFY(m_form->sheet().IsUsed(Row::Chance));
}

QTEST_MAIN(TestAdvisorWindow)
#include "tst_advisorwindow.moc"
