// The game on the desktops players use: its texts readable on a dark palette as on a light one,
// and its windows placed wholly on the screen at every scale.
#include "aboutfm.h"
#include "formpicture.h"
#include "gamefont.h"
#include "highscoresfm.h"
#include "label.h"
#include "modalguard.h"
#include "modalwatcher.h"
#include "optionsfm.h"
#include "pixelfonts.h"
#include "rampprogressbar.h"
#include "readablecolor.h"
#include "scorefm.h"
#include "scriptedmainform.h"
#include "startuppicturedata.h"
#include "startuppictures.h"
#include "storefixture.h"
#include "windowplace.h"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

const QColor Gray(128, 128, 128);

QPalette PaletteOf(const QColor &window, const QColor &text, const QColor &base)
{
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    return palette;
}

// What the label's text stands on: the first widget up from it that paints its background.
QColor BackgroundOf(const QWidget *label)
{
    for (const QWidget *widget = label->parentWidget(); widget; widget = widget->parentWidget()) {
        if (widget->autoFillBackground() || widget->isWindow())
            return widget->palette().color(widget->backgroundRole());
    }
    return label->palette().color(QPalette::Window);
}

// What a text of the window stands on, and the text's colour; none for a widget without text.
struct ShownText
{
    QString text;
    QColor color;
    QColor background;
};

std::optional<ShownText> TextOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return ShownText{label->text(), label->palette().color(QPalette::WindowText), BackgroundOf(label)};
    if (const auto *check = qobject_cast<const QCheckBox *>(widget))
        return ShownText{check->text(), check->palette().color(QPalette::WindowText), BackgroundOf(check)};
    if (const auto *button = qobject_cast<const QPushButton *>(widget))
        return ShownText{button->text(), button->palette().color(QPalette::ButtonText),
                         button->palette().color(QPalette::Button)};
    return std::nullopt;
}

// Every shown text of the window at 4.5:1 against what is behind it; gray, the colour of
// rows that cannot be chosen, at 3:1.
void CheckContrast(const QWidget *window)
{
    int checked = 0;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        const std::optional<ShownText> shown = TextOf(widget);
        if (!shown || !widget->isVisibleTo(window) || shown->text.isEmpty())
            continue;
        const bool dimmed = shown->color == ReadableColor(Gray, widget->parentWidget()->palette());
        const double wanted = dimmed ? 3.0 : 4.5;
        const double ratio = ContrastRatio(shown->color, shown->background);
        QVERIFY2(ratio >= wanted, qPrintable(QStringLiteral("%1 \"%2\": %3 on %4 is %5:1")
                                                 .arg(widget->objectName(), shown->text, shown->color.name(),
                                                      shown->background.name())
                                                 .arg(ratio, 0, 'f', 2)));
        ++checked;
    }
    QVERIFY2(checked > 0, qPrintable(window->objectName()));
}

// Where a window's frame is, against the area it must keep to, for a failure's message.
QString PlaceIn(const QWidget *window, const QRect &area)
{
    const QRect frame = window->frameGeometry();
    return QStringLiteral("%1,%2 %3x%4 in %5x%6")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.width())
        .arg(area.height());
}

// The entries a screen reader is told of as a menu's marked entry moves.
QStringList &Announced()
{
    static QStringList announced;
    return announced;
}

void NoteMenuFocus(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::Focus || !qobject_cast<QMenu *>(event->object()) || event->child() < 0)
        return;
    // The event's interface is the entry's, the menu's child it names.
    if (QAccessibleInterface *entry = event->accessibleInterface())
        Announced() << entry->text(QAccessible::Name).replace(u'\t', u' ').remove(u'&');
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstallGameFont(); }
    void init();
    void cleanup();

    void readableColor_data();
    void readableColor();
    void windowsReadable_data();
    void windowsReadable();

    void menusAnnounceTheirEntries_data();
    void menusAnnounceTheirEntries();

    void placeWindow_data();
    void placeWindow();
    void advisorOnTheScreen();
    void placeIsTheFrames_data();
    void placeIsTheFrames();
    void statisticsOnTheScreen_data();
    void statisticsOnTheScreen();
    void advisorReviewOnTheScreen();
    void picturesDrawnForTheScale();

private:
    // A game's main window shown with scripted dice (m_dice), or none when it did not show.
    std::unique_ptr<TMainForm> shownGame();
    FixedDice *m_dice = nullptr;
    StoreFixture m_store;
    QPalette m_startPalette;
};

void TestDesktop::init()
{
    m_store.setUp();
    m_startPalette = QApplication::palette();
}

std::unique_ptr<TMainForm> TestDesktop::shownGame()
{
    RecordingPlayer *player = nullptr;
    std::unique_ptr<TMainForm> form = ScriptedMainForm(&m_dice, &player);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

void TestDesktop::cleanup()
{
    QApplication::setPalette(m_startPalette);
    m_store.tearDown();
}

// A light palette keeps every colour exactly; a dark one gives each a counterpart.
void TestDesktop::readableColor_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("expected");
    const QPalette light = PaletteOf(QColor(239, 239, 239), Qt::black, Qt::white);
    const QPalette dark = PaletteOf(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xee), QColor(0x2d, 0x2d, 0x2d));
    for (const QColor &color : {QColor(0, 0, 0), QColor(128, 128, 128), QColor(0, 0, 255), QColor(255, 0, 0),
                                QColor(0, 0, 128), QColor(128, 0, 128)})
        QTest::addRow("light %s", qPrintable(color.name())) << light << color << color;
    QTest::newRow("dark black is the palette's text") << dark << QColor(0, 0, 0) << QColor(0xee, 0xee, 0xee);
    QTest::newRow("dark gray stays at 3:1") << dark << Gray << Gray;
    QTest::newRow("a colour that reads stays") << dark << QColor(255, 255, 0) << QColor(255, 255, 0);
}

void TestDesktop::readableColor()
{
    QFETCH(QPalette, palette);
    QFETCH(QColor, color);
    QFETCH(QColor, expected);
    QCOMPARE(ReadableColor(color, palette), expected);
}

void TestDesktop::windowsReadable_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("adwaita dark") << PaletteOf(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xee),
                                               QColor(0x2d, 0x2d, 0x2d));
    QTest::newRow("breeze dark") << PaletteOf(QColor(0x31, 0x36, 0x3b), QColor(0xfc, 0xfc, 0xfc),
                                              QColor(0x1b, 0x1e, 0x20));
    QTest::newRow("mid gray") << PaletteOf(QColor(0x60, 0x60, 0x60), QColor(0xff, 0xff, 0xff),
                                           QColor(0x50, 0x50, 0x50));
}

// The real windows on the palette: the sheet with every look a row takes (offers, the red
// Quorbel row, used and idle rows), the advisor, the scores with a marked row, the summary,
// options and about.
void TestDesktop::windowsReadable()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);

    FixedDice *dice = nullptr;
    RecordingPlayer *player = nullptr;
    std::unique_ptr<TMainForm> form = ScriptedMainForm(&dice, &player);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    auto *roll = form->findChild<QPushButton *>(QStringLiteral("ButtonRoll"));
    dice->script(std::initializer_list<int>{3, 3, 3, 3, 3});
    roll->click();
    QTest::mouseClick(form->findChild<Label *>(QStringLiteral("LabelDie3")), Qt::LeftButton);
    dice->script(std::initializer_list<int>{6, 6, 6, 6, 6});
    roll->click();
    CheckContrast(form.get());
    if (QTest::currentTestFailed())
        return;
    // The turn bar's fill, full length, stands out from its groove at 3:1 all along.
    auto *bar = form->findChild<RampProgressBar *>(QStringLiteral("ProgressBar"));
    bar->setPosition(bar->maximum());
    const QImage drawn = bar->grab().toImage();
    const QColor groove = bar->palette().color(QPalette::Button);
    for (int x = 3; x < bar->width() - 3; x += 4) {
        const QColor fill = drawn.pixelColor(x * drawn.width() / bar->width(), drawn.height() / 2);
        QVERIFY2(ContrastRatio(fill, groove) >= 3.0,
                 qPrintable(QStringLiteral("%1 on %2 at %3").arg(fill.name(), groove.name()).arg(x)));
    }

    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    auto *advisor = form->findChild<QWidget *>(QStringLiteral("TAdvisorForm"));
    QVERIFY(advisor);
    QTRY_VERIFY(advisor->isVisible());
    CheckContrast(advisor);
    if (QTest::currentTestFailed())
        return;

    TConfigRec config;
    config.HighScores = {{QStringLiteral("Ann"), 320}, {QStringLiteral("Pirrik"), 300}};
    THighScoresForm scores(config, 1, [] {}, form.get());
    scores.show();
    CheckContrast(&scores);
    if (QTest::currentTestFailed())
        return;

    TFormScore summary(Sheet(), form.get());
    summary.show();
    CheckContrast(&summary);
    if (QTest::currentTestFailed())
        return;

    TOptionsForm options(config, *player, [](const TConfigRec &) {}, form.get());
    options.show();
    CheckContrast(&options);
    if (QTest::currentTestFailed())
        return;

    TAboutForm about(form.get());
    about.show();
    CheckContrast(&about);
}

void TestDesktop::menusAnnounceTheirEntries_data()
{
    QTest::addColumn<QKeyCombination>("opener");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("Game") << QKeyCombination(Qt::AltModifier, Qt::Key_G) << QStringLiteral("ToolButton1")
                          << QStringList{QStringLiteral("New Game F2"), QStringLiteral("Undo Last Ctrl+Z"),
                                         QStringLiteral("High Scores/Statistics Ctrl+S"), QStringLiteral("Statistics… Ctrl+T"),
                                         QStringLiteral("Exit Alt+F4")};
    QTest::newRow("Tools") << QKeyCombination(Qt::AltModifier, Qt::Key_T) << QStringLiteral("ToolButton2")
                           << QStringList{QStringLiteral("Advisor Ctrl+H"), QStringLiteral("Hint Ctrl+I"),
                                          QStringLiteral("Options Ctrl+O")};
    QTest::newRow("Help") << QKeyCombination(Qt::AltModifier, Qt::Key_H) << QStringLiteral("ToolButton3")
                          << QStringList{QStringLiteral("Help Contents F1"), QStringLiteral("About")};
}

// Opened from its button with the keyboard, a menu is not in the accessibility tree: a screen
// reader hears its entries from the focus events the menu sends as the marked entry moves, each
// naming the menu's child of that entry. Every entry so named must carry its shortcut. Qt sends
// those events only while an accessibility bridge is on, as it is under with-accessibility-bus;
// elsewhere the names of the marked entries are taken from the menu's accessible children.
void TestDesktop::menusAnnounceTheirEntries()
{
    QFETCH(QKeyCombination, opener);
    QFETCH(QString, button);
    QFETCH(QStringList, entries);
    FixedDice *dice = nullptr;
    RecordingPlayer *player = nullptr;
    std::unique_ptr<TMainForm> form = ScriptedMainForm(&dice, &player);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QMenu *menu = form->findChild<QToolButton *>(button)->menu();
    QVERIFY(menu);
    // A scoring to undo: menus pass over entries that cannot be chosen, as desktops' menus do.
    dice->script(std::initializer_list<int>{1, 2, 3, 4, 6});
    form->findChild<QPushButton *>(QStringLiteral("ButtonRoll"))->click();
    QTest::mouseClick(form->findChild<Label *>(QStringLiteral("LabelChance")), Qt::LeftButton);

    const bool busExpected = qEnvironmentVariableIsSet("QUORBEL_ACCESSIBILITY_BUS");
    if (busExpected)
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    Announced().clear();
    QAccessible::installUpdateHandler(NoteMenuFocus);

    // The menu runs a loop of its own: walk it from inside, once it is open.
    auto heard = std::make_shared<QStringList>();
    auto *walker = new QTimer(form.get());
    const QDeadlineTimer deadline(5000);
    connect(walker, &QTimer::timeout, walker, [=] {
        if (QApplication::activePopupWidget() != menu) {
            if (deadline.hasExpired())
                walker->stop();
            return;
        }
        walker->stop();
        QAccessibleInterface *menuInterface = QAccessible::queryAccessibleInterface(menu);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
            const int index = int(menu->actions().indexOf(menu->activeAction()));
            QAccessibleInterface *entry = index >= 0 ? menuInterface->child(index) : nullptr;
            if (entry)
                *heard << entry->text(QAccessible::Name).replace(u'\t', u' ').remove(u'&');
        }
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    walker->start(10);
    QTest::keyClick(form.get(), opener.key(), opener.keyboardModifiers());
    QTRY_VERIFY(!walker->isActive());
    QTRY_VERIFY(!menu->isVisible());
    QAccessible::installUpdateHandler(nullptr);

    for (const QString &entry : entries)
        QVERIFY2(heard->contains(entry), qPrintable(entry + QStringLiteral(" not in: ") + heard->join(u'|')));
    if (busExpected) {
        for (const QString &entry : entries)
            QVERIFY2(Announced().contains(entry),
                     qPrintable(entry + QStringLiteral(" not announced: ") + Announced().join(u'|')));
    }
}

// Screens of 1024 by 768 and 1600 by 900 at each scale, in the pixels the windows are laid out
// in; the owner at the left, in the middle and at the right edge.
void TestDesktop::placeWindow_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<bool>("besideFits");
    const QSize mainWindow(332, 400);
    for (const QSize screen : {QSize(1024, 768), QSize(1600, 900)}) {
        for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
            // A panel along the top, as desktops have.
            const QRect area(0, int(32 / scale), int(screen.width() / scale), int((screen.height() - 32) / scale));
            const int right = area.right() + 1 - mainWindow.width();
            for (const int x : {0, (area.width() - mainWindow.width()) / 2, right}) {
                const QRect owner(QPoint(x, area.top()), mainWindow);
                for (const QSize wanted : {QSize(300, 420), QSize(780, 540)}) {
                    const QSize size = SizeWithin(area, wanted);
                    const bool besideFits = area.right() - owner.right() - 8 >= size.width()
                                            || owner.left() - area.left() - 8 >= size.width();
                    QTest::addRow("%dx%d at %.2f, owner at %d, %dx%d", screen.width(), screen.height(), scale, x,
                                  wanted.width(), wanted.height())
                        << area << owner << wanted << besideFits;
                }
            }
        }
    }
}

void TestDesktop::placeWindow()
{
    QFETCH(QRect, area);
    QFETCH(QRect, owner);
    QFETCH(QSize, wanted);
    QFETCH(bool, besideFits);
    const QSize size = SizeWithin(area, wanted);
    QVERIFY(size.width() <= area.width() && size.height() <= area.height());

    const QPoint place = PlaceWindow(area, std::nullopt, owner, size, 8);
    QVERIFY2(area.contains(QRect(place, size)), qPrintable(QStringLiteral("%1,%2").arg(place.x()).arg(place.y())));
    // Beside the owner, not over it, wherever there is room on either side.
    QCOMPARE(!QRect(place, size).intersects(owner), besideFits);

    // A stored place is used only where the whole window fits.
    const QPoint inside = area.topLeft();
    QCOMPARE(PlaceWindow(area, inside, owner, size, 8), inside);
    const QPoint offScreen(area.right() - size.width() / 2, area.top());
    QCOMPARE(PlaceWindow(area, offScreen, owner, size, 8), place);
}

// The advisor of a main window at the right edge of the screen opens on its left, wholly on the
// screen, whatever the scale this test runs at.
void TestDesktop::advisorOnTheScreen()
{
    const std::unique_ptr<TMainForm> form = shownGame();
    QVERIFY(form);
    const QRect area = form->screen()->availableGeometry();
    form->move(area.right() + 1 - form->frameGeometry().width(), area.top());
    QTRY_COMPARE(form->frameGeometry().right(), area.right());

    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    auto *advisor = form->findChild<QWidget *>(QStringLiteral("TAdvisorForm"));
    QVERIFY(advisor);
    QTRY_VERIFY(advisor->isVisible());
    QVERIFY2(area.contains(advisor->frameGeometry()),
             qPrintable(PlaceIn(advisor, area)));
    if (area.width() >= form->frameGeometry().width() + 8 + advisor->frameGeometry().width())
        QVERIFY(advisor->frameGeometry().right() < form->frameGeometry().left());
}

// A window opens with its frame where it was placed, even when the window manager takes the
// place for the inside of the window, as some do before the frame is known; so the place it
// saves is the place it comes back to.
void TestDesktop::placeIsTheFrames_data()
{
    QTest::addColumn<bool>("beside");
    QTest::newRow("beside the main window") << true;
    QTest::newRow("the main window's own") << false;
}

void TestDesktop::placeIsTheFrames()
{
    QFETCH(bool, beside);
    QWidget owner;
    owner.resize(300, 300);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QWidget window(&owner, Qt::Window);
    window.resize(200, 150);
    const QPoint stored(100, 120);
    if (beside)
        PlaceBeside(&window, &owner, QSize(200, 150), stored);
    else
        MoveToStoredPlace(&window, stored);
    window.setGeometry(QRect(stored, window.size()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.frameGeometry() != window.geometry());
    QTRY_COMPARE(window.frameGeometry().topLeft(), stored);
    QCOMPARE(window.pos(), stored);
}

// The Statistics window opens beside a main window at the left of the screen, at a size that
// fits, its buttons on the screen, whatever the scale this test runs at.
void TestDesktop::statisticsOnTheScreen_data()
{
    QTest::addColumn<bool>("centred");
    QTest::newRow("game in the corner") << false;
    QTest::newRow("game in the middle") << true;
}

void TestDesktop::statisticsOnTheScreen()
{
    QFETCH(bool, centred);
    const std::unique_ptr<TMainForm> form = shownGame();
    QVERIFY(form);
    const QRect area = form->screen()->availableGeometry();
    const QPoint place = centred ? area.center() - QPoint(form->frameGeometry().width(), form->frameGeometry().height()) / 2
                                 : area.topLeft();
    form->move(place);
    QTRY_COMPARE(form->frameGeometry().topLeft(), place);

    QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    QWidget *window = nullptr;
    QTRY_VERIFY((window = form->findChild<QWidget *>(QStringLiteral("StatisticsFM"))) && window->isVisible());
    QVERIFY2(area.contains(window->frameGeometry()),
             qPrintable(PlaceIn(window, area)));
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(area.contains(onScreen), qPrintable(button->objectName()));
    }
    // Beside the game wherever one side has room for the window at its least width.
    const QRect game = form->frameGeometry();
    const int room = std::max(area.right() - game.right(), game.left() - area.left()) - 8;
    const int frame = window->frameGeometry().width() - window->width();
    if (room >= window->minimumSizeHint().width() + frame)
        QVERIFY2(!window->frameGeometry().intersects(game), qPrintable(PlaceIn(window, area)));
}

// The advisor at the end of a game, its review on show, stays wholly on the screen.
void TestDesktop::advisorReviewOnTheScreen()
{
    const std::unique_ptr<TMainForm> form = shownGame();
    QVERIFY(form);
    const QRect area = form->screen()->availableGeometry();
    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    auto *advisor = form->findChild<QWidget *>(QStringLiteral("TAdvisorForm"));
    QVERIFY(advisor);
    QTRY_VERIFY(advisor->isVisible());
    const auto summary = whenModal<QDialog>([](QDialog *dialog) { dialog->accept(); });
    auto *roll = form->findChild<QPushButton *>(QStringLiteral("ButtonRoll"));
    for (int row = Row::Ace; row <= Row::Categories; ++row) {
        m_dice->script(std::initializer_list<int>{1, 2, 3, 4, 6});
        roll->click();
        form->LabelDie1Click(row);
    }
    QTRY_VERIFY(*summary);
    QTRY_VERIFY(advisor->findChild<QWidget *>(QStringLiteral("GroupBoxReview"))->isVisible());
    QTRY_VERIFY2(area.contains(advisor->frameGeometry()),
                 qPrintable(PlaceIn(advisor, area)));
}

// The dice and command pictures come drawn for the screen's scale, not a bitmap scaled to it;
// so do the dialogs' pictures, from their SVG where the game draws them at run time, and from
// the pixels drawn ahead where it cannot (Windows, which has no SVG renderer here).
void TestDesktop::picturesDrawnForTheScale()
{
    const double scale = qApp->devicePixelRatio();
    const auto table = StartupPictureTable();
    const auto drawnAhead = [&](const char *name) {
        return std::find_if(table.begin(), table.end(), [&](const StartupPictureData &picture) {
            return QLatin1String(picture.name) == QLatin1String(name) && picture.ratio == scale;
        });
    };
    const auto expectedPixels = [](const StartupPictureData &drawn) {
        return QImage(drawn.pixels, drawn.pixelSize, drawn.pixelSize, QImage::Format_ARGB32_Premultiplied);
    };
    for (const char *name : {"die1", "newgame", "help"}) {
        const auto drawn = drawnAhead(name);
        QVERIFY2(drawn != table.end(), name);
        const QSize size(drawn->size, drawn->size);
        const QImage image = StartupIcon(QLatin1String(name)).pixmap(size, scale).toImage();
        const QImage expected = expectedPixels(*drawn);
        QCOMPARE(image.size(), expected.size());
        QVERIFY2(image.convertToFormat(expected.format()) == expected, name);
    }
    for (const auto &[name, side] : {std::pair{"ok", 16}, std::pair{"score-row1", 14}}) {
        const QSize size(side, side);
        const QImage image = FormPicture(QLatin1String(name)).pixmap(size, scale).toImage();
        QCOMPARE(image.size(), size * scale);
        const auto drawn = drawnAhead(name);
        if (drawn != table.end()) {
            const QImage expected = expectedPixels(*drawn);
            QVERIFY2(image.convertToFormat(expected.format()) == expected, name);
        }
    }
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
