// Tests of the compiled help file and the help window.
#include "chmfile.h"
#include "damagedcopy.h"
#include "helpcall.h"
#include "helpbrowser.h"
#include "helpcontents.h"
#include "helpfindbar.h"
#include "helpviewer.h"
#include "modalwatcher.h"
#include "readablecolor.h"
#include "urlcatcher.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

#include <sys/stat.h>

namespace {

// Both paths come from macros that must be defined when the test is compiled. Tests only read or
// copy this file; damage is done to copies in temporary folders.
const QString HelpFile = QStringLiteral(QUORBEL_HELP_FILE);
const QString SourceDir = QStringLiteral(QUORBEL_HELP_SOURCE_DIR);

// Every file the help project compiles, as listed in its [FILES] section.
QStringList ProjectFiles()
{
    // If the project cannot be opened the list is empty, so a caller must check that it holds
    // something before trusting a loop over it.
    QFile project(SourceDir + QStringLiteral("/Quorbel.hhp"));
    if (!project.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList files;
    bool inFiles = false;
    while (!project.atEnd()) {
        const QString line = QString::fromUtf8(project.readLine()).trimmed();
        // A heading switches collecting on or off and is never collected itself, so the lines of
        // other sections are passed over.
        if (line.startsWith(u'['))
            inFiles = line == u"[FILES]";
        else if (inFiles && !line.isEmpty())
            files.append(line);
    }
    return files;
}

// A point on the given link text, scrolled into view, in the browser's viewport.
QPoint LinkPoint(QTextBrowser *browser, const QString &text)
{
    // Finds the first place where the text stands, so the text must not appear earlier on the page
    // outside its link. If it is not found, the point (-1, -1) lies outside the viewport and a
    // click there follows nothing.
    QTextCursor cursor = browser->document()->find(text);
    if (cursor.isNull())
        return {-1, -1};
    // Drops the selection and puts the cursor one character into the text, so that the point falls
    // inside the link and not on its edge.
    cursor.setPosition(cursor.selectionStart() + 1);
    browser->setTextCursor(cursor);
    // Must come before cursorRect(), whose result is in viewport coordinates and changes as the
    // page scrolls.
    browser->ensureCursorVisible();
    return browser->cursorRect(cursor).center();
}

// Counts only visible viewers, so one that has been closed but not yet deleted is left out.
QList<HelpViewer *> OpenViewers()
{
    QList<HelpViewer *> viewers;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *viewer = qobject_cast<HelpViewer *>(widget); viewer && viewer->isVisible())
            viewers.append(viewer);
    }
    return viewers;
}

// The ways in which the help file can be unfit to open: wrong contents, no digest to check them
// against, or something at its path that is not a regular file.
enum class Damage { Empty, NotAHelpFile, ByteChanged, ZerosInControlData, NoDigest, Pipe, Folder };

// Puts a help file spoilt in the given way, with the build's digest beside it, at path.
bool MakeDamagedHelpFile(const QString &path, Damage damage)
{
    // The digest put beside the copy is that of the undamaged file, so altered contents cannot
    // match it. Returns false as soon as a step fails, so that a test does not go on with a
    // half-made file.
    QFile original(HelpFile);
    if (!original.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = original.readAll();
    // The cases that break go on to write the altered bytes below. The others return at once, as
    // they write no altered contents.
    switch (damage) {
    case Damage::Empty:
        bytes.clear();
        break;
    case Damage::NotAHelpFile:
        bytes = "ITSF this is not what it seems, not at all";
        break;
    case Damage::ByteChanged:
        // Exclusive-or with a value other than zero changes the byte whatever it was, and the
        // length stays the same, so the size alone cannot give the damage away.
        bytes[8755] = static_cast<char>(bytes[8755] ^ 0x5a);
        break;
    case Damage::ZerosInControlData:
        // Replaces 64 bytes with 64 others, so everything after them keeps its place.
        bytes.replace(8832, 64, QByteArray(64, '\0'));
        break;
    case Damage::NoDigest:
        // The contents are whole here; the missing digest is the only thing wrong.
        return QFile::copy(HelpFile, path);
    case Damage::Pipe:
        // Opening a pipe for reading normally waits until something opens it for writing, so code
        // that simply opened this path would hang. The digest is there, which leaves the kind of
        // file as the only fault.
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0
               && QFile::copy(DigestFileFor(HelpFile), DigestFileFor(path));
    case Damage::Folder:
        return QDir().mkdir(path) && QFile::copy(DigestFileFor(HelpFile), DigestFileFor(path));
    }
    QFile file(path);
    // A short write counts as a failure too, since the row would then test some other damage than
    // the one it names.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
           && QFile::copy(DigestFileFor(HelpFile), DigestFileFor(path));
}

} // namespace

// Lets these types be used as columns of test data. The macro has to stand outside any namespace,
// and after Damage is defined.
Q_DECLARE_METATYPE(HelpTopic)
Q_DECLARE_METATYPE(Damage)

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test, and again for each row of its
    // data. A slot whose name ends in _data supplies the rows for the slot of the same name.
    void init();
    void cleanup();

    void helpFileHoldsEveryPage_data();
    void helpFileHoldsEveryPage();
    void contentsCoverEveryPage();
    void parseSitemap_data();
    void parseSitemap();
    void helpFileFor_data();
    void helpFileFor();

    void opensAtIntroduction();
    void linkLeadsToItsPage();
    void backAndForward();
    void contentsEntryOpensItsPage();
    void externalLinkGoesToTheSystem();
    void missingFileOpensNothing();
    void damagedFileIsReported_data();
    void damagedFileIsReported();
    void translatedHelpFallsBackToEnglish_data();
    void translatedHelpFallsBackToEnglish();
    void damagedModuleIsReported_data();
    void damagedModuleIsReported();
    void secondShowRaisesTheSameWindow();
    void closedViewerOpensAfresh();
    void closesWithKeys_data();
    void closesWithKeys();
    void findsTextInThePage();
    void escClosesTheFindBarFirst();
    void opensWhollyOnTheScreen();
    void pageReadsOnTheDesktopPalette_data();
    void pageReadsOnTheDesktopPalette();

private:
    // Not a slot, so Qt Test does not run it as a test.
    HelpViewer *openViewer();

    std::unique_ptr<QWidget> m_owner;
};

void TestHelp::init()
{
    // A fresh visible owner for each test, so that nothing done to its place or focus carries
    // over.
    m_owner = std::make_unique<QWidget>();
    m_owner->setWindowTitle(QStringLiteral("Owner"));
    m_owner->resize(200, 100);
    m_owner->show();
}

// The viewer belongs to its owner, so each test starts with none open.
void TestHelp::cleanup()
{
    // Deleting the owner must take any viewer with it; the next line fails the test if one is
    // still on the screen.
    m_owner.reset();
    QVERIFY(OpenViewers().isEmpty());
}

// Can return null, so each test checks the result before using it. Activation is only asked for
// here and may come later, which is why tests that press keys wait for the active window first.
HelpViewer *TestHelp::openViewer()
{
    HelpViewer *viewer = HelpViewer::showHelp(m_owner.get(), HelpFile);
    if (viewer)
        viewer->activateWindow();
    return viewer;
}

void TestHelp::helpFileHoldsEveryPage_data()
{
    QTest::addColumn<QString>("page");
    const QStringList files = ProjectFiles();
    // Without this, a project file that could not be read would leave no page rows, and the test
    // would pass with almost nothing checked.
    QVERIFY(files.contains(u"Introduction.htm"_qs));
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
    QTest::newRow("Contents.hhc") << QStringLiteral("Contents.hhc");
}

void TestHelp::helpFileHoldsEveryPage()
{
    QFETCH(QString, page);
    // Opened without the Text flag, so line ends are not translated and the comparison below is
    // byte for byte.
    QFile source(SourceDir + u'/' + page);
    QVERIFY(source.open(QIODevice::ReadOnly));

    const ChmFile file(HelpFile);
    QVERIFY(file.isOpen());
    QVERIFY(file.contains(page));
    const auto stored = file.read(page);
    QVERIFY(stored.has_value());
    QCOMPARE(*stored, source.readAll());
}

// Checks both ways: every entry of the contents leads to a page in the help file, and every page
// of the project has an entry.
void TestHelp::contentsCoverEveryPage()
{
    const ChmFile file(HelpFile);
    // If the contents cannot be read, the empty array gives no topics, and the check that follows
    // stops the test before first() is called on an empty list.
    const QList<HelpTopic> topics = ParseSitemap(file.read(QStringLiteral("Contents.hhc")).value_or(QByteArray()));
    QVERIFY(!topics.isEmpty());
    // The extra brackets keep the commas inside the braces from being taken as separators of the
    // macro's arguments.
    QCOMPARE(topics.first(), (HelpTopic{QStringLiteral("Introduction"), QStringLiteral("Introduction.htm"), 0}));

    QStringList listed;
    for (const HelpTopic &topic : topics) {
        QVERIFY2(file.contains(topic.local), qPrintable(topic.local));
        listed.append(topic.local);
    }
    for (const QString &page : ProjectFiles()) {
        // Other files of the project, such as a style sheet, need no entry in the contents.
        if (page.endsWith(u".htm"))
            QVERIFY2(listed.contains(page), qPrintable(page));
    }
}

void TestHelp::parseSitemap_data()
{
    QTest::addColumn<QByteArray>("sitemap");
    QTest::addColumn<QList<HelpTopic>>("topics");

    // The third value of a topic is its depth. "Page" stands in a list inside the first one and
    // gets 1; "Last" comes after that list has closed and is back at 0.
    QTest::newRow("nested lists")
        << QByteArray("<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Book\">"
                      "<param name=\"Local\" value=\"Book.htm\"></OBJECT>"
                      "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Page\">"
                      "<param name=\"Local\" value=\"Page.htm\"></OBJECT></UL>"
                      "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Last\">"
                      "<param name=\"Local\" value=\"Last.htm\"></OBJECT></UL>")
        << QList<HelpTopic>{{u"Book"_qs, u"Book.htm"_qs, 0}, {u"Page"_qs, u"Page.htm"_qs, 1}, {u"Last"_qs, u"Last.htm"_qs, 0}};
    QTest::newRow("lower case, loose quoting")
        << QByteArray("<ul><li><object type='text/sitemap'><param name=Name value='A &amp; B'>"
                      "<param name=local value=ab.htm></object></ul>")
        << QList<HelpTopic>{{u"A & B"_qs, u"ab.htm"_qs, 0}};
    // The same characters written by name, in decimal and in hexadecimal: &#38; is an ampersand
    // and &#x41; a capital A. The entry has no page, and is kept with an empty one.
    QTest::newRow("entities")
        << QByteArray("<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"&quot;Quotes&quot; &#38; &#x41;&lt;&gt;\">"
                      "</OBJECT></UL>")
        << QList<HelpTopic>{{u"\"Quotes\" & A<>"_qs, QString(), 0}};
    // A name that is not known, and one without its closing semicolon, stay in the text as they
    // were written.
    QTest::newRow("Latin-1's named letters")
        << QByteArray("<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" "
                      "value=\"Men&uuml;s&nbsp;&Eacute;t&eacute; &szlig;&yuml; &unknown; &Uuml\"></OBJECT></UL>")
        << QList<HelpTopic>{{u"Menüs\u00a0Été ßÿ &unknown; &Uuml"_qs, QString(), 0}};
    // The list opened inside the comment is never closed. If it were counted, "Shown" would come
    // out at depth 1 and not at 0.
    QTest::newRow("site properties and comments skipped")
        << QByteArray("<!-- <UL><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Hidden\"></OBJECT> -->"
                      "<OBJECT type=\"text/site properties\"><param name=\"Name\" value=\"Props\"></OBJECT>"
                      "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Shown\">"
                      "<param name=\"Local\" value=\"Shown.htm\"></OBJECT></UL>")
        << QList<HelpTopic>{{u"Shown"_qs, u"Shown.htm"_qs, 0}};
    // A name is required, while a page is not: the rows above with a name alone do give a topic.
    QTest::newRow("entry without a name skipped")
        << QByteArray("<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Local\" value=\"x.htm\"></OBJECT></UL>")
        << QList<HelpTopic>{};
    // Closing tags with no list open must not lower the depth. If they did, "Top" would come out
    // at -2.
    QTest::newRow("stray closing list")
        << QByteArray("</UL></UL><UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Top\"></OBJECT></UL>")
        << QList<HelpTopic>{{u"Top"_qs, QString(), 0}};
    QTest::newRow("not a sitemap") << QByteArray("\xff\xfe garbage <<>>") << QList<HelpTopic>{};
}

void TestHelp::parseSitemap()
{
    QFETCH(QByteArray, sitemap);
    QFETCH(QList<HelpTopic>, topics);
    QCOMPARE(ParseSitemap(sitemap), topics);
}

void TestHelp::helpFileFor_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("helpFile");
    QTest::newRow("no extension") << u"/usr/games/Quorbel"_qs << u"/usr/games/Quorbel.chm"_qs;
    QTest::newRow("extension replaced") << u"/opt/quorbel/Quorbel.exe"_qs << u"/opt/quorbel/Quorbel.chm"_qs;
    // Only a dot in the file's own name starts an extension. Cutting at the last dot of the whole
    // path would give /opt/quorbel.chm.
    QTest::newRow("dot in a folder") << u"/opt/quorbel.d/Quorbel"_qs << u"/opt/quorbel.d/Quorbel.chm"_qs;
    QTest::newRow("last extension only") << u"/opt/Quorbel.1.0"_qs << u"/opt/Quorbel.1.chm"_qs;
    QTest::newRow("bare name") << u"Quorbel"_qs << u"Quorbel.chm"_qs;
}

void TestHelp::helpFileFor()
{
    QFETCH(QString, executable);
    QFETCH(QString, helpFile);
    QCOMPARE(HelpFileFor(executable), helpFile);
}

void TestHelp::opensAtIntroduction()
{
    HelpViewer *viewer = openViewer();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->windowTitle(), u"Quorbel Deluxe Help"_qs);
    QCOMPARE(viewer->browser()->source(), QUrl(u"Introduction.htm"_qs));
    QVERIFY(viewer->browser()->toPlainText().contains(u"Welcome to Quorbel Deluxe"));

    // The heading takes its navy from the style sheet inside the help file.
    const QTextBlock heading = viewer->browser()->document()->begin();
    QCOMPARE(heading.text(), u"Welcome to Quorbel Deluxe"_qs);
    // This colour can only be right if the viewer also fetched the style sheet from the help file,
    // not just the page.
    QCOMPARE(heading.begin().fragment().charFormat().foreground().color(), QColor(0, 0, 128));

    QCOMPARE(viewer->contents()->currentItem()->text(0), u"Introduction"_qs);
    // The page shown on opening must not count as a step, so there is nothing to go back or
    // forward to.
    QVERIFY(!viewer->findChild<QAction *>(u"actionBack"_qs)->isEnabled());
    QVERIFY(!viewer->findChild<QAction *>(u"actionForward"_qs)->isEnabled());
}

void TestHelp::linkLeadsToItsPage()
{
    HelpViewer *viewer = openViewer();
    QVERIFY(viewer);
    QTextBrowser *browser = viewer->browser();

    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, LinkPoint(browser, u"How to play"_qs));
    // Waits with the event loop running, since the new page need not be there when the click
    // returns.
    QTRY_COMPARE(browser->source(), QUrl(u"HowToPlay.htm"_qs));
    QVERIFY(browser->toPlainText().contains(u"A turn"));
    // The selection in the contents must follow the page, even when the page was reached by a link
    // and not through the tree.
    QCOMPARE(viewer->contents()->currentItem()->text(0), u"How to Play"_qs);

    // A link to an anchor of another page.
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, LinkPoint(browser, u"Scoring"_qs));
    QTRY_COMPARE(browser->source(), QUrl(u"Scoring.htm"_qs));
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, LinkPoint(browser, u"Full House"_qs));
    // The anchor stays part of the source, so this shows that both the page and the place on it
    // were passed on.
    QTRY_COMPARE(browser->source(), QUrl(u"RightSection.htm#fullhouse"_qs));
    QVERIFY(browser->toPlainText().contains(u"Large Straight"));
}

void TestHelp::backAndForward()
{
    HelpViewer *viewer = openViewer();
    QVERIFY(viewer);
    // Shortcuts are only acted on in an active window, so the key presses below need this wait.
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QTextBrowser *browser = viewer->browser();
    auto *back = viewer->findChild<QAction *>(u"actionBack"_qs);
    auto *forward = viewer->findChild<QAction *>(u"actionForward"_qs);

    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, LinkPoint(browser, u"Undo"_qs));
    QTRY_COMPARE(browser->source(), QUrl(u"Undo.htm"_qs));
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());

    QTest::keyClick(viewer, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(browser->source(), QUrl(u"Introduction.htm"_qs));
    QVERIFY(!back->isEnabled());
    QVERIFY(forward->isEnabled());

    QTest::keyClick(viewer, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(browser->source(), QUrl(u"Undo.htm"_qs));

    // The same through the toolbar's buttons.
    QToolButton *backButton = nullptr;
    QToolButton *forwardButton = nullptr;
    // The buttons are found by the action they carry, which also proves that the toolbar uses the
    // same actions as the keys.
    for (auto *button : viewer->findChildren<QToolButton *>()) {
        if (button->defaultAction() == back)
            backButton = button;
        else if (button->defaultAction() == forward)
            forwardButton = button;
    }
    QVERIFY(backButton && forwardButton);
    QTest::mouseClick(backButton, Qt::LeftButton);
    QCOMPARE(browser->source(), QUrl(u"Introduction.htm"_qs));
    QTest::mouseClick(forwardButton, Qt::LeftButton);
    QCOMPARE(browser->source(), QUrl(u"Undo.htm"_qs));
    QVERIFY(!forward->isEnabled());

    // With the page focused, the keys still go one page at a time.
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, LinkPoint(browser, u"Menus and shortcuts"_qs));
    QTRY_COMPARE(browser->source(), QUrl(u"MenusAndShortcuts.htm"_qs));
    browser->setFocus();
    // QTextBrowser handles Alt+Left itself. If the window's shortcut acted on the same press as
    // well, two steps back would end at Introduction.htm and not at Undo.htm.
    QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(browser->source(), QUrl(u"Undo.htm"_qs));
    QTest::keyClick(browser, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(browser->source(), QUrl(u"MenusAndShortcuts.htm"_qs));
}

void TestHelp::contentsEntryOpensItsPage()
{
    HelpViewer *viewer = openViewer();
    QVERIFY(viewer);
    QTreeWidget *tree = viewer->contents();
    // The entry lies below "Scoring", so the search has to be recursive; a plain one looks at
    // top-level items only.
    const auto items = tree->findItems(u"Bonus Quorbel"_qs, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->parent()->text(0), u"Scoring"_qs);

    // Works only while the parent entry is expanded: an item hidden in a closed branch has no
    // rectangle to click.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(items.first()).center());
    QTRY_COMPARE(viewer->browser()->source(), QUrl(u"BonusQuorbel.htm"_qs));
    QVERIFY(viewer->browser()->toPlainText().contains(u"The take-back"));
}

void TestHelp::externalLinkGoesToTheSystem()
{
    HelpViewer *viewer = openViewer();
    QVERIFY(viewer);
    UrlCatcher catcher;
    // Sends https addresses to the catcher for the length of the test, so that no real browser is
    // started.
    QDesktopServices::setUrlHandler(u"https"_qs, &catcher, "openUrl");
    QTextBrowser *browser = viewer->browser();
    browser->setSource(QUrl(u"Introduction.htm"_qs));
    // Replaces the text of the page with one that holds an outside link, so the test does not
    // depend on the help having such a link.
    browser->setHtml(u"<p><a href=\"https://www.tamberlyn.example/\">home page</a></p>"_qs);

    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, LinkPoint(browser, u"home page"_qs));
    // Removed before the checks: a failing check leaves the function, and the handler would stay
    // registered for a catcher that no longer exists.
    QDesktopServices::unsetUrlHandler(u"https"_qs);
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(u"https://www.tamberlyn.example/"_qs)});
    // The page is still the same one, so the viewer did not try to load the address itself.
    QVERIFY(browser->toPlainText().contains(u"home page"));
}

void TestHelp::missingFileOpensNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // The folder is empty, so nothing exists at this path. Unlike a damaged file, a missing one
    // gives null without a message.
    QCOMPARE(HelpViewer::showHelp(m_owner.get(), dir.filePath(u"Quorbel.chm"_qs)), nullptr);
    // Gives a window or message that was only queued the chance to appear before the search for
    // one.
    QCoreApplication::processEvents();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget != m_owner.get())
            QVERIFY2(!widget->isVisible(), qPrintable(widget->windowTitle()));
    }
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestHelp::damagedFileIsReported_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::newRow("empty") << Damage::Empty;
    QTest::newRow("not a help file") << Damage::NotAHelpFile;
    QTest::newRow("one byte changed") << Damage::ByteChanged;
    QTest::newRow("zeros in its control data") << Damage::ZerosInControlData;
    QTest::newRow("no digest beside it") << Damage::NoDigest;
    QTest::newRow("a pipe") << Damage::Pipe;
    QTest::newRow("a folder") << Damage::Folder;
}

// chmlib crashes on some of these and blocks for good on the pipe: the file must never
// reach it, and the player is told.
void TestHelp::damagedFileIsReported()
{
    QFETCH(Damage, damage);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Quorbel.chm"_qs);
    QVERIFY(MakeDamagedHelpFile(path, damage));

    // Set up before showHelp(), because a modal message would hold that call until someone answers
    // it.
    const auto seen = answerMessageBox(QMessageBox::Ok);
    QCOMPARE(HelpViewer::showHelp(m_owner.get(), path), nullptr);
    QVERIFY(seen->shown);
    // The message must belong to the window that asked for help, so that it appears in front of it
    // and blocks it.
    QCOMPARE(seen->owner, m_owner.get());
    QCOMPARE(seen->text, u"The help file %1 is damaged."_qs.arg(path));
    QVERIFY(OpenViewers().isEmpty());
    QVERIFY(m_owner->isVisible());
}

void TestHelp::translatedHelpFallsBackToEnglish_data()
{
    // None is the control row: it shows that an undamaged translation is used, and without it a
    // viewer that always opened the English help could pass.
    AddDamageRows({CopyDamage::None, CopyDamage::Missing, CopyDamage::BytesChanged, CopyDamage::Truncated,
                   CopyDamage::Pipe, CopyDamage::NoDigest});
}

// A language's help that cannot be shown gives way to the English help, with one line that says so.
void TestHelp::translatedHelpFallsBackToEnglish()
{
    QFETCH(CopyDamage, damage);
    QTemporaryDir dir;
    const QString program = dir.filePath(u"Quorbel"_qs);
    const QString english = HelpFileFor(program);
    const QString german = HelpFileFor(program, u"de"_qs);
    // The English copy is whole in every row, so only the state of the German one decides which is
    // shown.
    QVERIFY(MakeDamagedCopy(HelpFile, english, CopyDamage::None));
    QVERIFY(MakeDamagedCopy(HelpFileFor(HelpFile, u"de"_qs), german, damage));

    HelpViewer *viewer = HelpViewer::showHelp(m_owner.get(), german, english);
    // A viewer opens in every row; damage to the translation never leaves the player without help.
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    const QString firstTopic = viewer->contents()->topLevelItem(0)->text(0);
    if (damage == CopyDamage::None) {
        QCOMPARE(firstTopic, u"Einführung"_qs);
        QVERIFY(!viewer->notice()->isVisible());
    } else {
        QCOMPARE(firstTopic, u"Introduction"_qs);
        QVERIFY(viewer->notice()->isVisible());
        QCOMPARE(viewer->notice()->text(),
                 u"The help file %1 is missing or damaged, so the English help is shown."_qs.arg(german));
        // The text holds a file path. As plain text, a folder name with angle brackets in it is
        // shown as it is and not read as markup.
        QCOMPARE(viewer->notice()->textFormat(), Qt::PlainText);
    }
    viewer->close();
}

void TestHelp::damagedModuleIsReported_data()
{
    AddDamageRows({CopyDamage::Missing, CopyDamage::BytesChanged, CopyDamage::Truncated, CopyDamage::Pipe,
                   CopyDamage::NoDigest});
}

// The system's loader would block on a pipe and crash on a cut file: neither reaches it, and
// the player who asked for help hears why none opens.
void TestHelp::damagedModuleIsReported()
{
    QFETCH(CopyDamage, damage);
    QTemporaryDir dir;
    // The folder must exist before the copy is made into it. It is there in every row, so a
    // missing module is tested apart from a missing folder.
    QVERIFY(QDir(dir.path()).mkdir(u"modules"_qs));
    const QString program = dir.filePath(u"Quorbel"_qs);
    // The help file itself is whole, which leaves the module as the only reason for the help not
    // to open.
    QVERIFY(MakeDamagedCopy(HelpFile, HelpFileFor(program), CopyDamage::None));
    const QString built = QFileInfo(HelpFile).absolutePath() + u"/modules/quorbel-help.so"_qs;
    QVERIFY(MakeDamagedCopy(built, dir.filePath(u"modules/quorbel-help.so"_qs), damage));

    const auto seen = answerMessageBox(QMessageBox::Ok);
    ShowProgramHelp(m_owner.get(), program);
    QVERIFY(seen->shown);
    QCOMPARE(seen->owner, m_owner.get());
    QCOMPARE(seen->text, u"The help cannot be opened: its module (quorbel-help.so in the folder \"modules\" "
                         "beside the game) is missing or damaged."_qs);
    QVERIFY(OpenViewers().isEmpty());
}

void TestHelp::secondShowRaisesTheSameWindow()
{
    HelpViewer *viewer = openViewer();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowActive(viewer));

    // Takes the focus away and then minimises the viewer, so the second call has to restore and
    // activate it; finding it already in front would prove nothing.
    m_owner->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_owner.get()));
    viewer->showMinimized();

    QCOMPARE(HelpViewer::showHelp(m_owner.get(), HelpFile), viewer);
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QVERIFY(!viewer->isMinimized());
    QCOMPARE(OpenViewers(), QList<HelpViewer *>{viewer});
}

void TestHelp::closedViewerOpensAfresh()
{
    // The pointer becomes null when the viewer is deleted, so the wait below shows that closing
    // destroys the window and does not just hide it.
    QPointer<HelpViewer> first = openViewer();
    QVERIFY(first);
    QTest::mouseClick(first->browser()->viewport(), Qt::LeftButton, {}, LinkPoint(first->browser(), u"Undo"_qs));
    QTRY_COMPARE(first->browser()->source(), QUrl(u"Undo.htm"_qs));
    first->close();
    QTRY_VERIFY(first.isNull());

    HelpViewer *second = openViewer();
    QVERIFY(second);
    // The first viewer was closed on the Undo page. The new one starts at the beginning, so the
    // page is not carried over.
    QCOMPARE(second->browser()->source(), QUrl(u"Introduction.htm"_qs));
    QCOMPARE(OpenViewers(), QList<HelpViewer *>{second});
}

void TestHelp::closesWithKeys_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void TestHelp::closesWithKeys()
{
    QFETCH(QKeySequence, keys);
    QPointer<HelpViewer> viewer = openViewer();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    // Sent to the page and not to the window, as the page is where a reader's keys go.
    QTest::keySequence(viewer->browser(), keys);
    QTRY_VERIFY(viewer.isNull());
}

void TestHelp::findsTextInThePage()
{
    HelpViewer *viewer = openViewer();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    HelpFindBar *bar = viewer->findBar();
    QVERIFY(!bar->isVisible());

    QTest::keySequence(viewer->browser(), QKeySequence::Find);
    QTRY_VERIFY(bar->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), bar->edit());

    // Typing finds as it goes, case aside; Enter goes on to the next place, round the end.
    const QString word = u"dice"_qs;
    QTest::keyClicks(bar->edit(), word);
    // A copy of the cursor, which keeps its place while the search moves on, so the two finds can
    // be compared.
    const QTextCursor first = viewer->browser()->textCursor();
    QCOMPARE(first.selectedText().toLower(), word);
    // An empty status means that the text was found.
    QVERIFY(bar->status()->text().isEmpty());
    QTest::keyClick(bar->edit(), Qt::Key_Return);
    const QTextCursor second = viewer->browser()->textCursor();
    QCOMPARE(second.selectedText().toLower(), word);
    QVERIFY(second.selectionStart() > first.selectionStart());
    // Shift+Enter searches backwards, and from the second place must return to the very first one.
    QTest::keyClick(bar->edit(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(viewer->browser()->textCursor().selectionStart(), first.selectionStart());

    QTest::keyClicks(bar->edit(), u"zzqx"_qs);
    QCOMPARE(bar->status()->text(), u"Not found"_qs);
}

void TestHelp::escClosesTheFindBarFirst()
{
    QPointer<HelpViewer> viewer = openViewer();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QTest::keySequence(viewer->browser(), QKeySequence::Find);
    QTRY_COMPARE(QApplication::focusWidget(), viewer->findBar()->edit());

    // The first Esc may only hide the bar. The viewer must survive it and give the focus back to
    // the page, from where the second Esc closes the window.
    QTest::keyClick(viewer->findBar()->edit(), Qt::Key_Escape);
    QVERIFY(!viewer->findBar()->isVisible());
    QVERIFY(viewer);
    QTRY_COMPARE(QApplication::focusWidget(), viewer->browser());
    QTest::keyClick(viewer->browser(), Qt::Key_Escape);
    QTRY_VERIFY(viewer.isNull());
}

// Whatever the owner's place, the window opens inside the screen's available area, no
// larger than it, frame included.
void TestHelp::opensWhollyOnTheScreen()
{
    const QRect area = m_owner->screen()->availableGeometry();
    // Puts the owner near the right edge, where a window placed by its owner would run off the
    // screen. With an area from 0 to 1919 and an owner 200 wide, the owner starts at 1919 - 200 -
    // 10 = 1709, which leaves 211 pixels.
    m_owner->move(area.right() - m_owner->frameGeometry().width() - 10, area.top() + 20);
    HelpViewer *viewer = openViewer();
    QVERIFY(viewer);
    // The frame is only known once the window is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QVERIFY2(area.contains(viewer->frameGeometry()),
             qPrintable(u"%1,%2 %3x%4"_qs.arg(viewer->frameGeometry().x()).arg(viewer->frameGeometry().y())
                            .arg(viewer->frameGeometry().width()).arg(viewer->frameGeometry().height())));
    // What the frame adds around the window: frameGeometry() includes it and size() does not.
    const QSize frame = viewer->frameGeometry().size() - viewer->size();
    // Width and height are limited separately. With an area of 1000 by 700 and a frame that adds
    // 10 by 40, the window may be at most 990 by 660.
    QCOMPARE(viewer->size(), HelpViewer::PreferredSize.boundedTo(area.size() - frame));
}

void TestHelp::pageReadsOnTheDesktopPalette_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("pageBackground");
    QTest::newRow("light keeps its white page") << QColor(Qt::white) << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("dark") << QColor(0x2d, 0x2d, 0x2d) << QColor(0xee, 0xee, 0xee) << QColor(0x2d, 0x2d, 0x2d);
}

// Every block of the page, headings included, at 4.5:1 against the page.
void TestHelp::pageReadsOnTheDesktopPalette()
{
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QFETCH(QColor, pageBackground);
    const QPalette before = QApplication::palette();
    // Picks a button colour to suit the row: white has a lightness of 255 and gets the light grey,
    // while 0x2d is 45 and gets the dark one.
    QPalette palette(base.lightness() > 128 ? QColor(239, 239, 239) : QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    QApplication::setPalette(palette);
    HelpViewer *viewer = openViewer();
    // Put back before the first check, since a failing check leaves the function and later tests
    // would inherit the palette.
    QApplication::setPalette(before);
    QVERIFY(viewer);

    const QTextDocument *page = viewer->browser()->document();
    // The page's colour is read from the document's root frame. If none were set there it would
    // read as black, which matches neither row.
    const QColor background = page->rootFrame()->frameFormat().background().color();
    QCOMPARE(background, pageBackground);
    // Counts the fragments really checked, so that a page without coloured text cannot pass
    // unnoticed at the end.
    int coloured = 0;
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            // Links, and text that sets no colour of its own, are not measured; a brush without a
            // style means that no colour was set.
            if (format.isAnchor() || !format.foreground().style())
                continue;
            const double ratio = ContrastRatio(format.foreground().color(), background);
            QVERIFY2(ratio >= 4.5, qPrintable(fragment.fragment().text() + u' ' + QString::number(ratio)));
            ++coloured;
        }
    }
    QVERIFY(coloured > 3);
}

// The windows under test need a QApplication, which this macro creates.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
