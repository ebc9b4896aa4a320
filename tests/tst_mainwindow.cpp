// The main window on screen: layout, a fresh game, commands, clicks, keys and what a screen reader hears.
#include "tst_mainwindow.h"

#include "aboutfm.h"
#include "builtfile.h"
#include "dieimage.h"
#include "eventqueue.h"
#include "gamefont.h"
#include "helpfilename.h"
#include "label.h"
#include "modalguard.h"
#include "rampprogressbar.h"
#include "scriptedmainform.h"
#include "settings.h"
#include "storedgroups.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// Runs once before the first test. Qt Test skips all the test functions if a check in here fails,
// so a missing help file stops the whole run rather than breaking single tests.
void TestMainWindow::initTestCase()
{
    m_store.setUp();
    InstallGameFont();
    // The window looks for the help file named after its program.
    const QString help = HelpFileFor(QCoreApplication::applicationFilePath());
    // QFile::copy refuses to overwrite, so copies left by an earlier run have to go first.
    // Removing a file that isn't there just returns false, which is ignored.
    for (const QString &file : {help, DigestFileFor(help)})
        QFile::remove(file);
    QVERIFY(QFile::copy(QStringLiteral(QUORBEL_HELP_FILE), help));
    QVERIFY(QFile::copy(DigestFileFor(QStringLiteral(QUORBEL_HELP_FILE)), DigestFileFor(help)));
}

void TestMainWindow::cleanupTestCase()
{
    m_store.tearDown();
}

// Runs before each test function and again before each of its data rows, so every row starts with
// its own window, dice script and player. The _data functions run outside this pair, so m_form
// holds no window there.
void TestMainWindow::init()
{
    m_form = ScriptedMainForm(&m_dice, &m_player);
}

void TestMainWindow::cleanup()
{
    m_form.reset();
}

// Scripts the dice and presses Roll in one step. Only dice that aren't held use up a face: with
// two dice held the list has three entries, and with all five held it is empty. The window need
// not be on screen for this.
void TestMainWindow::roll(std::initializer_list<int> faces)
{
    m_dice->script(faces);
    child<QPushButton>("ButtonRoll")->click();
}

// Needed by tests that send keys or ask for the focus widget, because QApplication::focusWidget()
// is null while none of the program's windows is active. The check returns from this helper only;
// the calling test goes on, with the failure recorded.
void TestMainWindow::showActive()
{
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

// Gives the caption label's accessible name and value as one line, such as "Two: offers 4". If
// description and value disagree, a fixed text comes back that matches no expected line, so the
// calling comparison fails.
QString TestMainWindow::heard(const char *name) const
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(child<Label>(name));
    // AT-SPI has no text value; its screen readers get the state as the description.
    if (face->text(QAccessible::Description) != face->text(QAccessible::Value))
        return QStringLiteral("description differs");
    return face->text(QAccessible::Name) + QStringLiteral(": ") + face->text(QAccessible::Value);
}

// Runs the real event loop and reports whether closing the window ended it with code 0. The close
// is queued first because exec() blocks; the zero timer fires once the loop is running. If the
// loop is still going after five seconds, the second timer ends it with code 1 and the result is
// false.
bool TestMainWindow::closingEndsTheProgram()
{
    QTimer::singleShot(0, m_form.get(), &QWidget::close);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    giveUp.start(5000);
    return QCoreApplication::exec() == 0;
}

// Builds one row per named widget: the irregular ones from a table, the dice and the sheet's rows
// from their spacing. Positions are relative to the widget's parent, so those inside a frame start
// again near 0.
void TestMainWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");

    const QColor gray(128, 128, 128), blue(0, 0, 255), purple(128, 0, 128), black(0, 0, 0);
    // An invalid colour, used in rows for widgets that aren't labels; layout() compares colours
    // for labels only.
    const QColor none;
    // Self-sizing value labels are given by their right edge: x is the edge, width 0.
    const struct
    {
        const char *name;
        QRect geometry;
        const char *text;
        QColor color;
    } rows[] = {
        {"LabelTotal", {18, 302, 37, 16}, "Total", blue},
        {"LabelTotalValue", {126, 302, 0, 16}, "0", blue},
        {"LabelBonus", {18, 326, 79, 16}, "Bonus (-63)", purple},
        {"LabelBonusValue", {126, 326, 0, 16}, "0", purple},
        {"LabelGameTotal", {163, 350, 82, 16}, "Game Total", blue},
        {"LabelGameTotalValue", {307, 350, 0, 16}, "0", blue},
        {"GroupBoxDice", {12, 26, 307, 85}, "", none},
        {"GroupBoxProgress", {12, 116, 223, 37}, "", none},
        {"ButtonRoll", {246, 125, 73, 25}, "&Roll", none},
        {"GroupBoxLeft", {12, 158, 127, 127}, "", none},
        {"GroupBoxRight", {156, 158, 163, 145}, "", none},
        {"GroupBoxBonusQuorbel", {156, 308, 163, 37}, "", none},
        {"ToolBar1", {0, 0, 332, 23}, "", none},
        {"ToolButton1", {0, 0, 41, 21}, "&Game", none},
        {"ToolButton2", {41, 0, 41, 21}, "&Tools", none},
        {"ToolButton3", {82, 0, 41, 21}, "&Help", none},
        {"ProgressBar", {12, 16, 133, 13}, "", none},
        {"LabelRollNum", {156, 14, 41, 16}, "Roll #", black},
        {"LabelRollNumValue", {212, 14, 0, 16}, "0", blue},
        {"LabelBonusQuorbel", {8, 13, 143, 16}, "Bonus Quorbel", gray},
        {"LabelBonusQuorbelValue", {151, 13, 0, 16}, "0", gray},
    };
    // The widget's name serves twice, as the row's tag in the test report and as the value that
    // layout() looks up.
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.name << row.geometry << row.text << row.color;

    // The dice stand 54 pixels apart, each hold box under its die and 10 pixels further right.
    for (int n = 1; n <= 5; ++n) {
        // For n = 3 the die stands at x = 29 + 54 * 2 = 137 and its hold box at 147.
        const QString die = QStringLiteral("Die%1").arg(n);
        const QString box = QStringLiteral("CheckBox%1").arg(n);
        QTest::newRow(qPrintable(die)) << die << QRect(29 + 54 * (n - 1), 18, 32, 32) << QString() << none;
        QTest::newRow(qPrintable(box)) << box << QRect(39 + 54 * (n - 1), 60, 22, 17) << QString() << none;
    }
    // The sheet's rows, 18 pixels apart; a fresh game shows them all gray.
    const char *leftCaptions[] = {"Ace", "Two", "Three", "Four", "Five", "Six"};
    for (int n = 1; n <= 6; ++n) {
        // Row 1 is at y = 14 and row 6 at 14 + 18 * 5 = 104. Captions span 8 to 115, and 115 is
        // also the right edge given for the numbers.
        const int y = 14 + 18 * (n - 1);
        const QString caption = QStringLiteral("LabelDie%1").arg(n);
        const QString value = QStringLiteral("Label%1").arg(n);
        QTest::newRow(qPrintable(caption)) << caption << QRect(8, y, 107, 16) << leftCaptions[n - 1] << gray;
        QTest::newRow(qPrintable(value)) << value << QRect(115, y, 0, 16) << "0" << gray;
    }
    const std::pair<const char *, const char *> rightRows[] = {
        {"Label3Kind", "3 of a Kind"},       {"Label4Kind", "4 of a Kind"},
        {"LabelFullHouse", "Full House"},    {"LabelSmStraight", "Small Straight"},
        {"LabelLgStraight", "Large Straight"}, {"LabelQuorbel", "Quorbel"},
        {"LabelChance", "Chance"},
    };
    for (int i = 0; i < 7; ++i) {
        // The same spacing as in the left frame but counted from 0, so Chance, with i = 6, is at
        // 14 + 108 = 122.
        const int y = 14 + 18 * i;
        const QString caption = QLatin1String(rightRows[i].first);
        // In this frame a number's object name is its caption's name plus "Value"; the left frame
        // uses LabelDie1 and Label1 instead.
        const QString value = caption + QStringLiteral("Value");
        QTest::newRow(qPrintable(caption)) << caption << QRect(8, y, 143, 16) << rightRows[i].second << gray;
        QTest::newRow(qPrintable(value)) << value << QRect(151, y, 0, 16) << "0" << gray;
    }
}

// Checks one widget against its row: geometry for all, then text, colour and font for labels, and
// text alone for buttons. Frames, dice and bars get the geometry check only.
void TestMainWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QColor, color);

    auto *widget = m_form->findChild<QWidget *>(name);
    QVERIFY(widget);
    // Width 0 marks a right-aligned number. The edge is computed as x plus width because
    // QRect::right() would be one less. For LabelTotalValue the sum has to be 126 whatever width
    // the font gives it.
    if (geometry.width() == 0) {
        QCOMPARE(widget->x() + widget->width(), geometry.x());
        QCOMPARE(widget->y(), geometry.y());
        QCOMPARE(widget->height(), geometry.height());
        QVERIFY(widget->width() > 0);
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
    if (auto *label = qobject_cast<Label *>(widget)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textColor(), color);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pixelSize(), 13);
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        QCOMPARE(button->text(), text);
    }
}

void TestMainWindow::windowFrame()
{
    QCOMPARE(m_form->size(), QSize(332, 376));
    // Equal minimum and maximum sizes mean the window can't be resized.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quorbel Deluxe"));
    QVERIFY(m_form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!m_form->windowIcon().isNull());
    QCOMPARE(m_form->font().pixelSize(), 11);
    // Value labels keep their right edge whatever the width of their number.
    auto *total = child<Label>("LabelGameTotalValue");
    total->setCaption(QStringLiteral("1234"));
    QCOMPARE(total->x() + total->width(), 307);
    // Proves that the label really grew for the four digits. Without this, a label that kept its
    // old width would pass the edge check above.
    QVERIFY(total->width() > 9);
}

// Checks the state right after construction, before any roll and without showing the window.
void TestMainWindow::freshGame()
{
    QCOMPARE(child<Label>("LabelBonus")->text(), QStringLiteral("Bonus (-63)"));
    QVERIFY(child<QPushButton>("ButtonRoll")->isEnabled());
    for (int n = 1; n <= 5; ++n) {
        QVERIFY(!m_form->findChild<DieImage *>(QStringLiteral("Die%1").arg(n))->isEnabled());
        QVERIFY(!m_form->findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(n))->isEnabled());
        // The sheet reports 1 for each die until the first roll.
        QCOMPARE(m_form->sheet().Die(n), 1);
    }
    const auto labels = m_form->findChildren<Label *>();
    for (Label *label : labels) {
        // Labels without a Tag property are skipped too: an invalid QVariant converts to 0. What
        // remains is the labels given a nonzero tag.
        if (label->property("Tag").toInt() == 0)
            continue;
        QCOMPARE(label->textColor(), QColor(128, 128, 128));
        QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!label->font().strikeOut());
        // Only the self-sizing labels hold numbers; the captions have a fixed size and keep their
        // words.
        if (label->autoSize())
            QCOMPARE(label->text(), QStringLiteral("0"));
    }
    QVERIFY(!child<QAction>("MenuUndoLast")->isEnabled());
    QCOMPARE(child<RampProgressBar>("ProgressBar")->position(), 0);
    QCOMPARE(child<Label>("LabelRollNumValue")->text(), QStringLiteral("0"));
}

// Walks the Tab chain once forwards and once back. It needs a roll first, since the hold boxes are
// disabled in a fresh game and Tab passes over disabled widgets.
void TestMainWindow::focusOrder()
{
    showActive();
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>("ButtonRoll"));
    roll({1, 2, 3, 4, 5});
    // The focus starts on Roll, so the first Tab wraps round to the sheet and the seventh comes
    // back to Roll.
    const char *order[] = {"SheetFocus", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "ButtonRoll"};
    for (const char *name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
    }
    // The focus is already on the last entry, so the way back starts at the one before it,
    // CheckBox5, and ends at SheetFocus.
    for (auto name = std::rbegin(order) + 1; name != std::rend(order); ++name) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(*name));
    }
}

// Each row gives the number of rolls made, the key pressed on the sheet, and what should follow:
// the die held (0 for none), the line heard for 3 of a Kind if it was scored (empty if nothing
// was), and the row that carries the mark.
void TestMainWindow::keysAtEachRoll_data()
{
    QTest::addColumn<int>("rolls");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("heldDie");
    QTest::addColumn<QString>("scored");
    QTest::addColumn<QString>("marked");

    // Every roll shows 3,3,3,1,2: 3 of a Kind and Chance both offer 12, and the first of them
    // takes the mark.
    QTest::newRow("1 before a roll") << 0 << int(Qt::Key_1) << 0 << "" << "Ace";
    // Digits hold a die after rolls 1 and 2. Before a roll and after the third they hold nothing,
    // and 6 has no die to hold. The mark stays where it was in all of these.
    QTest::newRow("1 at roll 1") << 1 << int(Qt::Key_1) << 1 << "" << "3 of a Kind";
    QTest::newRow("5 at roll 2") << 2 << int(Qt::Key_5) << 5 << "" << "3 of a Kind";
    QTest::newRow("1 at roll 3") << 3 << int(Qt::Key_1) << 0 << "" << "3 of a Kind";
    QTest::newRow("6 at roll 1") << 1 << int(Qt::Key_6) << 0 << "" << "3 of a Kind";
    // Before a roll the mark starts on Ace. Down moves it to Two, Up has nowhere to go and does
    // not wrap, Right crosses to the top of the other column, and End goes to Chance.
    QTest::newRow("Down before a roll") << 0 << int(Qt::Key_Down) << 0 << "" << "Two";
    QTest::newRow("Up before a roll") << 0 << int(Qt::Key_Up) << 0 << "" << "Ace";
    QTest::newRow("Right before a roll") << 0 << int(Qt::Key_Right) << 0 << "" << "3 of a Kind";
    QTest::newRow("End before a roll") << 0 << int(Qt::Key_End) << 0 << "" << "Chance";
    // After a roll the mark starts on 3 of a Kind, the best offer. Up from there leads to Six, the
    // bottom of the left column, so the two columns are joined for Up.
    QTest::newRow("Down at roll 1") << 1 << int(Qt::Key_Down) << 0 << "" << "4 of a Kind";
    QTest::newRow("Up at roll 1") << 1 << int(Qt::Key_Up) << 0 << "" << "Six";
    QTest::newRow("Left at roll 2") << 2 << int(Qt::Key_Left) << 0 << "" << "Ace";
    QTest::newRow("Right at roll 2") << 2 << int(Qt::Key_Right) << 0 << "" << "3 of a Kind";
    QTest::newRow("Home at roll 3") << 3 << int(Qt::Key_Home) << 0 << "" << "Ace";
    // Enter before a roll must leave the sheet unused, since there is nothing to score yet.
    QTest::newRow("Enter before a roll") << 0 << int(Qt::Key_Return) << 0 << "" << "Ace";
    // Return, keypad Enter and Space all score the marked row, for 3 + 3 + 3 + 1 + 2 = 12, and the
    // mark stays on the row just used.
    QTest::newRow("Enter at roll 1") << 1 << int(Qt::Key_Return) << 0 << "3 of a Kind: scored 12" << "3 of a Kind";
    QTest::newRow("keypad Enter at roll 2") << 2 << int(Qt::Key_Enter) << 0 << "3 of a Kind: scored 12" << "3 of a Kind";
    QTest::newRow("Space at roll 3") << 3 << int(Qt::Key_Space) << 0 << "3 of a Kind: scored 12" << "3 of a Kind";
}

// Rolls the given number of times, brings the focus to the sheet and sends the key there, then
// compares holds, scoring and mark with the row.
void TestMainWindow::keysAtEachRoll()
{
    QFETCH(int, rolls);
    QFETCH(int, key);
    QFETCH(int, heldDie);
    QFETCH(QString, scored);
    QFETCH(QString, marked);

    showActive();
    for (int n = 0; n < rolls; ++n)
        roll({3, 3, 3, 1, 2});
    QWidget *sheet = child<QWidget>("SheetFocus");
    // Roll passes the focus on to the sheet once it is off after the third roll.
    if (QApplication::focusWidget() != sheet)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), sheet);

    // A real keypad sends Key_Enter together with the keypad modifier, so the test does the same.
    const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    // All five dice are checked, so a key that held a second die would fail too; heldDie 0
    // requires all of them to be free.
    for (int die = 1; die <= 5; ++die)
        QCOMPARE(m_form->sheet().IsHeld(die), die == heldDie);
    // Progress counts the rows used, so this also catches a score that landed in some other row.
    QCOMPARE(m_form->sheet().Progress(), scored.isEmpty() ? 0 : 1);
    if (!scored.isEmpty())
        QCOMPARE(heard("Label3Kind"), scored);
    // The sheet widget keeps the keyboard focus for itself and tells assistive tools which row is
    // marked through its focus child.
    QAccessibleInterface *focused = QAccessible::queryAccessibleInterface(sheet)->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->text(QAccessible::Name), marked);
    QVERIFY(focused->state().focused);
}

// The mark is drawn around the row and nowhere else, and no label moves, recolours or
// stops taking clicks for it.
void TestMainWindow::focusMarkLeavesTheSheetAlone()
{
    showActive();
    // These dice put the mark on Full House: it offers 25, against 18 for Chance and 3 of a Kind,
    // 12 for Six and 6 for Two.
    roll({6, 6, 2, 2, 2});
    const auto labels = m_form->findChildren<Label *>();
    // Joins name, colour, font, x and width of each label into a string, so a single list
    // comparison shows whether anything about them changed.
    const auto looks = [&] {
        QStringList all;
        for (const Label *label : labels)
            all << label->objectName() + label->textColor().name() + label->font().toString()
                       + QString::number(label->x()) + QString::number(label->width());
        return all;
    };
    const QStringList before = looks();
    // Taken while Roll still has the focus, so the only step between the two pictures is the Tab
    // below.
    const QImage unfocused = m_form->grab().toImage();

    QTest::keyClick(child<QPushButton>("ButtonRoll"), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("SheetFocus"));
    QCOMPARE(looks(), before);
    const QImage focused = m_form->grab().toImage();
    const QRect row = QRect(child<Label>("LabelFullHouse")->mapTo(m_form.get(), QPoint()),
                            child<Label>("LabelFullHouse")->size());
    // Grows to the smallest rectangle that holds every differing pixel. It starts empty, and
    // uniting an empty rectangle with a pixel gives just that pixel. As the whole window is
    // compared, a change anywhere else, even on the button that lost the focus, would stretch it.
    QRect changed;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) != unfocused.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    // The caption is 143 by 16 pixels, so the mark has to span exactly 147 by 18: two pixels more
    // on the left and right, one more above and below.
    QCOMPARE(changed, row.adjusted(-2, -1, 2, 1));

    // Whatever draws the mark must not cover the labels for the mouse: the topmost child at each
    // label's centre still has to be the label itself.
    for (const char *name : {"LabelFullHouse", "LabelFullHouseValue", "LabelDie2", "Label6"}) {
        const Label *label = child<Label>(name);
        QCOMPARE(m_form->childAt(label->mapTo(m_form.get(), label->rect().center())), label);
    }
}

// Each row names a step and lists the eight lines expected after it, in the order in which the
// test asks for them.
void TestMainWindow::sheetReadsNamesAndValues_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("heard");

    QTest::newRow("before a roll") << "none"
        << QStringList{"Two: open", "Full House: open", "Quorbel: open", "Bonus Quorbel: 0",
                       "Total: 0", "Bonus (-63): 0", "Game Total: 0", "Roll #: Roll 0 of 3"};
    QTest::newRow("after a roll") << "roll"
        << QStringList{"Two: offers 4", "Full House: offers 25", "Quorbel: offers 0", "Bonus Quorbel: 0",
                       "Total: 0", "Bonus (-63): 0", "Game Total: 0", "Roll #: Roll 1 of 3"};
    // Scoring the pair of 2s takes 4 off the distance to the bonus, 63 - 4 = 59, and the rows
    // still open stop offering anything until the next roll.
    QTest::newRow("after scoring") << "score"
        << QStringList{"Two: scored 4", "Full House: open", "Quorbel: open", "Bonus Quorbel: 0",
                       "Total: 4", "Bonus (-59): 0", "Game Total: 4", "Roll #: Roll 0 of 3"};
    QTest::newRow("after undo") << "undo"
        << QStringList{"Two: offers 4", "Full House: offers 25", "Quorbel: offers 0", "Bonus Quorbel: 0",
                       "Total: 0", "Bonus (-63): 0", "Game Total: 0", "Roll #: Roll 1 of 3"};
    // Clicking Quorbel while it offers 0 uses the row up for nothing, and Bonus Quorbel is then
    // crossed out along with it.
    QTest::newRow("crossed out") << "cross"
        << QStringList{"Two: open", "Full House: open", "Quorbel: crossed out", "Bonus Quorbel: crossed out",
                       "Total: 0", "Bonus (-63): 0", "Game Total: 0", "Roll #: Roll 0 of 3"};
}

void TestMainWindow::sheetReadsNamesAndValues()
{
    QFETCH(QString, step);
    QFETCH(QStringList, heard);

    showActive();
    if (step != QLatin1String("none"))
        roll({2, 2, 5, 5, 5});
    // Undo needs a scoring to take back, so both steps click the number of Two first.
    if (step == QLatin1String("score") || step == QLatin1String("undo"))
        QTest::mouseClick(child<Label>("Label2"), Qt::LeftButton);
    if (step == QLatin1String("undo"))
        QTest::keyClick(m_form.get(), Qt::Key_Z, Qt::ControlModifier);
    if (step == QLatin1String("cross"))
        QTest::mouseClick(child<Label>("LabelQuorbel"), Qt::LeftButton);

    QStringList lines;
    // The order must match the lists in the data function. The fetched column named heard hides
    // the method of that name, which is why the call goes through this.
    for (const char *name : {"LabelDie2", "LabelFullHouse", "LabelQuorbel", "LabelBonusQuorbel", "LabelTotal",
                             "LabelBonus", "LabelGameTotal", "LabelRollNum"})
        lines << this->heard(name);
    QCOMPARE(lines, heard);
    // The numbers are said with their captions, not again on their own.
    for (const char *name : {"Label2", "LabelFullHouseValue", "LabelTotalValue", "LabelRollNumValue"})
        QVERIFY(QAccessible::queryAccessibleInterface(child<Label>(name))->state().invisible);
}

void TestMainWindow::newGameByF2()
{
    showActive();
    roll({6, 6, 6, 6, 6});
    // RollNumber() is unsigned, and QCOMPARE wants both sides of the same type, hence 1u.
    QCOMPARE(m_form->sheet().RollNumber(), 1u);
    QTest::keyClick(m_form.get(), Qt::Key_F2);
    QCOMPARE(m_form->sheet().RollNumber(), 0u);
    QCOMPARE(m_form->sheet().Die(1), 1);
    QCOMPARE(child<Label>("Label6")->text(), QStringLiteral("0"));
}

void TestMainWindow::exitSavesPosition_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Alt+F4") << true;
    QTest::newRow("Exit entry") << false;
}

void TestMainWindow::exitSavesPosition()
{
    QFETCH(bool, byKey);

    // Each row uses a different x, so the second can't pass on the position that the first one
    // stored.
    m_form->move(byKey ? 40 : 60, 50);
    showActive();
    // Read back after showing, because a window manager may put the window somewhere other than
    // asked.
    const QPoint where = m_form->pos();
    if (byKey)
        QTest::keyClick(m_form.get(), Qt::Key_F4, Qt::AltModifier);
    else
        child<QAction>("MenuExit")->trigger();
    QTRY_VERIFY(!m_form->isVisible());
    QCOMPARE(LoadWindowPosition(), std::optional<QPoint>(where));
}

// The second window is compared right after construction, so the stored position must be applied
// by the constructor and not on showing.
void TestMainWindow::reopensWhereItClosed()
{
    m_form->move(123, 77);
    m_form->show();
    const QPoint closedAt = m_form->pos();
    m_form->close();
    TMainForm reopened;
    QCOMPARE(reopened.pos(), closedAt);
}

void TestMainWindow::storedPlace_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<bool>("placed");

    // The limits depend on the screen the test runs on. For example, an 800 by 600 screen and a
    // 332 by 376 window give (468, 224) as the farthest place that still fits whole.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QSize window = TMainForm().frameGeometry().size();
    const QPoint farthest(screen.width() - window.width(), screen.height() - window.height());
    QTest::newRow("top left") << QPoint(0, 0) << true;
    QTest::newRow("bottom right corner") << farthest << true;
    // One pixel past the limit in either direction is enough for the stored place to be ignored.
    QTest::newRow("one pixel too far right") << farthest + QPoint(1, 0) << false;
    QTest::newRow("one pixel too low") << farthest + QPoint(0, 1) << false;
    QTest::newRow("left of the screen") << QPoint(-1, 10) << false;
    QTest::newRow("above the screen") << QPoint(10, -1) << false;
}

void TestMainWindow::storedPlace()
{
    QFETCH(QPoint, stored);
    QFETCH(bool, placed);

    // Where a plain widget stands that was never moved; a form that ignores its stored place
    // should still be there.
    const QPoint unplaced = QWidget().pos();
    // Has to come before the form is built, since construction is when the position is read.
    SaveWindowPosition(stored);
    TMainForm form;
    QCOMPARE(form.pos(), placed ? stored : unplaced);
}

// Positions are relative to the named target. Only the form's bare background starts a new game.
// The second margin point, x = 147, lies between the left frame, which ends at 139, and the right
// one, which begins at 156.
void TestMainWindow::doubleClick_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("startsNewGame");

    QTest::newRow("bare margin") << "TMainForm" << QPoint(5, 200) << true;
    QTest::newRow("margin between frames") << "TMainForm" << QPoint(147, 200) << true;
    // The last row of this frame ends at y = 120, so 124 hits the frame itself and not one of its
    // labels.
    QTest::newRow("inside a frame") << "GroupBoxLeft" << QPoint(60, 124) << false;
    QTest::newRow("on a caption") << "LabelDie3" << QPoint(5, 5) << false;
    QTest::newRow("on a total") << "LabelTotal" << QPoint(5, 5) << false;
    QTest::newRow("on a die") << "Die2" << QPoint(16, 16) << false;
    QTest::newRow("on Roll") << "ButtonRoll" << QPoint(10, 10) << false;
    QTest::newRow("on the toolbar") << "ToolBar1" << QPoint(300, 10) << false;
    QTest::newRow("on the turn bar") << "ProgressBar" << QPoint(5, 5) << false;
}

void TestMainWindow::doubleClick()
{
    QFETCH(QString, target);
    QFETCH(QPoint, position);
    QFETCH(bool, startsNewGame);

    showActive();
    // Brings the roll number to 1, so that a new game shows as a return to 0.
    roll({2, 3, 4, 5, 6});
    auto *widget = target == QLatin1String("TMainForm") ? m_form.get() : m_form->findChild<QWidget *>(target);
    QVERIFY(widget);
    // The click goes to the control under the pointer, as a real one would.
    const QPoint point = widget->mapTo(m_form.get(), position);
    // childAt() returns null over the bare form, which then receives the click itself. The point
    // is mapped to the form and then to the receiver, as a nested label has its own coordinates.
    QWidget *under = m_form->childAt(point);
    QWidget *receiver = under ? under : m_form.get();
    QTest::mouseDClick(receiver, Qt::LeftButton, {}, receiver->mapFrom(m_form.get(), point));
    QCOMPARE(m_form->sheet().RollNumber(), startsNewGame ? 0u : 1u);
}

// The bar has 129 inner columns for 13 turns, so seven turns fill 129 * 7 / 13 = 69.46, rounded to
// 69.
void TestMainWindow::progressBarFill_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("fill");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("seven turns") << 7 << 69;
    QTest::newRow("full") << 13 << 129;
}

void TestMainWindow::progressBarFill()
{
    QFETCH(int, position);
    QFETCH(int, fill);

    auto *bar = child<RampProgressBar>("ProgressBar");
    // Set on the bar directly, so the drawing is tested without playing any turns.
    bar->setPosition(position);
    const QImage image = bar->grab().toImage();
    QCOMPARE(image.size(), QSize(133, 13));
    const QColor background = bar->palette().color(QPalette::Button);
    // Count the inner row's columns that are not background; every filled column is whole.
    int painted = 0;
    // The inner area leaves two pixels free on each side of the 133, giving columns 2 to 130.
    for (int x = 2; x < 2 + 129; ++x) {
        const QColor top = image.pixelColor(x, 2);
        if (top == background)
            continue;
        ++painted;
        // A filled column has the same colour at rows 2 and 10, and row 1 above it stays
        // background.
        QCOMPARE(image.pixelColor(x, 10), top);
        QCOMPARE(image.pixelColor(x, 1), background);
    }
    QCOMPARE(painted, fill);
    if (fill > 0) {
        QCOMPARE(image.pixelColor(2, 5), QColor(0, 0, 255));
        // The ramp runs across the whole inner width, not just the filled part.
        const int last = fill - 1;
        // Red rises and blue falls with the distance from the left. At 69 columns the last one is
        // number 68: 255 * 68 / 129 rounds to 134, leaving 121 for blue. When full, column 128
        // gives 253 and 2.
        const int red = qRound(255.0 * last / 129);
        QCOMPARE(image.pixelColor(2 + last, 5), QColor(red, 0, 255 - red));
    }
}

// Plays one turn from first roll to score with the mouse, checking what the sheet shows at each
// stage.
void TestMainWindow::wholeTurnByMouse()
{
    showActive();
    roll({2, 2, 3, 5, 6});
    QCOMPARE(child<Label>("Label2")->text(), QStringLiteral("4"));
    QCOMPARE(child<Label>("LabelChanceValue")->text(), QStringLiteral("18"));
    // While a roll is on the table, an open row's caption is black and its offer blue; Quorbel,
    // which these dice don't make, is red.
    QCOMPARE(child<Label>("LabelDie2")->textColor(), QColor(0, 0, 0));
    QCOMPARE(child<Label>("Label2")->textColor(), QColor(0, 0, 255));
    QCOMPARE(child<Label>("LabelQuorbel")->textColor(), QColor(255, 0, 0));
    QCOMPARE(child<Label>("Label2")->cursor().shape(), Qt::PointingHandCursor);

    // Hold the two 2s by their pictures, then roll the rest.
    QTest::mouseClick(child<DieImage>("Die1"), Qt::LeftButton);
    // The right button holds a die just as the left one does.
    QTest::mouseClick(child<DieImage>("Die2"), Qt::RightButton, {}, QPoint(0, 0));
    QVERIFY(child<QCheckBox>("CheckBox1")->isChecked());
    QVERIFY(child<QCheckBox>("CheckBox2")->isChecked());
    // Dice 1 and 2 are held, so the three faces go to dice 3, 4 and 5. That makes 2, 2, 2, 4, 2,
    // worth 8 in Two.
    roll({2, 4, 2});
    QCOMPARE(m_form->sheet().Die(1), 2);
    QCOMPARE(m_form->sheet().Die(2), 2);
    QCOMPARE(m_form->sheet().Die(3), 2);
    QCOMPARE(child<Label>("Label2")->text(), QStringLiteral("8"));

    // Score Twos by clicking its number.
    QTest::mouseClick(child<Label>("Label2"), Qt::LeftButton);
    QCOMPARE(child<Label>("Label2")->text(), QStringLiteral("8"));
    QVERIFY(child<Label>("LabelDie2")->font().strikeOut());
    QCOMPARE(child<Label>("LabelDie2")->textColor(), QColor(128, 128, 128));
    QCOMPARE(child<Label>("LabelTotalValue")->text(), QStringLiteral("8"));
    // 63 - 8 = 55 points are still needed for the bonus.
    QCOMPARE(child<Label>("LabelBonus")->text(), QStringLiteral("Bonus (-55)"));
    QCOMPARE(child<Label>("LabelGameTotalValue")->text(), QStringLiteral("8"));
    QCOMPARE(child<RampProgressBar>("ProgressBar")->position(), 1);
    // Chance was only offering its sum; once another row is scored, the offer goes back to 0.
    QCOMPARE(child<Label>("LabelChanceValue")->text(), QStringLiteral("0"));
    QVERIFY(child<QAction>("MenuUndoLast")->isEnabled());
    QVERIFY(child<QPushButton>("ButtonRoll")->isEnabled());
    QVERIFY(!child<DieImage>("Die1")->isEnabled());
}

void TestMainWindow::dieReleasedOutsideKeepsHold()
{
    showActive();
    roll({1, 2, 3, 4, 5});
    auto *die = child<DieImage>("Die3");
    QTest::mousePress(die, Qt::LeftButton, {}, QPoint(16, 16));
    // The picture is 32 pixels wide, so x = 33 lies beyond it and the press comes to nothing.
    QTest::mouseRelease(die, Qt::LeftButton, {}, QPoint(33, 16));
    QVERIFY(!child<QCheckBox>("CheckBox3")->isChecked());
    // Releasing on the picture's very edge still counts.
    QTest::mousePress(die, Qt::LeftButton, {}, QPoint(16, 16));
    QTest::mouseRelease(die, Qt::LeftButton, {}, QPoint(32, 32));
    QVERIFY(child<QCheckBox>("CheckBox3")->isChecked());
}

void TestMainWindow::clicksThatScoreNothing()
{
    showActive();
    // Before the first roll there is nothing to score, so the click must leave Chance open.
    QTest::mouseClick(child<Label>("LabelChance"), Qt::LeftButton);
    QVERIFY(!m_form->sheet().IsUsed(Row::Chance));
    roll({3, 3, 3, 1, 2});
    QTest::mouseClick(child<Label>("LabelChance"), Qt::LeftButton);
    QCOMPARE(m_form->sheet().Value(Row::Chance), 12);
    // Starts the next turn, which also closes the undo for the Chance just scored. The clicks
    // below then happen while open rows would accept a score.
    roll({4, 4, 4, 4, 4});
    QVERIFY(!child<QAction>("MenuUndoLast")->isEnabled());
    // A used row and the bonus row take no clicks.
    QTest::mouseClick(child<Label>("LabelChanceValue"), Qt::LeftButton);
    QTest::mouseClick(child<Label>("LabelBonusQuorbel"), Qt::LeftButton);
    QTest::mouseClick(child<Label>("LabelBonusQuorbelValue"), Qt::LeftButton);
    QCOMPARE(m_form->sheet().Value(Row::Chance), 12);
    // Together with the roll number still at 1, this shows that none of the three clicks ended the
    // turn.
    QCOMPARE(m_form->sheet().Progress(), 1);
    QCOMPARE(m_form->sheet().RollNumber(), 1u);
    QVERIFY(!child<QAction>("MenuUndoLast")->isEnabled());
}

void TestMainWindow::undoByCtrlZ()
{
    showActive();
    roll({5, 5, 5, 2, 2});
    QTest::mouseClick(child<Label>("LabelFullHouse"), Qt::LeftButton);
    QCOMPARE(child<Label>("LabelGameTotalValue")->text(), QStringLiteral("25"));
    QTest::keyClick(m_form.get(), Qt::Key_Z, Qt::ControlModifier);
    // Undo opens the row again and brings back the dice of that turn, so Full House offers its 25
    // once more while the game total drops to 0.
    QVERIFY(!m_form->sheet().IsUsed(Row::FullHouse));
    QCOMPARE(child<Label>("LabelFullHouseValue")->text(), QStringLiteral("25"));
    QCOMPARE(child<Label>("LabelFullHouse")->textColor(), QColor(0, 0, 0));
    QCOMPARE(child<Label>("LabelGameTotalValue")->text(), QStringLiteral("0"));
    QVERIFY(!child<QAction>("MenuUndoLast")->isEnabled());

    // After a roll the last scoring stays.
    QTest::mouseClick(child<Label>("LabelFullHouse"), Qt::LeftButton);
    roll({1, 1, 1, 1, 2});
    QTest::keyClick(m_form.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(m_form->sheet().IsUsed(Row::FullHouse));
}

void TestMainWindow::altRRollsOnlyWhileEnabled()
{
    showActive();
    for (uint rolls = 1; rolls <= 4; ++rolls) {
        // Faces are scripted for the three rolls a turn allows; the fourth key press should ask
        // for none.
        if (rolls <= 3)
            m_dice->script(std::array{1, 2, 3, 4, 5});
        QTest::keyClick(m_form.get(), Qt::Key_R, Qt::AltModifier);
        const uint expected = std::min(rolls, 3u);
        // A button's shortcut clicks it with a short animation, so the roll can arrive after
        // keyClick() has returned.
        QTRY_COMPARE(m_form->sheet().RollNumber(), expected);
    }
    // On the fourth press the count is already 3 and the wait above ends at once. Letting the
    // event queue run dry gives an unwanted late roll the chance to show up before the final
    // checks.
    QVERIFY(eventQueueIdle());
    QCOMPARE(m_form->sheet().RollNumber(), 3u);
    QVERIFY(!child<QPushButton>("ButtonRoll")->isEnabled());
}

void TestMainWindow::enterAndSpaceRoll()
{
    showActive();
    auto *button = child<QPushButton>("ButtonRoll");
    // Ten faces for two rolls of five, as nothing is held in between. Die 1 showing 6 at the end
    // proves that the second half was used.
    m_dice->script(std::array{1, 2, 3, 4, 5, 6, 6, 6, 6, 6});
    QTest::keyClick(button, Qt::Key_Return);
    QTRY_COMPARE(m_form->sheet().RollNumber(), 1u);
    QTest::keyClick(button, Qt::Key_Space);
    QTRY_COMPARE(m_form->sheet().RollNumber(), 2u);
    QCOMPARE(m_form->sheet().Die(1), 6);
}

void TestMainWindow::gameMenuByAltG()
{
    showActive();
    auto *menu = child<QMenu>("MenuGame");
    QStringList texts;
    bool below = false;
    // The menu runs its own loop while open: look at it from inside, then close it.
    connect(menu, &QMenu::aboutToShow, this, [&] {
        // aboutToShow comes before the menu is placed, so the look is put off with a zero timer,
        // which fires inside the menu's loop when its geometry is known.
        QTimer::singleShot(0, menu, [&] {
            // The tool button is 21 pixels high, so the point (0, 21) in it marks the line just
            // under it.
            below = menu->geometry().top() >= child<QToolButton>("ToolButton1")->mapToGlobal(QPoint(0, 21)).y();
            const auto entries = menu->actions();
            for (QAction *entry : entries)
                texts << entry->text();
            menu->close();
        });
    });
    QTest::keyClick(m_form.get(), Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(!texts.isEmpty());
    QVERIFY(below);
    // The empty strings are separators, and the part after each tab is the shortcut shown beside
    // the entry.
    const QStringList expected{QStringLiteral("New Game\tF2"), QString(), QStringLiteral("Undo Last\tCtrl+Z"),
                               QString(), QStringLiteral("High Scores/Statistics\tCtrl+S"),
                               QStringLiteral("Statistics…\tCtrl+T"), QString(), QStringLiteral("Exit\tAlt+F4")};
    QCOMPARE(texts, expected);
    QVERIFY(!child<QAction>("MenuUndoLast")->isEnabled());
}

void TestMainWindow::diceTellTheirFaces()
{
    showActive();
    QCOMPARE(child<QCheckBox>("CheckBox4")->accessibleName(), QStringLiteral("Hold die 4"));
    roll({6, 1, 3, 3, 2});
    QCOMPARE(child<DieImage>("Die1")->accessibleName(), QStringLiteral("Die 1 shows six"));
    child<QCheckBox>("CheckBox1")->click();
    QCOMPARE(child<DieImage>("Die1")->accessibleName(), QStringLiteral("Die 1 shows six, held"));
}

void TestMainWindow::cuesOfARoll()
{
    // Any existing file will do as a sound here, since the player only records the names it was
    // given. Two different files make the order visible: the roll cue first, then the Quorbel cue.
    const QString rollFile = QCoreApplication::applicationFilePath();
    const QString quorbelFile = QStringLiteral(QUORBEL_HELP_FILE);
    TConfigRec cues;
    cues.RollSound = true;
    cues.RollSoundFile = rollFile;
    cues.QuorbelSound = true;
    cues.QuorbelSoundFile = quorbelFile;
    m_form->session().saveSoundSettings(cues);
    roll({3, 3, 3, 3, 3});
    QCOMPARE(m_player->played, (QStringList{rollFile, quorbelFile}));

    // A cue whose switch is off, or whose file is missing, stays silent.
    cues.RollSound = false;
    cues.QuorbelSoundFile = quorbelFile + QStringLiteral(".missing");
    m_form->session().saveSoundSettings(cues);
    // Holds all five 3s, so the next roll needs no faces and makes a second Quorbel. It is
    // counted, but the list of played cues stays at two.
    for (int n = 1; n <= 5; ++n)
        m_form->findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(n))->click();
    roll({});
    QCOMPARE(m_form->sheet().GameQuorbels(), 2);
    QCOMPARE(m_player->played.size(), 2);
}

void TestMainWindow::optionsReloadOnlyAfterOk_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestMainWindow::optionsReloadOnlyAfterOk()
{
    QFETCH(bool, ok);

    showActive();
    // Read from the session rather than assumed, because the OK row may have stored a changed
    // setting before the Cancel row runs.
    const bool before = m_form->session().config().RollSound;
    QString title;
    // Queued before the key is sent, because the dialog runs its own loop and keyClick() returns
    // only after it has closed. The timer fires inside that loop, when the dialog is the active
    // modal widget.
    QTimer::singleShot(0, this, [&] {
        auto *options = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(options);
        title = options->windowTitle();
        options->findChild<QCheckBox *>(QStringLiteral("CheckBoxRoll"))->setChecked(!before);
        // Both ways close the dialog with the box changed, but only OK may carry the change into
        // the session's settings.
        ok ? options->findChild<QPushButton *>(QStringLiteral("btnOK"))->click() : options->reject();
    });
    QTest::keyClick(m_form.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(title, QStringLiteral("Options"));
    QCOMPARE(m_form->session().config().RollSound, ok ? !before : before);
}

void TestMainWindow::scoresByCtrlS()
{
    showActive();
    QString title;
    // As with the options, the timer must be set before the shortcut; accepting the dialog lets
    // the key press below return.
    QTimer::singleShot(0, this, [&] {
        QWidget *scores = QApplication::activeModalWidget();
        QVERIFY(scores);
        title = scores->windowTitle();
        qobject_cast<QDialog *>(scores)->accept();
    });
    QTest::keyClick(m_form.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(title, QStringLiteral("Scores & Stats"));
}

void TestMainWindow::aboutFromHelpMenu()
{
    showActive();
    QString shown;
    QTimer::singleShot(0, this, [&] {
        auto *about = qobject_cast<TAboutForm *>(QApplication::activeModalWidget());
        // If some other window or none is modal, the title stays empty and the comparison at the
        // end fails.
        if (about) {
            shown = about->windowTitle();
            about->accept();
        }
    });
    child<QAction>("MenuAbout")->trigger();
    QCOMPARE(shown, QStringLiteral("About"));
}

// Supplies main(): it creates the application object and runs the class's private slots as tests,
// with the setup and cleanup slots around them.
QTEST_MAIN(TestMainWindow)
