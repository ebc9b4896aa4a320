// The game on a Wayland compositor: the window shows, a turn plays, and the places stored from
// another desktop are passed over without a word.
#include "gamefont.h"
#include "label.h"
#include "modalguard.h"
#include "registry.h"
#include "scriptedmainform.h"
#include "settings.h"
#include "storedgroups.h"
#include "storefixture.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

// Runs one turn against a per-test store: places are saved first, then the form is built with
// scripted dice, and widgets are found by object name and driven with clicks and keys. The form is
// local to the test, so it is gone before cleanup() tears the store down, even when a check
// returns early.
class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { m_store.setUp(); }
    void cleanup() { m_store.tearDown(); }
    void playsATurn();

private:
    StoreFixture m_store;
};

void TestWayland::initTestCase()
{
    // A failure here stops the run before playsATurn(), so the test cannot pass on another
    // platform plugin.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    InstallGameFont();
}

void TestWayland::playsATurn()
{
    // Anything Qt or the game says on the way is a fault here.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // Both places must be in the store before the form is built, or there would be nothing to pass
    // over.
    SaveWindowPosition(QPoint(40, 30));
    TRegistry registry;
    SaveAdvisorWindow({true, QPoint(400, 30)}, registry);

    FixedDice *dice = nullptr;
    RecordingPlayer *player = nullptr;
    std::unique_ptr<TMainForm> form = ScriptedMainForm(&dice, &player);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    auto *roll = form->findChild<QPushButton *>(QStringLiteral("ButtonRoll"));
    // Dice 2, 3 and 5 show fives and get held; the other two are rolled again.
    dice->script(std::initializer_list<int>{2, 5, 5, 1, 5});
    QTest::mouseClick(roll, Qt::LeftButton);
    QTest::mouseClick(form->findChild<QWidget *>(QStringLiteral("Die2")), Qt::LeftButton, {}, QPoint(16, 16));
    QTRY_VERIFY(form->findChild<QCheckBox *>(QStringLiteral("CheckBox2"))->isChecked());
    form->findChild<QCheckBox *>(QStringLiteral("CheckBox3"))->click();
    form->findChild<QCheckBox *>(QStringLiteral("CheckBox5"))->click();
    // Just two values, for the two dice not held: 5 + 5 with the three held fives makes 25.
    dice->script(std::initializer_list<int>{5, 5});
    QTest::mouseClick(roll, Qt::LeftButton);
    // A die wrongly held would leave a value undrawn.
    QVERIFY(dice->allDrawn());
    auto *fives = form->findChild<Label *>(QStringLiteral("Label5"));
    // The row shows its score before it is chosen; the click below enters it.
    QCOMPARE(fives->text(), QStringLiteral("25"));
    QTest::mouseClick(fives, Qt::LeftButton);
    QTRY_VERIFY(form->findChild<Label *>(QStringLiteral("LabelDie5"))->font().strikeOut());
    QCOMPARE(form->findChild<Label *>(QStringLiteral("LabelTotalValue"))->text(), QStringLiteral("25"));

    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    auto *advisor = form->findChild<QWidget *>(QStringLiteral("TAdvisorForm"));
    QVERIFY(advisor);
    QVERIFY(QTest::qWaitForWindowExposed(advisor));
    // Tied to the game's window, so the compositor places it as a desktop places a tool window.
    QCOMPARE(advisor->windowHandle()->transientParent(), form->windowHandle());

    form->findChild<QAction *>(QStringLiteral("ActionStatistics"))->trigger();
    QWidget *statistics = nullptr;
    // The lookup sits inside the retried condition, so a window created late is still found and
    // the pointer is set for the checks below.
    QTRY_VERIFY((statistics = form->findChild<QWidget *>(QStringLiteral("StatisticsFM"))) && statistics->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(statistics));
    QCOMPARE(statistics->windowHandle()->transientParent(), form->windowHandle());
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
