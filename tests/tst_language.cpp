// Tests of the game in other languages: how the language is chosen, that every translation and
// help page is there, that every translated text fits its control on the real windows, and that
// the store does not depend on the language it was written in.
#include "aboutfm.h"
#include "damagedcopy.h"
#include "fixeddice.h"
#include "gamefont.h"
#include "helpfilename.h"
#include "helpshown.h"
#include "highscoresfm.h"
#include "language.h"
#include "mainfm.h"
#include "modalguard.h"
#include "optionsfm.h"
#include "recordingplayer.h"
#include "registry.h"
#include "scorefm.h"
#include "scriptedmainform.h"
#include "settings.h"
#include "storedgroups.h"
#include "storedvalues.h"
#include "storefixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <utility>

namespace {

const QString TranslationsDir = QStringLiteral(QUORBEL_TRANSLATIONS_DIR);
const QString SourceDir = QStringLiteral(QUORBEL_SOURCE_DIR);
// The language codes the build was given. The tests that also run in English add it themselves,
// because English is the language of the source texts and loads no catalogue.
const QStringList Languages = QStringLiteral(QUORBEL_LANGUAGES).split(u',');

// The game's catalogue and Qt's own for one language, installed while it lives.
class InstalledLanguage
{
public:
    // English loads nothing, as the source texts are shown untranslated. A catalogue that does not
    // load fails the test and leaves the constructor before either translator is installed.
    explicit InstalledLanguage(const QString &language)
    {
        if (language == u"en")
            return;
        QVERIFY2(m_game.load(QStringLiteral("quorbel_") + language, TranslationsDir), qPrintable(language));
        QVERIFY(m_qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&m_game);
        // Qt asks the translator installed last first, so its own catalogue is searched before the
        // game's.
        QCoreApplication::installTranslator(&m_qt);
    }
    // For English neither translator was installed, and removing one that is not installed does
    // nothing.
    ~InstalledLanguage()
    {
        QCoreApplication::removeTranslator(&m_game);
        QCoreApplication::removeTranslator(&m_qt);
    }

private:
    QTranslator m_game;
    QTranslator m_qt;
};

// The game's catalogue of a language, with its digest, copied into `folder` as `damage` says.
bool copyCatalogue(const QString &language, const QString &folder, CopyDamage damage = CopyDamage::None)
{
    const QString name = QStringLiteral("/quorbel_") + language + QStringLiteral(".qm");
    return MakeDamagedCopy(TranslationsDir + name, folder + name, damage, TranslationsDir + QStringLiteral("/quorbel_fr.qm"));
}

// Built from object names, which are not translated, so the same control has the same name in the
// messages of every language. textsFit() needs this to compare them.
QString where(const QWidget *widget)
{
    return widget->window()->objectName() + u'.' + widget->objectName();
}

// Where a control draws its text, in its parent's coordinates, and the room it has for it.
struct DrawnText
{
    // May be larger than the room, which is how misfits() detects an overflow; null when the
    // control has no text.
    QRect text;
    QRect room;
};

// Asks the widget's style for the room, where it can, and the font for the size of the text. An
// abstract button of another kind than those handled here keeps an empty text and gives a null
// result, which misfits() skips.
DrawnText drawnText(const QWidget *widget)
{
    const QFontMetrics metrics = widget->fontMetrics();
    QRect room;
    QString text;
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    int iconWidth = 0;
    if (const auto *box = qobject_cast<const QCheckBox *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        text = box->text();
        flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    } else if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        // A style may set aside a border for the default button's mark, which leaves less room for
        // the text, so the option has to carry this feature as the real button does.
        if (button->autoDefault() || button->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        text = button->text();
        // The icon's width plus a gap of 4 pixels: a 16 pixel icon takes 20 pixels from the text.
        iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    } else if (const auto *tool = qobject_cast<const QToolButton *>(widget)) {
        const int frame = tool->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tool);
        room = tool->rect().adjusted(frame, frame, -frame, -frame);
        text = tool->text();
    } else if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        room = label->contentsRect();
        text = label->text();
        // A label treats an ampersand as a mnemonic only when it has a buddy; without one the
        // ampersand is drawn and has to be measured.
        flags = int(label->alignment()) | (label->buddy() ? Qt::TextShowMnemonic : 0);
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
    }
    if (text.isEmpty())
        return {};
    // The text is centred in what the icon leaves, then the left edge is moved back to take in the
    // icon. With a room from 0 to 79, an icon width of 20 and a text 70 wide, the text runs from
    // 15 to 84 and the result from -5 to 84, which sticks out on both sides.
    QRect drawn = metrics.boundingRect(room.adjusted(iconWidth, 0, 0, 0), flags, text);
    if (iconWidth > 0)
        drawn.adjust(-iconWidth, 0, 0, 0);
    // Moved from the control's own coordinates to its parent's, so that the rectangles of siblings
    // can be compared with each other.
    return {drawn.translated(widget->pos()), room.translated(widget->pos())};
}

// Every text control of the window whose text does not fit its room, leaves its parent or
// runs into another control's text.
QStringList misfits(QWidget *window)
{
    QStringList found;
    QList<std::pair<QWidget *, QRect>> texts;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Hidden controls are passed over, and so are those on tab pages that are not in front,
        // which is why collectMisfits() turns the pages of the statistics and measures again.
        if (!widget->isVisibleTo(window) || !(qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)))
            continue;
        // Rich text is left out because drawnText() would measure its markup as if it were drawn.
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->textFormat() == Qt::RichText)
            continue;
        const DrawnText drawn = drawnText(widget);
        if (drawn.text.isNull())
            continue;
        // What shows of the text: a control clips it to its own rectangle.
        texts.append({widget, drawn.text & widget->geometry()});
        // The fonts are the same in every language, so only the width can fall short.
        if (drawn.text.left() < drawn.room.left() || drawn.text.right() > drawn.room.right()) {
            // The message carries the text and both widths, so a misfit in a translated text
            // differs from the English one, while the same text in the same room gives the same
            // message in both runs.
            found << QStringLiteral("%1: \"%2\" needs %3 pixels, has %4")
                         .arg(where(widget), widget->property("text").toString())
                         .arg(drawn.text.width()).arg(drawn.room.width());
        }
        // The geometry is in the parent's coordinates, just as rect() is, and each widget found
        // here has a parent, being a descendant of the window.
        if (!widget->parentWidget()->rect().contains(widget->geometry()))
            found << QStringLiteral("%1 leaves its parent").arg(where(widget));
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // Starting at i + 1 looks at each pair once and never compares a control with itself.
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const auto &[a, aText] = texts[i];
            const auto &[b, bText] = texts[j];
            // Only siblings share a coordinate system. The rectangles of controls with different
            // parents could seem to overlap while they are far apart on the screen.
            if (a->parentWidget() == b->parentWidget() && aText.intersects(bText))
                found << QStringLiteral("%1 runs into %2").arg(where(a), where(b));
        }
    }
    return found;
}

// The size a form is designed with: the first rectangle of its .ui file.
QSize designedSize(const QString &uiFile)
{
    // An unreadable file, or one without a height, gives an invalid size, which the caller checks
    // for.
    QFile file(uiFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSize size;
    QXmlStreamReader reader(&file);
    // readNextStartElement() also returns false at each closing tag, so the second condition
    // carries the walk on to the end of the document. Elements are thus visited in document order
    // whatever their depth, and the check below drops the stops at closing tags.
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (!reader.isStartElement())
            continue;
        // Keeps the width until the first height arrives, which ends the search; rectangles
        // further down the file are not read.
        if (reader.name() == u"width")
            size.setWidth(reader.readElementText().toInt());
        else if (reader.name() == u"height")
            return {size.width(), reader.readElementText().toInt()};
    }
    return {};
}

// The messages of a translation source: context, source, translation and its type.
struct Entry
{
    QString context;
    QString source;
    QString translation;
    // Empty for a finished translation. Otherwise it holds a mark such as "unfinished", which
    // translationsAreComplete() reports as a fault.
    QString type;
};

// Walks the elements in the same flat way as designedSize(). An unreadable file gives an empty
// list, which the tests turn into a failure by checking that there are entries.
QList<Entry> entriesOf(const QString &tsFile)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> entries;
    QString context;
    QXmlStreamReader reader(&file);
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (!reader.isStartElement())
            continue;
        if (reader.name() == u"name") {
            // A context's name comes before its messages in the file, so it holds for each message
            // up to the next name.
            context = reader.readElementText();
        } else if (reader.name() == u"message") {
            // Opens the entry that the source and translation elements inside this message fill
            // in. They write to the last entry, so one must exist before either of them is met.
            entries.append({context, {}, {}, {}});
        } else if (reader.name() == u"source") {
            entries.last().source = reader.readElementText();
        } else if (reader.name() == u"translation") {
            // Read before the text, because readElementText() moves the reader to the closing tag,
            // where the attributes are gone.
            entries.last().type = reader.attributes().value(QStringLiteral("type")).toString();
            entries.last().translation = reader.readElementText();
        }
    }
    return entries;
}

// Sorted, so a translation may change the order: "%1 of %2" and "%2 von %1" both give %1, %2.
// Repeats are kept, so a placeholder used twice does not equal one used once.
QStringList placeholdersOf(const QString &text)
{
    QStringList found;
    for (auto it = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// The texts a language's interface shows: its translations, or the English sources, without
// mnemonics, each placeholder standing for any text.
QList<QRegularExpression> interfaceTexts(const QString &language)
{
    QList<QRegularExpression> texts;
    // The English texts are the sources, which stand in a translation file beside their
    // translations, so the German file serves for English too.
    const QString tsFile = SourceDir + QStringLiteral("/translations/quorbel_%1.ts").arg(language == u"en" ? u"de"_qs : language);
    for (const Entry &entry : entriesOf(tsFile)) {
        QString text = language == u"en" ? entry.source : entry.translation;
        // Takes away an ampersand only before a word character: "&Roll" becomes "Roll", while
        // "Sound & dice" keeps its own.
        text.remove(QRegularExpression(QStringLiteral("&(?=\\w)")));
        const QString pattern = QRegularExpression::escape(text).replace(QRegularExpression(QStringLiteral("%\\d")),
                                                                        QStringLiteral(".*"));
        // Anchored at both ends, so a text has to match a name as a whole; "Roll" does not accept
        // "Roll again".
        texts << QRegularExpression(QRegularExpression::anchoredPattern(pattern));
    }
    return texts;
}

// An empty list shows nothing, so any name asked for is then reported as a fault by the caller.
bool shows(const QList<QRegularExpression> &texts, const QString &name)
{
    return std::any_of(texts.begin(), texts.end(),
                       [&name](const QRegularExpression &text) { return text.match(name).hasMatch(); });
}

// The glossary's table: the English term, then one column per language.
QList<QStringList> glossaryRows()
{
    QFile file(SourceDir + QStringLiteral("/translations/glossary.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &line : lines) {
        // Keeps the table's header and body rows and drops the prose around the table and the
        // ruler below the header.
        if (!line.startsWith(u'|') || line.startsWith(u"|-"))
            continue;
        QStringList cells = line.split(u'|');
        // The outer bars produce an empty cell at each end. "| Roll | Wurf |" splits into four
        // cells, of which the middle two are kept.
        cells = cells.mid(1, cells.size() - 2);
        for (QString &cell : cells)
            cell = cell.trimmed();
        rows << cells;
    }
    return rows;
}

// Looks at the folder itself and not below it, so the English list does not take in the pages of
// the language folders inside. The fixed order by name lets helpIsComplete() compare two lists
// directly.
QStringList pagesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
}

// Every value the game keeps, as it stands in the store: "key|name|value" lines.
QStringList storeDump()
{
    QStringList lines;
    TRegistry registry;
    for (const StoredValue &value : StoredValues()) {
        if (!registry.OpenKey(QString::fromLatin1(value.key), false) || !registry.ValueExists(value.name))
            continue;
        // The declared type picks the read function. Integers are written in plain decimal, so
        // 12345 games played ends a line as "|GamesPlayed|12345", which the store test looks for.
        const QString data = value.type == StoredType::String ? registry.ReadString(value.name)
                                                              : QString::number(registry.ReadInteger(value.name));
        lines << QStringLiteral("%1|%2|%3").arg(QString::fromLatin1(value.key), value.name, data);
        registry.CloseKey();
    }
    return lines;
}

// One set of values for two tests: its large figures fill the windows measured by
// collectMisfits(), and its letters beyond ASCII have to survive the trip through the store.
TConfigRec playedConfig()
{
    TConfigRec config;
    // The defaults go in first; the two lines below then replace the first two entries and leave
    // the others.
    config.HighScores = DefaultHighScores();
    config.HighScores[0] = {QStringLiteral("Jürgen Groß"), 1234};
    config.HighScores[1] = {QStringLiteral("Élodie"), 312};
    config.RollSound = true;
    config.RollSoundFile = QStringLiteral("/tmp/Würfel.wav");
    config.GamesPlayed = 12345;
    config.TotalScore = 2345678;
    config.TotalQuorbel = 1001;
    config.HighestLeftTotal = 105;
    config.HighestRightTotal = 267;
    config.HighestBonusQuorbel = 300;
    config.OneRollQuorbels = 3;
    return config;
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    // The windows measure their texts in the face the game draws them in.
    void initTestCase() { InstallGameFont(); }
    void init() { m_store.setUp(); }
    void cleanup()
    {
        qDeleteAll(std::exchange(m_installed, {}));
        m_store.tearDown();
    }

    void wantedLanguages_data();
    void wantedLanguages();
    void displayLanguages_data();
    void displayLanguages();
    void chooseLanguage_data();
    void chooseLanguage();
    void offeredLanguages();
    void systemLanguageIsSpoken();

    void translationsAreComplete_data();
    void translationsAreComplete();
    void helpIsComplete_data();
    void helpIsComplete();
    void helpFileFollowsTheLanguage_data();
    void helpFileFollowsTheLanguage();
    void termsAreTheInterfaces_data();
    void termsAreTheInterfaces();

    void textsFit_data();
    void textsFit();

    void qtsOwnTextsFollow_data();
    void qtsOwnTextsFollow();
    void storeIsTheSameInEveryLanguage();

    void damagedCatalogueSpeaksEnglish_data();
    void damagedCatalogueSpeaksEnglish();

private:
    void collectMisfits(const QString &language, QStringList &found);
    // InstallTranslations() as a start asking for the languages in LANGUAGE's form would have
    // it; what it installs goes when the test ends.
    QString installFor(const QString &wanted, const QString &folder);

    StoreFixture m_store;
    QList<QTranslator *> m_installed;
};

void TestLanguage::wantedLanguages_data()
{
    // Each variable is one "NAME=value" string, which wantedLanguages() takes apart. The expected
    // list holds bare language codes, without territory, character set or modifier.
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("wanted");
    QTest::newRow("nothing set") << QStringList{} << QStringList{u"en"_qs};
    QTest::newRow("C locale") << QStringList{u"LANG=C"_qs} << QStringList{u"en"_qs};
    QTest::newRow("C.UTF-8 ignores LANGUAGE") << QStringList{u"LANG=C.UTF-8"_qs, u"LANGUAGE=de"_qs}
                                             << QStringList{u"en"_qs};
    QTest::newRow("POSIX in LC_ALL") << QStringList{u"LC_ALL=POSIX"_qs, u"LANG=de_DE.UTF-8"_qs}
                                     << QStringList{u"en"_qs};
    QTest::newRow("English") << QStringList{u"LANG=en_GB.UTF-8"_qs} << QStringList{u"en"_qs};
    QTest::newRow("LANG") << QStringList{u"LANG=de_AT.UTF-8"_qs} << QStringList{u"de"_qs};
    QTest::newRow("LC_MESSAGES before LANG") << QStringList{u"LANG=de_DE.UTF-8"_qs, u"LC_MESSAGES=fr_FR.UTF-8"_qs}
                                             << QStringList{u"fr"_qs};
    QTest::newRow("LC_ALL before all") << QStringList{u"LANG=de_DE"_qs, u"LC_MESSAGES=fr_FR"_qs, u"LC_ALL=es_ES@euro"_qs}
                                       << QStringList{u"es"_qs};
    // The entries of LANGUAGE come first in their order, and the locale's own language is added at
    // the end: pt, es and en from the list, then de from LANG.
    QTest::newRow("LANGUAGE list first") << QStringList{u"LANG=de_DE.UTF-8"_qs, u"LANGUAGE=pt_BR:es:en"_qs}
                                         << QStringList{u"pt"_qs, u"es"_qs, u"en"_qs, u"de"_qs};
    // French is named by both variables but expected once, so this row covers repeats as well as
    // empty entries.
    QTest::newRow("empty entries skipped") << QStringList{u"LANG=fr_CA.UTF-8"_qs, u"LANGUAGE=::fr_CA:"_qs}
                                           << QStringList{u"fr"_qs};
}

void TestLanguage::wantedLanguages()
{
#ifdef Q_OS_WIN
    QSKIP("Windows names the display languages itself; the locale's variables are Linux's");
#endif
    QFETCH(QStringList, variables);
    QFETCH(QStringList, wanted);
    std::map<QByteArray, QByteArray> environment;
    for (const QString &variable : variables)
        environment[variable.section(u'=', 0, 0).toLatin1()] = variable.section(u'=', 1).toLatin1();
    const auto lookUp = [&environment](const char *name) {
        const auto found = environment.find(name);
        return found == environment.end() ? QByteArray() : found->second;
    };
    QCOMPARE(WantedLanguages(lookUp), wanted);
}

// As Windows names the display languages of the player's account.
void TestLanguage::displayLanguages_data()
{
    QTest::addColumn<QStringList>("display");
    QTest::addColumn<QStringList>("wanted");
    QTest::newRow("none") << QStringList{} << QStringList{u"en"_qs};
    QTest::newRow("one") << QStringList{u"de-DE"_qs} << QStringList{u"de"_qs};
    QTest::newRow("region and script") << QStringList{u"fr-CA"_qs, u"fr"_qs, u"sr-Latn-RS"_qs}
                                       << QStringList{u"fr"_qs, u"sr"_qs};
    QTest::newRow("ends at English") << QStringList{u"es-MX"_qs, u"en-US"_qs, u"de-DE"_qs}
                                     << QStringList{u"es"_qs, u"en"_qs};
    QTest::newRow("C locale") << QStringList{u"C"_qs} << QStringList{u"en"_qs};
}

void TestLanguage::displayLanguages()
{
    QFETCH(QStringList, display);
    QFETCH(QStringList, wanted);
    QCOMPARE(WantedLanguagesOf(display), wanted);
}

void TestLanguage::chooseLanguage_data()
{
    // The rows assume that the build's languages include fr, es and de, and neither pt nor it.
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("offered") << QStringList{u"fr"_qs} << u"fr"_qs;
    QTest::newRow("first offered one") << QStringList{u"pt"_qs, u"es"_qs, u"de"_qs} << u"es"_qs;
    // English ends the search although no catalogue exists for it: a user who puts it before
    // German gets en, not de.
    QTest::newRow("English before an offered one") << QStringList{u"pt"_qs, u"en"_qs, u"de"_qs} << u"en"_qs;
    QTest::newRow("none offered") << QStringList{u"pt"_qs, u"it"_qs} << u"en"_qs;
}

void TestLanguage::chooseLanguage()
{
    QFETCH(QStringList, wanted);
    QFETCH(QString, chosen);
    QCOMPARE(ChooseLanguage(wanted, Languages), chosen);
}

void TestLanguage::offeredLanguages()
{
    // Both lists are sorted before the comparison, so the order in the folder does not matter, but
    // a catalogue too many fails just as a missing one does.
    QStringList offered = OfferedLanguages(TranslationsDir);
    offered.sort();
    QStringList expected = Languages;
    expected.sort();
    QCOMPARE(offered, expected);
}

// A start speaks the language the system asks for first, with Qt's own texts and the help in it:
// English as the suite runs, German where it runs once more as a German system
// (QUORBEL_SYSTEM_LANGUAGE).
void TestLanguage::systemLanguageIsSpoken()
{
    const QString language = qEnvironmentVariable("QUORBEL_SYSTEM_LANGUAGE", u"en"_qs);
    QCOMPARE(WantedLanguages().value(0), language);
    QVERIFY(InstallTranslations(*QCoreApplication::instance(), TranslationsDir).isEmpty());
    m_installed = QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(InterfaceLanguage(), language);
    const std::map<QString, std::pair<QString, QString>> words{
        {u"en"_qs, {u"&Roll"_qs, u"&Yes"_qs}},
        {u"de"_qs, {u"&Würfeln"_qs, u"&Ja"_qs}},
    };
    QVERIFY2(words.count(language), qPrintable(language));
    const auto &[roll, yes] = words.at(language);
    QCOMPARE(QCoreApplication::translate("TMainForm", "&Roll"), roll);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
}

void TestLanguage::translationsAreComplete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

// Every text is translated, none is left over from texts the code no longer has, and each
// translation keeps its placeholders and its mnemonic.
void TestLanguage::translationsAreComplete()
{
    QFETCH(QString, language);
    const QList<Entry> entries = entriesOf(SourceDir + QStringLiteral("/translations/quorbel_%1.ts").arg(language));
    // A file that could not be read or parsed would have no entries and so no faults; the lower
    // bound keeps it from passing.
    QVERIFY(entries.size() > 100);
    QStringList faults;
    for (const Entry &entry : entries) {
        const QString what = entry.context + QStringLiteral(": ") + entry.source;
        // The first check that applies is the one reported, so a message adds at most one fault.
        // For mnemonics only their presence is compared, since the letter may differ from language
        // to language.
        if (!entry.type.isEmpty())
            faults << entry.type + QStringLiteral(" ") + what;
        else if (entry.translation.isEmpty())
            faults << QStringLiteral("empty ") + what;
        else if (placeholdersOf(entry.translation) != placeholdersOf(entry.source))
            faults << QStringLiteral("placeholders differ in ") + what;
        else if (entry.source.contains(QRegularExpression(QStringLiteral("&\\w")))
                 != entry.translation.contains(QRegularExpression(QStringLiteral("&\\w"))))
            faults << QStringLiteral("mnemonic differs in ") + what;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestLanguage::helpIsComplete_data()
{
    translationsAreComplete_data();
}

// A language's help has every page the English help has, its contents name every one of them,
// and the game's terms read there as the interface writes them.
void TestLanguage::helpIsComplete()
{
    QFETCH(QString, language);
    const QString english = SourceDir + QStringLiteral("/assets/help");
    const QString translated = english + u'/' + language;
    QCOMPARE(pagesIn(translated), pagesIn(english));

    // Windows's viewer reads the contents and the title in the language's code page, not as
    // UTF-8: they are ASCII, other letters written as references.
    const auto isAscii = [](const QByteArray &bytes) {
        return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<uchar>(byte) < 0x80; });
    };
    QFile contents(translated + QStringLiteral("/Contents.hhc"));
    QVERIFY(contents.open(QIODevice::ReadOnly));
    const QByteArray sitemapBytes = contents.readAll();
    QVERIFY(isAscii(sitemapBytes));
    const QString sitemap = QString::fromUtf8(sitemapBytes);
    for (const QString &page : pagesIn(english))
        QVERIFY2(sitemap.contains(QStringLiteral("value=\"%1\"").arg(page)), qPrintable(page));

    QFile project(translated + QStringLiteral("/Quorbel.hhp"));
    QVERIFY(project.open(QIODevice::ReadOnly));
    const QByteArray projectBytes = project.readAll();
    QVERIFY(isAscii(projectBytes));
    const QString projectText = QString::fromUtf8(projectBytes);
    QVERIFY(projectText.contains(QStringLiteral("Compiled file=Quorbel.%1.chm").arg(language)));
    for (const QString &page : pagesIn(english))
        QVERIFY2(projectText.contains(u'\n' + page + u'\n'), qPrintable(page));

    // Each page keeps the English page's anchors and links, so the contents and links lead
    // to the same places.
    const QRegularExpression target(QStringLiteral("(?:href|name)=\"([^\"]*)\""));
    for (const QString &page : pagesIn(english)) {
        QFile source(english + u'/' + page);
        QFile copy(translated + u'/' + page);
        QVERIFY(source.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
        const auto targets = [&target](const QString &html) {
            QStringList found;
            for (auto it = target.globalMatch(html); it.hasNext();)
                found << it.next().captured(1);
            found.sort();
            return found;
        };
        QCOMPARE(targets(QString::fromUtf8(copy.readAll())), targets(QString::fromUtf8(source.readAll())));
    }
}

void TestLanguage::helpFileFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("catalogueDamaged");
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<QString>("firstTopic");
    QTest::newRow("English") << u"en"_qs << false << u"Quorbel.chm"_qs << u"Introduction"_qs;
    QTest::newRow("German") << u"de"_qs << false << u"Quorbel.de.chm"_qs << u"Einführung"_qs;
    QTest::newRow("first with a catalogue") << u"pt:es:fr"_qs << false << u"Quorbel.es.chm"_qs << u"Introducción"_qs;
    QTest::newRow("French") << u"fr"_qs << false << u"Quorbel.fr.chm"_qs << u"Introduction"_qs;
    QTest::newRow("English before French") << u"en:fr"_qs << false << u"Quorbel.chm"_qs << u"Introduction"_qs;
    QTest::newRow("none has one") << u"pt"_qs << false << u"Quorbel.chm"_qs << u"Introduction"_qs;
    // The windows speak English then, and so does the help.
    QTest::newRow("German catalogue damaged") << u"de"_qs << true << u"Quorbel.chm"_qs << u"Introduction"_qs;
}

// The help opens in the language of the catalogue the windows were given, from the compiled
// file the build made for it.
void TestLanguage::helpFileFollowsTheLanguage()
{
    QFETCH(QString, wanted);
    QFETCH(bool, catalogueDamaged);
    QFETCH(QString, helpFile);
    QFETCH(QString, firstTopic);
    QTemporaryDir damaged;
    const QString folder = catalogueDamaged ? damaged.path() : TranslationsDir;
    if (catalogueDamaged) {
        QVERIFY(copyCatalogue(u"de"_qs, folder, CopyDamage::BytesChanged));
    }
    const QString problem = installFor(wanted, folder);
    QCOMPARE(problem.isEmpty(), !catalogueDamaged);
    const QString program = TranslationsDir.section(u'/', 0, -2) + QStringLiteral("/Quorbel");
    const QString chosen = HelpFileFor(program, InterfaceLanguage());
    QCOMPARE(QFileInfo(chosen).fileName(), helpFile);
    QVERIFY(QFileInfo::exists(chosen + QStringLiteral(".sha256")));

    QCOMPARE(FirstTopicShown(chosen), firstTopic);
}

QString TestLanguage::installFor(const QString &wanted, const QString &folder)
{
#ifdef Q_OS_WIN
    // A program cannot change the display languages Windows names for it: the list goes in as
    // they would give it.
    const QString problem =
        InstallTranslations(*QCoreApplication::instance(), folder, WantedLanguagesOf(wanted.split(u':')));
#else
    const QByteArray language = qgetenv("LANGUAGE");
    const QByteArray all = qgetenv("LC_ALL");
    qputenv("LANGUAGE", wanted.toLatin1());
    // A locale without a catalogue of its own, so only the list decides.
    qputenv("LC_ALL", "it_IT.UTF-8");
    const QString problem = InstallTranslations(*QCoreApplication::instance(), folder);
    qputenv("LANGUAGE", language);
    qputenv("LC_ALL", all);
#endif
    // The catalogues belong to the application; deleted, they leave it.
    m_installed = QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly);
    return problem;
}

void TestLanguage::damagedCatalogueSpeaksEnglish_data()
{
    AddDamageRows({CopyDamage::BytesChanged, CopyDamage::Truncated, CopyDamage::Pipe, CopyDamage::NoDigest,
                   CopyDamage::OthersDigest});
}

// A catalogue that is not the one the build made is never handed to Qt's translator, which
// may crash on it: the game speaks English and says so once.
void TestLanguage::damagedCatalogueSpeaksEnglish()
{
    QFETCH(CopyDamage, damage);
    QTemporaryDir folder;
    const QString catalogue = folder.filePath(u"quorbel_de.qm"_qs);
    if (damage == CopyDamage::Pipe) {
        // Listed as a catalogue only through a link, as a player's system might hold it.
        QVERIFY(MakeDamagedCopy(TranslationsDir + u"/quorbel_de.qm"_qs, folder.filePath(u"pipe"_qs), damage));
        QVERIFY(QFile::link(folder.filePath(u"pipe"_qs), catalogue));
        QVERIFY(QFile::rename(folder.filePath(u"pipe.sha256"_qs), catalogue + u".sha256"_qs));
    } else {
        QVERIFY(copyCatalogue(u"de"_qs, folder.path(), damage));
    }
    const QString problem = installFor(u"de"_qs, folder.path());
    QCOMPARE(problem, QStringLiteral("The translation %1 is missing or damaged, so the game speaks English.")
                          .arg(QDir::toNativeSeparators(catalogue)));
    QCOMPARE(InterfaceLanguage(), u"en"_qs);
    QVERIFY(m_installed.isEmpty());
    QCOMPARE(QCoreApplication::translate("TMainForm", "&Roll"), u"&Roll"_qs);

    // The intact catalogue beside it loads.
    QTemporaryDir intact;
    QVERIFY(copyCatalogue(u"de"_qs, intact.path()));
    QVERIFY(installFor(u"de"_qs, intact.path()).isEmpty());
    QCOMPARE(InterfaceLanguage(), u"de"_qs);
    QCOMPARE(QCoreApplication::translate("TMainForm", "&Roll"), u"&Würfeln"_qs);
    // Qt's own catalogue comes with it, for the standard buttons.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), u"&Ja"_qs);
}

void TestLanguage::termsAreTheInterfaces_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << u"en"_qs;
    translationsAreComplete_data();
}

// The glossary's terms are the interface's, and the help names only what the interface shows.
void TestLanguage::termsAreTheInterfaces()
{
    QFETCH(QString, language);
    // Both halves of the test, the glossary and the help pages, are held against this one list.
    const QList<QRegularExpression> texts = interfaceTexts(language);
    QVERIFY(!texts.isEmpty());
    QStringList faults;

    const QList<QStringList> rows = glossaryRows();
    QVERIFY(rows.size() > 10);
    // The header row names the columns, "English" for the sources and the language code for the
    // others. A language without a column gives -1, which the next check reports.
    const qsizetype column = rows.first().indexOf(language == u"en" ? u"English"_qs : language);
    QVERIFY2(column >= 0, qPrintable(language));
    for (const QStringList &row : rows.mid(1)) {
        QString term = row.value(column);
        // The same treatment interfaceTexts() gives its texts; a term written with its mnemonic
        // would match nothing otherwise.
        term.remove(QRegularExpression(QStringLiteral("&(?=\\w)")));
        if (!shows(texts, term))
            faults << QStringLiteral("glossary: ") + term;
    }

    // The English pages lie in the help folder itself, those of the other languages in a folder
    // below it named by the code.
    const QString folder = SourceDir + QStringLiteral("/assets/help") + (language == u"en" ? QString() : u'/' + language);
    // Placeholders the help writes for a figure, and the stored name of a nameless player.
    const QStringList written{u"Bonus (-n)"_qs, u"Bono (-n)"_qs, u"(unknown)"_qs};
    const QRegularExpression name(QStringLiteral("<span class=\"ui\">([^<]*)</span>"));
    for (const QString &page : pagesIn(folder)) {
        QFile file(folder + u'/' + page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The pages write an ampersand as an HTML entity, while the interface texts hold the plain
        // character.
        const QString html = QString::fromUtf8(file.readAll()).replace(u"&amp;"_qs, u"&"_qs);
        for (auto it = name.globalMatch(html); it.hasNext();) {
            // A name may be broken across lines in the page's source; simplified() turns the break
            // and its indentation into the single space the interface shows.
            const QString shown = it.next().captured(1).simplified();
            if (!written.contains(shown) && !shows(texts, shown))
                faults << page + QStringLiteral(": ") + shown;
        }
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestLanguage::textsFit_data()
{
    translationsAreComplete_data();
}

// The English layout is the measure: a control may lack room only where it shows the English
// text itself, as it does in English.
void TestLanguage::textsFit()
{
    QFETCH(QString, language);
    // English is measured in the same run and with the same fonts and style, so the yardstick fits
    // the machine the test runs on.
    QStringList english;
    collectMisfits(u"en"_qs, english);
    QStringList found;
    collectMisfits(language, found);
    QStringList translated;
    for (const QString &misfit : std::as_const(found)) {
        // The whole message has to be the same. A button that keeps its English text and is as
        // tight as in English is forgiven; one whose longer translation lacks room is reported.
        if (!english.contains(misfit))
            translated << misfit;
    }
    QVERIFY2(translated.isEmpty(), qPrintable(translated.join(u'\n')));
}

// The misfits of every window of the game, shown in the language with its texts at their widest.
void TestLanguage::collectMisfits(const QString &language, QStringList &found)
{
    const InstalledLanguage installed(language);
    m_store.tearDown();
    m_store.setUp();

    FixedDice *dice = nullptr;
    RecordingPlayer *player = nullptr;
    auto main = ScriptedMainForm(&dice, &player);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    // Measured in any other face, the texts would fit or not by chance.
    QCOMPARE(QFontInfo(main->font()).family(), GameFontFamily());
    found << misfits(main.get());
    // Every offer shows after a roll.
    dice->script(std::array{6, 6, 6, 6, 6});
    QTest::mouseClick(main->findChild<QWidget *>(u"ButtonRoll"_qs), Qt::LeftButton);
    QTRY_COMPARE(main->findChild<QLabel *>(u"LabelRollNumValue"_qs)->text(), u"1"_qs);
    found << misfits(main.get());

    // The advisor, with its figures after a roll.
    QTest::keyClick(main.get(), Qt::Key_H, Qt::ControlModifier);
    auto *advisor = main->findChild<QWidget *>(u"TAdvisorForm"_qs);
    QVERIFY(advisor);
    QTRY_VERIFY(advisor->isVisible());
    found << misfits(advisor);
    // The Roll button's letter rolls in the advisor too: none of the advisor's own may take it.
    const QKeySequence rollLetter =
        QKeySequence::mnemonic(main->findChild<QAbstractButton *>(u"ButtonRoll"_qs)->text());
    for (const QWidget *part : advisor->findChildren<QWidget *>()) {
        QString text;
        if (const auto *button = qobject_cast<const QAbstractButton *>(part))
            text = button->text();
        else if (const auto *label = qobject_cast<const QLabel *>(part))
            text = label->text();
        if (!rollLetter.isEmpty() && QKeySequence::mnemonic(text) == rollLetter)
            found << QStringLiteral("TAdvisorForm: \"%1\" takes the Roll button's letter").arg(text);
    }
    advisor->close();

    // The statistics, from their module, on every page; a tab too narrow for its title
    // would cut it short.
    // It opens saying it reads the games, and its pages are drawn once they have come.
    QTest::keyClick(main.get(), Qt::Key_T, Qt::ControlModifier);
    QWidget *statistics = main->findChild<QWidget *>(u"StatisticsFM"_qs);
    QVERIFY(statistics && statistics->isVisible());
    found << misfits(statistics);
    QTRY_VERIFY(statistics->findChild<QTableView *>());
    auto *pages = statistics->findChild<QTabWidget *>(u"TabCharts"_qs);
    QVERIFY(pages);
    const QTabBar *tabs = pages->tabBar();
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        found << misfits(statistics);
        const QRect tab = tabs->tabRect(page);
        if (!tabs->rect().contains(tab) || tabs->fontMetrics().horizontalAdvance(tabs->tabText(page)) > tab.width())
            found << QStringLiteral("StatisticsFM: tab \"%1\" is cut short").arg(tabs->tabText(page));
        // Each column of the page's table as wide as its heading, once the page is laid out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QTableView *table = pages->currentWidget()->findChild<QTableView *>();
        for (int column = 0; table && column < table->model()->columnCount(); ++column) {
            const QHeaderView *header = table->horizontalHeader();
            if (header->sectionSize(column) < header->sectionSizeHint(column))
                found << QStringLiteral("StatisticsFM: heading \"%1\" is cut short")
                             .arg(table->model()->headerData(column, Qt::Horizontal).toString());
        }
    }
    // Its layout widens the window for a longer text rather than cut it: the texts fit
    // when the window needs no more room than it is designed with.
    const QSize designed = designedSize(SourceDir + QStringLiteral("/forms/statistics/StatisticsFM.ui"));
    QVERIFY(designed.isValid());
    const QSize needed = statistics->minimumSizeHint();
    if (needed.width() > designed.width() || needed.height() > designed.height())
        found << QStringLiteral("StatisticsFM needs more room than its designed size");
    statistics->close();

    TConfigRec config = playedConfig();
    {
        THighScoresForm form(config, 1, [] {}, main.get());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        found << misfits(&form);
    }
    {
        TFormScore form(main->sheet(), main.get());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        found << misfits(&form);
    }
    {
        RecordingPlayer optionsPlayer;
        TOptionsForm form(config, optionsPlayer, [](const TConfigRec &) {}, main.get());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        found << misfits(&form);
    }
    {
        TAboutForm form(main.get());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        found << misfits(&form);
    }
    found.removeDuplicates();
}

void TestLanguage::qtsOwnTextsFollow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("control");
    // English and French write the shortcut alike, so for that pair the button's text is what
    // shows that the language changed.
    QTest::newRow("en") << u"en"_qs << u"Cancel"_qs << u"Ctrl+Z"_qs;
    QTest::newRow("de") << u"de"_qs << u"Abbrechen"_qs << u"Strg+Z"_qs;
    QTest::newRow("fr") << u"fr"_qs << u"Annuler"_qs << u"Ctrl+Z"_qs;
    QTest::newRow("es") << u"es"_qs << u"Cancelar"_qs << u"Control+Z"_qs;
}

// The standard buttons of message boxes and the input dialog, and the shortcut names in the
// menus, come from Qt's own translations.
void TestLanguage::qtsOwnTextsFollow()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QFETCH(QString, control);
    // Has to stand before the button box, which takes the texts of its buttons when it creates
    // them.
    const InstalledLanguage installed(language);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
    // NativeText gives the translated key names a menu shows; the portable form would read the
    // same in every language.
    QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::NativeText), control);
}

// What the game stores is written the same in every language, and a store written in one
// language reads the same in another.
void TestLanguage::storeIsTheSameInEveryLanguage()
{
    const TConfigRec config = playedConfig();
    // Taken while no translator is installed, so these are the untranslated defaults for the
    // comparison in the loop.
    const HighScoreList englishDefaults = DefaultHighScores();
    QStringList englishDump;
    // English has to come first, because its dump is the reference for the languages after it.
    for (const QString &language : QStringList{u"en"_qs} + Languages) {
        // Empties the store for each language; values left by the one before would hide something
        // this language failed to write.
        m_store.tearDown();
        m_store.setUp();
        const InstalledLanguage installed(language);
        QCOMPARE(DefaultHighScores(), englishDefaults);
        SaveHighScores(config);
        SaveSoundSettings(config);
        SaveStatistics(config);
        SaveWindowPosition(QPoint(12, 34));
        const QStringList dump = storeDump();
        if (language == u"en")
            englishDump = dump;
        QCOMPARE(dump, englishDump);
        // Without a value known to be stored, dumps that were all empty would compare equal and
        // the test would pass.
        QVERIFY(dump.contains(QStringLiteral("%1|GamesPlayed|12345").arg(QString::fromLatin1(MainKeyPath))));

        // Read back under the next language.
        const InstalledLanguage other(Languages.value((Languages.indexOf(language) + 1) % Languages.size()));
        // Starts from a new record instead of the saved one, so the values compared below have to
        // come from the store.
        TConfigRec read;
        LoadHighScores(read);
        LoadSoundSettings(read, QString());
        LoadStatistics(read);
        QCOMPARE(read.HighScores, config.HighScores);
        QCOMPARE(read.RollSoundFile, config.RollSoundFile);
        QCOMPARE(read.GamesPlayed, config.GamesPlayed);
        QCOMPARE(read.TotalScore, config.TotalScore);
        // Compared as an optional, so a position that was not found differs from any real point.
        QCOMPARE(LoadWindowPosition(), std::optional<QPoint>(QPoint(12, 34)));
    }
}

// The application object made here is needed before any of the widgets can be created.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
