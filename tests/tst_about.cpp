// Tests of the about box: its texts, layout, colours, buttons and links.
#include "aboutfm.h"
#include "gamefont.h"
#include "modalguard.h"
#include "urlcatcher.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

// Each test checks one side of the box against literal values, looking up its controls by object
// name through control(). Qt Test calls initTestCase() once, then wraps every test function, and
// every row of its _data table, in init() and cleanup(), so no row sees a form that an earlier one
// changed. While a row runs, m_catcher stands in for the system's https and mailto handlers and
// records what the links open; linkClick() compares that record with the URL it expects. Tests
// that depend on painting, size or focus show the form first.
class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void texts_data();
    void texts();
    void geometry_data();
    void geometry();
    void fixedSize();
    void colours_data();
    void colours();
    void fonts();
    void titlePaintsNavy();
    void iconIsCentred();
    void links();
    void accessibility();
    void okFocusedFirst();
    void closesWithOk_data();
    void closesWithOk();
    void linkClick_data();
    void linkClick();

private:
    // Searches all descendants, not just direct children, so ImageIcon is found inside PanelIcon.
    // The result is null when no control has both that name and type T; the default QWidget
    // accepts any kind.
    template<typename T = QWidget>
    T *control(const QString &name) const
    {
        return m_form->findChild<T *>(name);
    }

    std::unique_ptr<TAboutForm> m_form;
    // Outlives the forms and is registered by address, which is why cleanup() takes the handlers
    // away again.
    UrlCatcher m_catcher;
};

// The icon has to be set before the first form is built. Its solid red lets iconIsCentred() tell
// icon pixels from those around them.
void TestAbout::initTestCase()
{
    QPixmap icon(32, 32);
    icon.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(icon));
}

void TestAbout::init()
{
    // The method is looked up by its name at run time, so renaming openUrl in the catcher would
    // still compile but catch nothing.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_catcher, "openUrl");
    // The catcher is shared by all rows; URLs left from an earlier one would break the comparison
    // in linkClick().
    m_catcher.urls.clear();
    m_form = std::make_unique<TAboutForm>();
}

// Also runs after a failed check, which returns from the test function early, so the handlers
// never leak into the next row.
void TestAbout::cleanup()
{
    m_form.reset();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

void TestAbout::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("title") << "LabelTitle" << "Quorbel Deluxe";
    QTest::newRow("version") << "LabelVersion" << "Version 1.0";
    QTest::newRow("copyright") << "LabelCopyright" << QStringLiteral("Copyright © 2026 Tamberlyn Software");
    QTest::newRow("web site") << "LabelWebSite" << "https://www.tamberlyn.example/";
    QTest::newRow("e-mail") << "LabelEmail" << "support@tamberlyn.example";
}

void TestAbout::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("About"));
    auto *label = control<QLabel>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(control<QPushButton>(QStringLiteral("btnOK"))->text(), QStringLiteral("&OK"));
}

// Positions are relative to the parent in the second column. The panel's 44 by 44 less a 1 pixel
// frame on each side leaves the 42 by 42 picture at (1, 1).
void TestAbout::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");  // a width or height of 0: the control sizes itself to its text
    QTest::newRow("icon panel") << "PanelIcon" << "TAboutForm" << QRect(12, 12, 44, 44);
    QTest::newRow("icon") << "ImageIcon" << "PanelIcon" << QRect(1, 1, 42, 42);
    QTest::newRow("title") << "LabelTitle" << "TAboutForm" << QRect(66, 12, 0, 0);
    QTest::newRow("version") << "LabelVersion" << "TAboutForm" << QRect(72, 42, 0, 0);
    QTest::newRow("copyright") << "LabelCopyright" << "TAboutForm" << QRect(12, 72, 0, 0);
    QTest::newRow("web site") << "LabelWebSite" << "TAboutForm" << QRect(12, 90, 0, 0);
    QTest::newRow("e-mail") << "LabelEmail" << "TAboutForm" << QRect(12, 108, 0, 0);
    QTest::newRow("OK") << "btnOK" << "TAboutForm" << QRect(186, 120, 75, 25);
}

void TestAbout::geometry()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    // Sizes are read only after showing, when fonts and styles have been applied and size hints
    // are final.
    m_form->show();
    QWidget *widget = control(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->pos(), rect.topLeft());
    if (rect.width() > 0) {
        QCOMPARE(widget->size(), rect.size());
    } else {
        QCOMPARE(widget->size(), widget->sizeHint());
        // The form's rectangle and the control's geometry share one coordinate system only because
        // every row without a size is a direct child of the form.
        QVERIFY(m_form->rect().contains(widget->geometry()));
    }
}

void TestAbout::fixedSize()
{
    m_form->show();
    QCOMPARE(m_form->size(), QSize(281, 159));
    // Equal minimum and maximum sizes are what keep the user from resizing the box.
    QCOMPARE(m_form->minimumSize(), QSize(281, 159));
    QCOMPARE(m_form->maximumSize(), QSize(281, 159));
    QVERIFY(!m_form->isSizeGripEnabled());

    auto *panel = control<QFrame>(QStringLiteral("PanelIcon"));
    QCOMPARE(panel->frameWidth(), 1);
    QCOMPARE(panel->contentsRect(), QRect(1, 1, 42, 42));
}

void TestAbout::colours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");  // invalid: the window text of the box
    QTest::newRow("title") << "LabelTitle" << QColor(0, 0, 128);
    QTest::newRow("web site") << "LabelWebSite" << QColor(0, 0, 255);
    QTest::newRow("e-mail") << "LabelEmail" << QColor(0, 0, 255);
    QTest::newRow("version") << "LabelVersion" << QColor();
    QTest::newRow("copyright") << "LabelCopyright" << QColor();
}

void TestAbout::colours()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    auto *label = control<QLabel>(name);
    // Both groups are checked so that a label keeps its colour when the box loses the focus.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor expected = colour.isValid() ? colour : m_form->palette().color(group, QPalette::WindowText);
        QCOMPARE(label->palette().color(group, QPalette::WindowText), expected);
    }
    QVERIFY(!label->autoFillBackground());
}

void TestAbout::fonts()
{
    // The faces the form names are drawn in the game's own, which is there to draw them.
    QCOMPARE(m_form->font().family(), GameFontFamily());
    // QFont::family() only repeats the name asked for, while QFontInfo reports the face actually
    // matched, so a missing font shows up here.
    QCOMPARE(QFontInfo(m_form->font()).family(), GameFontFamily());
    // A font set in points would report -1 here; a pixel size keeps the text in step with the
    // fixed pixel positions.
    QCOMPARE(m_form->font().pixelSize(), 11);

    const QFont title = control(QStringLiteral("LabelTitle"))->font();
    QCOMPARE(title.family(), GameFontFamily());
    QCOMPARE(title.pixelSize(), 21);
    QVERIFY(title.italic());
    QCOMPARE(title.weight(), QFont::Black);

    const QStringList links{QStringLiteral("LabelWebSite"), QStringLiteral("LabelEmail")};
    for (const QString &name : {u"LabelVersion"_qs, u"LabelCopyright"_qs, u"LabelWebSite"_qs, u"LabelEmail"_qs}) {
        const QFont font = control(name)->font();
        QCOMPARE(font.family(), GameFontFamily());
        QCOMPARE(font.pixelSize(), 11);
        QCOMPARE(font.underline(), links.contains(name));
    }
}

// Reads the drawn pixels, not the palette. Smoothed glyph edges blend with the background, so one
// pixel of exact navy is enough.
void TestAbout::titlePaintsNavy()
{
    m_form->show();
    const QImage image = control(QStringLiteral("LabelTitle"))->grab().toImage();
    bool navy = false;
    for (int y = 0; y < image.height() && !navy; ++y) {
        for (int x = 0; x < image.width() && !navy; ++x)
            navy = image.pixelColor(x, y) == QColor(0, 0, 128);
    }
    QVERIFY(navy);
}

// The 32 by 32 icon sits 5 pixels in from every edge of its 42 by 42 picture.
void TestAbout::iconIsCentred()
{
    m_form->show();
    auto *icon = control<QLabel>(QStringLiteral("ImageIcon"));
    QCOMPARE(icon->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
    const QImage image = icon->grab().toImage();
    // With 5 pixels of margin the icon covers 5 to 5 + 32 - 1 = 36 in both directions. These are
    // its four corners and its middle; the points at 4 and 37 below lie just outside.
    for (const QPoint point : {QPoint(5, 5), QPoint(36, 5), QPoint(5, 36), QPoint(36, 36), QPoint(21, 21)})
        QCOMPARE(image.pixelColor(point), QColor(Qt::red));
    for (const QPoint point : {QPoint(4, 4), QPoint(37, 4), QPoint(4, 37), QPoint(37, 37)})
        QVERIFY(image.pixelColor(point) != QColor(Qt::red));
}

void TestAbout::links()
{
    for (const auto &[name, hint] : {std::pair{"LabelWebSite", "Visit Home Page"}, std::pair{"LabelEmail", "Send Email"}}) {
        QWidget *label = control(QLatin1String(name));
        QCOMPARE(label->toolTip(), QLatin1String(hint));
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    }
    // cursor() would return the parent's shape for a label without its own, so the attribute is
    // asked instead.
    for (const char *name : {"LabelTitle", "LabelVersion", "LabelCopyright"})
        QVERIFY(!control(QLatin1String(name))->testAttribute(Qt::WA_SetCursor));
}

void TestAbout::accessibility()
{
    for (const char *name : {"LabelTitle", "LabelVersion", "LabelCopyright", "LabelWebSite", "LabelEmail"}) {
        auto *label = control<QLabel>(QLatin1String(name));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), label->text());
    }
    // The name is only the address, so a description must tell screen reader users more about the
    // link.
    for (const char *name : {"LabelWebSite", "LabelEmail"})
        QVERIFY(!QAccessible::queryAccessibleInterface(control(QLatin1String(name)))->text(QAccessible::Description).isEmpty());
}

void TestAbout::okFocusedFirst()
{
    auto *ok = control<QPushButton>(QStringLiteral("btnOK"));
    QVERIFY(ok->isDefault());
    m_form->show();
    m_form->activateWindow();
    // focusWidget() stays null until the window is active, hence the wait.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QCOMPARE(QApplication::focusWidget(), ok);
    QCOMPARE(ok->iconSize(), QSize(16, 16));
}

void TestAbout::closesWithOk_data()
{
    QTest::addColumn<int>("key");  // 0: a click on OK
    QTest::newRow("click") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    // QDialog by itself rejects on Esc; this box must report Accepted for it too.
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestAbout::closesWithOk()
{
    QFETCH(int, key);
    // Neither Accepted (1) nor Rejected (0), so a result that closing never set stands out.
    m_form->setResult(-1);
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    if (key == 0)
        QTest::mouseClick(control(QStringLiteral("btnOK")), Qt::LeftButton);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // Polls, because the box may close only once further events have been handled.
    QTRY_VERIFY(!m_form->isVisible());
    QCOMPARE(m_form->result(), int(QDialog::Accepted));
}

void TestAbout::linkClick_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("releaseInside");
    QTest::addColumn<QByteArray>("url");  // as handed over, encoded; empty: nothing opens
    QTest::newRow("web site") << "LabelWebSite" << Qt::LeftButton << true
                              << QByteArray("https://www.tamberlyn.example/");
    QTest::newRow("e-mail") << "LabelEmail" << Qt::LeftButton << true
                            << QByteArray("mailto:support@tamberlyn.example?Subject=Quorbel%20Deluxe%20Version%201.0");
    // A press that slides off the link before release counts as a change of mind and opens
    // nothing.
    QTest::newRow("released outside") << "LabelWebSite" << Qt::LeftButton << false << QByteArray();
    QTest::newRow("right button") << "LabelEmail" << Qt::RightButton << true << QByteArray();
    QTest::newRow("not a link") << "LabelCopyright" << Qt::LeftButton << true << QByteArray();
}

void TestAbout::linkClick()
{
    QFETCH(QString, name);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, releaseInside);
    QFETCH(QByteArray, url);
#ifdef Q_OS_WIN
    // There the links go to the shell itself, which opens the system's browser or mail program.
    if (!url.isEmpty())
        QSKIP("the Windows shell has no handler a test can stand in for");
#endif
    m_form->show();
    QWidget *label = control(name);
    const QPoint inside = label->rect().center();
    QTest::mousePress(label, button, {}, inside);
    // The release goes to the same label, but 5 pixels past its right edge when the row asks for
    // outside.
    QTest::mouseRelease(label, button, {}, releaseInside ? inside : QPoint(label->width() + 5, inside.y()));

    QList<QByteArray> opened;
    for (const QUrl &each : m_catcher.urls)
        opened.append(each.toEncoded());
    // Comparing whole lists also catches a link that opens twice for one click.
    QCOMPARE(opened, url.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{url});
    QVERIFY(m_form->isVisible());
}

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
