// Tests of the scores dialog, the end-of-game summary and the sound options dialog, shown
// for real, with their message boxes and file dialog answered from the test and the store
// in a folder of the test's own.
#include "eventqueue.h"
#include "formpicture.h"
#include "gamefont.h"
#include "gameresults.h"
#include "modalwatcher.h"
#include "highscoresfm.h"
#include "label.h"
#include "optionsfm.h"
#include "recordingplayer.h"
#include "registry.h"
#include "registrycalls.h"
#include "scorefm.h"
#include "scriptedgame.h"
#include "settings.h"
#include "soundplayer.h"
#include "storedgroups.h"
#include "storefixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontInfo>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// These are compared without tolerance, against palette roles and against painted pixels alike, so
// a shade that is off by one step fails. In the scores dialog, navy belongs to captions and names,
// blue to numbers and red to the marked row; gray colours the group captions, the summary's line
// and the outline of the sound edits.
const QColor Navy(0, 0, 128);
const QColor Blue(0, 0, 255);
const QColor Gray(128, 128, 128);
const QColor Red(255, 0, 0);

// A control's rule for its place: fixed, or sizing itself to its text from its left edge
// or towards its right edge.
enum class Fit { Fixed, Left, Right };

// One expected control, passed by value through the QTest tables of the places tests. For a Left
// or Right fit the width in rect is 0 and is not compared, because it depends on the text. A Right
// rect with x 218 describes a label whose last column is 217, however wide it is: 24 wide, it
// starts at 194.
struct Place
{
    QString name;
    QString parent;
    QRect rect;  // for Right: x is the right edge (one past the last column)
    Fit fit = Fit::Fixed;
};

// Looks the control up by object name anywhere below the form, then compares its parent before its
// position, since the coordinates are relative to that parent. Row and height count for all three
// fits; the switch adds what the fit says about the horizontal place. The form itself needs its
// object name set, because top-level controls are checked against it.
void checkPlace(QWidget *form, const Place &place)
{
    auto *widget = form->findChild<QWidget *>(place.name);
    QVERIFY2(widget, qPrintable(place.name));
    QCOMPARE(widget->parentWidget()->objectName(), place.parent);
    QCOMPARE(widget->y(), place.rect.y());
    QCOMPARE(widget->height(), place.rect.height());
    switch (place.fit) {
    case Fit::Fixed:
        QCOMPARE(widget->geometry(), place.rect);
        break;
    case Fit::Left:
        QCOMPARE(widget->x(), place.rect.x());
        // More width than the text needs is accepted, as the text still starts at the left edge.
        // Less would cut the text off.
        QVERIFY2(widget->width() >= widget->sizeHint().width(),
                 qPrintable(QStringLiteral("%1: %2 wide, its text %3").arg(place.name).arg(widget->width()).arg(widget->sizeHint().width())));
        break;
    case Fit::Right:
        // QRect::right() would give the last column, so x plus width is used to get the edge one
        // past it, which is how Place stores it. The width must match the size hint exactly, so
        // the label has to move its left edge whenever its text changes.
        QCOMPARE(widget->x() + widget->width(), place.rect.x());
        QCOMPARE(widget->width(), widget->sizeHint().width());
        break;
    }
    // Catches a label that fits its text but has grown out of its group box or dialog, where it
    // would be clipped. Touching the parent's edge is still allowed.
    QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()), qPrintable(place.name));
}

// Some pixel of the widget, as painted, has exactly this colour.
bool paints(QWidget *widget, const QColor &colour)
{
    // The grab draws the widget and its children off screen, so no other window can cover it. The
    // loops take their limits from the image, which has more pixels than the widget on a scaled
    // screen. Smoothed edges of letters are blends and do not match; one fully covered pixel is
    // enough.
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

// Shows the dialog, then clicks OK (key 0) or types the key, which must close it with OK.
void closesWithOk(QDialog *form, int key)
{
    // The value -1 is neither Rejected (0) nor Accepted (1), so the comparison at the end can only
    // succeed if closing the dialog has set the result.
    form->setResult(-1);
    form->show();
    form->activateWindow();
    // Keys are sent to the focus widget, and there is none until the window is active. Which
    // widget that is belongs to the test: Space presses OK only because OK has the focus when the
    // dialog opens.
    QVERIFY(QTest::qWaitForWindowActive(form));
    if (key == 0)
        QTest::mouseClick(form->findChild<QWidget *>(QStringLiteral("btnOK")), Qt::LeftButton);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTRY_VERIFY(!form->isVisible());
    QCOMPARE(form->result(), int(QDialog::Accepted));
}

// WindowText is the role a QLabel draws its text with, so this tells the colour the label was
// given without painting it. Tests that need to know what reaches the screen call paints() as
// well, since a style sheet or a wrong role could make the two differ.
QColor textColour(QWidget *form, const QString &name)
{
    return form->findChild<QWidget *>(name)->palette().color(QPalette::WindowText);
}

// The search is for a QLabel, so this serves the captions and values of the scores dialog and the
// summary. Edits and check boxes in the sound options are read through control() instead.
QString text(QWidget *form, const QString &name)
{
    return form->findChild<QLabel *>(name)->text();
}

// The order carries meaning: a switch stands at each even index and its file right after it.
// storedSounds() picks the type to read by that parity, and soundsOf() lists the same names in the
// same order, so a new sound has to be added to both as a pair.
const QStringList SoundValueNames{
    QStringLiteral("RollSound"),           QStringLiteral("RollSoundFile"),
    QStringLiteral("QuorbelSound"),        QStringLiteral("QuorbelSoundFile"),
    QStringLiteral("HighScoreSound"),      QStringLiteral("HighScoreSoundFile"),
    QStringLiteral("GameFinishedSound"),   QStringLiteral("GameFinishedSoundFile"),
};

// The sound values in the store as name=value, those present only.
QStringList storedSounds()
{
    // A key that does not open gives an empty list, just as a key without sound values does. The
    // tests use that to show that nothing was stored.
    TRegistry registry;
    QStringList values;
    if (!registry.OpenKey(QString::fromLatin1(MainKeyPath), false))
        return values;
    for (qsizetype i = 0; i < SoundValueNames.size(); ++i) {
        const QString &name = SoundValueNames.at(i);
        // A missing value shortens the list instead of appearing as an empty one. A value stored
        // as empty text still shows up, as in HighScoreSoundFile=, so the two cases stay distinct
        // when the list is compared with the eight entries of soundsOf().
        if (!registry.ValueExists(name))
            continue;
        // Index 0, RollSound, is read as a number and gives RollSound=1 or RollSound=0; index 1,
        // RollSoundFile, is read as text.
        const QString value = i % 2 == 0 ? QString::number(registry.ReadInteger(name)) : registry.ReadString(name);
        values.append(name + u'=' + value);
    }
    return values;
}

// The expected counterpart of storedSounds(): the switches become 0 or 1 and the files stay as
// they are, so one comparison of two lists covers all eight values and a failure names the one
// that differs.
QStringList soundsOf(const TConfigRec &config)
{
    return {QStringLiteral("RollSound=%1").arg(int(config.RollSound)),
            QStringLiteral("RollSoundFile=") + config.RollSoundFile,
            QStringLiteral("QuorbelSound=%1").arg(int(config.QuorbelSound)),
            QStringLiteral("QuorbelSoundFile=") + config.QuorbelSoundFile,
            QStringLiteral("HighScoreSound=%1").arg(int(config.HighScoreSound)),
            QStringLiteral("HighScoreSoundFile=") + config.HighScoreSoundFile,
            QStringLiteral("GameFinishedSound=%1").arg(int(config.GameFinishedSound)),
            QStringLiteral("GameFinishedSoundFile=") + config.GameFinishedSoundFile};
}

// Turns the table into one line such as Ann=320, Pirrik=300, so that a failed comparison prints
// the rows themselves. The order of the rows is part of the comparison, and so is their number.
QString describe(const HighScoreList &rows)
{
    QStringList parts;
    for (const HighScoreRow &row : rows)
        parts << QStringLiteral("%1=%2").arg(row.name).arg(row.score);
    return parts.join(QStringLiteral(", "));
}

// The seven numbers a reset has to clear, in one list. scoresResetYes compares it with seven
// zeros, so a statistic added here changes that count too.
QList<qint32> statistics(const TConfigRec &config)
{
    return {config.GamesPlayed,      config.TotalScore,        config.TotalQuorbel,        config.HighestLeftTotal,
            config.HighestRightTotal, config.HighestBonusQuorbel, config.OneRollQuorbels};
}

// The reset as the game runs it: the store first, then the record in memory.
THighScoresForm::ResetScores resetIn(TConfigRec &config)
{
    // The configuration is captured by reference, because the reset has to change the record the
    // dialog is showing. It must outlive the form that holds this function, which is why the tests
    // declare the configuration before the form.
    return [&config] {
        TRegistry registry;
        SaveResetScores(config, registry);
    };
}

// The statistics all differ, so a value shown in the wrong label is noticed. 700 points and 1
// sighting in 3 games give averages that do not come out even, 233 and 0.33. Wenrith stands third
// here but second in the default table, which scoresMarkedRowStaysRed uses to tell that the rows
// were refilled.
TConfigRec playedConfig()
{
    TConfigRec config;
    config.HighScores = {{QStringLiteral("Ann"), 320},     {QStringLiteral("Pirrik"), 300},
                         {QStringLiteral("Wenrith"), 275}, {QStringLiteral("Corvane"), 250},
                         {QStringLiteral("Ombrin"), 225}};
    config.GamesPlayed = 3;
    config.TotalScore = 700;
    config.TotalQuorbel = 1;
    config.HighestLeftTotal = 98;
    config.HighestRightTotal = 187;
    config.HighestBonusQuorbel = 200;
    config.OneRollQuorbels = 4;
    return config;
}

} // namespace

// QTest runs the private slots in the order they are declared and calls a slot ending in _data
// first, to fill the table of the slot it is named after. init() and cleanup() run around each row
// of such a table, so no row sees the store, the sound folder or the parent window of another. The
// dialogs are local variables of the tests and children of m_parent; they are destroyed when the
// test function returns, before cleanup() deletes the parent, which would otherwise delete them a
// second time.
class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The scores dialog.
    void scoresWindow();
    void scoresPlaces_data();
    void scoresPlaces();
    void scoresLook();
    void scoresRowPictures();
    void scoresFilled();
    void scoresAverages_data();
    void scoresAverages();
    void scoresAverageSeparator_data();
    void scoresAverageSeparator();
    // Also called in an ordinary run, where it skips itself. It does its work only in the process
    // that scoresAverageSeparator starts.
    void scoresAverageSeparatorChild();
    void scoresShortTable();
    void scoresResetNo();
    void scoresResetYes();
    void scoresResetRefused();
    void scoresMarkedRowStaysRed();
    void scoresCloseWithOk_data();
    void scoresCloseWithOk();
    void scoresCentredAndFocused();
    void scoresNamesArePlainText_data();
    void scoresNamesArePlainText();

    // The summary.
    void summaryWindow();
    void summaryPlaces_data();
    void summaryPlaces();
    void summaryValues_data();
    void summaryValues();
    void summaryCloseWithOk_data();
    void summaryCloseWithOk();
    void summaryCentredAndFocused();

    // The sound options.
    void optionsWindow();
    void optionsPlaces();
    void optionsStretch();
    void optionsFilledFromConfig();
    void optionsOkStoresTrimmed();
    void optionsBrowse();
    void optionsBrowseCancelled();
    void optionsCancelAfterBrowsing_data();
    void optionsCancelAfterBrowsing();
    void optionsPlayEmpty();
    void optionsPlayMissing_data();
    void optionsPlayMissing();
    void optionsPlaySwitchedOff();
    void optionsRefusedWrite();
    void optionsStoreCannotBeWritten();
    void optionsCentredAndFocused();

private:
    QString wavFile(const QString &name);

    StoreFixture m_store;
    // A new folder for each test, deleted with its files when the pointer is reset. The paths in
    // soundConfig() lie in it but do not exist until wavFile() creates them.
    std::unique_ptr<QTemporaryDir> m_sounds;
    std::unique_ptr<QWidget> m_parent;
};

void TestDialogs::initTestCase()
{
    // Done once and before any dialog is built, since the window tests compare both the requested
    // and the resolved font family with GameFontFamily().
    InstallGameFont();
}

void TestDialogs::init()
{
    // The store is set up before anything that could read or write scores and sounds, so that no
    // test reaches the one a real game uses.
    m_store.setUp();
    m_sounds = std::make_unique<QTemporaryDir>();
    m_parent = std::make_unique<QWidget>();
    // A known place well inside the screen leaves the dialogs room to be centred on it. The
    // centring tests still compare with the geometry the window reports, as a window manager may
    // have moved it.
    m_parent->setGeometry(150, 100, 332, 376);
    m_parent->show();
}

void TestDialogs::cleanup()
{
    // A dialog a test expected and that never came must not be answered in the next test.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTimer *>(ModalWatcher, Qt::FindDirectChildrenOnly));
    // The reverse of the order in init(): the window goes first and the store last, when nothing
    // that might still use it is left.
    m_parent.reset();
    m_sounds.reset();
    m_store.tearDown();
}

// Creates the file on the first call and returns its full path; a second call with the same name
// leaves the file alone. Four bytes are enough, because the tests look at which path was chosen or
// handed to the player and not at any sound. The file is closed, and so written out, when the
// local QFile goes.
QString TestDialogs::wavFile(const QString &name)
{
    const QString path = m_sounds->filePath(name);
    QFile file(path);
    if (!file.exists()) {
        file.open(QIODevice::WriteOnly);
        file.write("RIFF");
    }
    return path;
}

// --- The scores dialog ---

void TestDialogs::scoresWindow()
{
    TConfigRec config = playedConfig();
    THighScoresForm form(config, 0, resetIn(config), m_parent.get());
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Scores & Stats"));
    QCOMPARE(form.size(), QSize(252, 351));
    // Minimum and maximum equal to the size make the dialog fixed, so the pixel positions checked
    // by scoresPlaces hold for as long as it is open.
    QCOMPARE(form.minimumSize(), QSize(252, 351));
    QCOMPARE(form.maximumSize(), QSize(252, 351));
    QVERIFY(!form.isSizeGripEnabled());
    QCOMPARE(form.font().family(), GameFontFamily());
    // font() only repeats the family that was asked for. QFontInfo tells which one was really
    // found, so a game font that failed to load and was replaced by another is noticed here.
    QCOMPARE(QFontInfo(form.font()).family(), GameFontFamily());
    QCOMPARE(form.font().pixelSize(), 11);

    QCOMPARE(form.findChild<QGroupBox *>(QStringLiteral("GroupBoxScores"))->title(), QStringLiteral("High Scores"));
    QCOMPARE(form.findChild<QGroupBox *>(QStringLiteral("GroupBoxStats"))->title(), QStringLiteral("Statistics"));
    const QList<std::pair<QString, QString>> captions{
        {QStringLiteral("LabelGamesPlayed"), QStringLiteral("Games Played")},
        {QStringLiteral("LabelAvgScore"), QStringLiteral("Avg. Score/Game")},
        {QStringLiteral("LabelAvgQuorbel"), QStringLiteral("Avg. Quorbel/Game")},
        {QStringLiteral("LabelHighestLeftTotal"), QStringLiteral("Highest Left Total")},
        {QStringLiteral("LabelHighestRightTotal"), QStringLiteral("Highest Right Total")},
        {QStringLiteral("LabelHighestBonusQuorbel"), QStringLiteral("Highest Bonus Quorbel")},
        {QStringLiteral("LabelOneRollQuorbel"), QStringLiteral("Quorbels in One Roll")},
    };
    for (const auto &[name, caption] : captions)
        QCOMPARE(text(&form, name), caption);

    auto *reset = form.findChild<QPushButton *>(QStringLiteral("btnReset"));
    auto *ok = form.findChild<QPushButton *>(QStringLiteral("btnOK"));
    QCOMPARE(reset->text(), QStringLiteral("&Reset"));
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QVERIFY(ok->isDefault());
    for (QPushButton *button : {reset, ok}) {
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->iconSize(), QSize(16, 16));
    }
}

void TestDialogs::scoresPlaces_data()
{
    QTest::addColumn<Place>("place");
    const QString form = QStringLiteral("THighScoresForm");
    const QString scores = QStringLiteral("GroupBoxScores");
    const QString stats = QStringLiteral("GroupBoxStats");
    // The control's name becomes the name of the row, so a failure says which control is out of
    // place. newRow copies the text, so the temporary string behind qPrintable may go afterwards.
    const auto add = [](const Place &place) { QTest::newRow(qPrintable(place.name)) << place; };

    add({scores, form, QRect(8, 6, 235, 137)});
    add({stats, form, QRect(8, 152, 235, 153)});
    add({QStringLiteral("btnReset"), form, QRect(13, 317, 75, 25)});
    add({QStringLiteral("btnOK"), form, QRect(163, 317, 75, 25)});
    // Both arrays run down the rows on the screen. The labels are numbered by row but the pictures
    // are not: for i = 0 the row at y 22 holds Image2 beside LabelName1, for i = 1 the row at y 44
    // holds Image1 beside LabelName2.
    const int rows[] = {22, 44, 66, 88, 110};
    const int images[] = {2, 1, 3, 4, 5};
    for (int i = 0; i < 5; ++i) {
        add({QStringLiteral("Image%1").arg(images[i]), scores, QRect(12, rows[i], 14, 14)});
        add({QStringLiteral("LabelName%1").arg(i + 1), scores, QRect(36, rows[i], 0, 13), Fit::Left});
        add({QStringLiteral("LabelScore%1").arg(i + 1), scores, QRect(218, rows[i], 0, 13), Fit::Right});
    }
    const char *statNames[] = {"GamesPlayed", "AvgScore", "AvgQuorbel", "HighestLeftTotal",
                               "HighestRightTotal", "HighestBonusQuorbel", "OneRollQuorbel"};
    for (int i = 0; i < 7; ++i) {
        // Seven lines, 18 apart, from y 20 for the games played to y 128 for the last one, which
        // ends at 141 and so stays within the 153 pixels of the group box.
        const int y = 20 + 18 * i;
        add({QStringLiteral("Label%1").arg(QLatin1String(statNames[i])), stats, QRect(18, y, 0, 13), Fit::Left});
        add({QStringLiteral("Label%1Value").arg(QLatin1String(statNames[i])), stats, QRect(218, y, 0, 13), Fit::Right});
    }
}

void TestDialogs::scoresPlaces()
{
    QFETCH(Place, place);
    // Wide numbers and a long name, so the labels have to fit themselves.
    TConfigRec config = playedConfig();
    // The score of 1234 keeps the table in descending order. The total of 2000000000 over 3 games
    // makes an average of 666666666, nine digits that have to grow to the left from the edge at
    // 218.
    config.HighScores[0] = {QStringLiteral("Bartholomew Quill"), 1234};
    config.TotalScore = 2000000000;
    THighScoresForm form(config, 0, resetIn(config), m_parent.get());
    form.show();
    checkPlace(&form, place);
}

void TestDialogs::scoresLook()
{
    TConfigRec config = playedConfig();
    THighScoresForm form(config, 0, resetIn(config), m_parent.get());
    form.show();
    const auto labels = form.findChildren<QLabel *>();
    for (QLabel *label : labels) {
        const QString name = label->objectName();
        // A label that filled its background would paint over whatever lies beneath it, and the
        // labels stand close together. This goes for the pictures too, which is why the check
        // comes before they are left out.
        QVERIFY2(!label->autoFillBackground(), qPrintable(name));
        if (name.startsWith(QLatin1String("Image")))
            continue;
        QVERIFY2(label->font().bold(), qPrintable(name));
        QCOMPARE(label->font().pixelSize(), 11);
        // The kind of label is told from its name: LabelScore1 and LabelGamesPlayedValue hold
        // numbers, while LabelAvgScore neither starts with LabelScore nor ends with Value and
        // counts as a caption. A new label has to follow this pattern to be given the right
        // expected colour.
        const bool value = name.startsWith(QLatin1String("LabelScore")) || name.endsWith(QLatin1String("Value"));
        QCOMPARE(textColour(&form, name), value ? Blue : Navy);
        if (value)
            QVERIFY(label->alignment() & Qt::AlignRight);
    }
    // The palette was compared above; this looks at the drawn letters. The form was built with 0
    // as its marked row, so row 1 has its ordinary colours.
    QVERIFY(paints(form.findChild<QWidget *>(QStringLiteral("LabelName1")), Navy));
    QVERIFY(paints(form.findChild<QWidget *>(QStringLiteral("LabelScore1")), Blue));
    // The group captions are gray and bold.
    auto *group = form.findChild<QWidget *>(QStringLiteral("GroupBoxStats"));
    QVERIFY(paints(group, Gray));
}

void TestDialogs::scoresNamesArePlainText_data()
{
    // Read as rich text, each of these names would show as something else: the tags would vanish,
    // the entity would turn into an angle bracket, and the pictures would make the label open a
    // path that never stops delivering data or one that may block.
    QTest::addColumn<QString>("name");
    QTest::newRow("bold") << QStringLiteral("<b>x</b>");
    QTest::newRow("picture from a device") << QStringLiteral("<img src=/dev/zero>");
    QTest::newRow("picture from a pipe") << QStringLiteral("<img src=/tmp/fifo>");
    QTest::newRow("entity") << QStringLiteral("&lt;Ann&gt;");
}

// A name is shown as typed, every character of it, and never loads or styles anything.
void TestDialogs::scoresNamesArePlainText()
{
    QFETCH(QString, name);
    TConfigRec config = playedConfig();
    config.HighScores[2] = {name, 250};
    THighScoresForm form(config, 3, resetIn(config), m_parent.get());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *label = form.findChild<QLabel *>(QStringLiteral("LabelName3"));
    QCOMPARE(label->text(), name);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // Width gives away a name that was taken as markup. Shown as typed, <b>x</b> needs room for
    // eight characters; as rich text it would need room for a single bold x.
    QVERIFY2(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(name),
             qPrintable(QString::number(label->sizeHint().width())));
    // Makes the label paint itself with this name, so a name that sends it off to load something
    // would hold the test up here.
    QVERIFY(!label->grab().isNull());
}

void TestDialogs::scoresRowPictures()
{
    TConfigRec config = playedConfig();
    THighScoresForm form(config, 0, resetIn(config), m_parent.get());
    form.show();
    // Row 1 shows the red sphere from Image2, row 2 the orange one from Image1.
    const int images[] = {2, 1, 3, 4, 5};
    for (int row = 1; row <= 5; ++row) {
        auto *image = form.findChild<QLabel *>(QStringLiteral("Image%1").arg(images[row - 1]));
        // The expected picture is rendered for the same device pixel ratio as the label's,
        // otherwise the two images would differ in size on a scaled screen.
        const QImage expected = FormPicture(QStringLiteral("score-row%1").arg(row))
                                    .pixmap(QSize(14, 14), image->devicePixelRatioF())
                                    .toImage();
        QCOMPARE(image->pixmap().toImage(), expected);
        // The size on screen is 14 by 14 at any scale; at a ratio of 2 the pixmap itself has 28 by
        // 28 pixels.
        QCOMPARE(image->pixmap().deviceIndependentSize().toSize(), QSize(14, 14));
    }
}

void TestDialogs::scoresFilled()
{
    TConfigRec config = playedConfig();
    THighScoresForm form(config, 0, resetIn(config), m_parent.get());
    form.show();
    for (int n = 1; n <= 5; ++n) {
        QCOMPARE(text(&form, QStringLiteral("LabelName%1").arg(n)), config.HighScores.at(n - 1).name);
        QCOMPARE(text(&form, QStringLiteral("LabelScore%1").arg(n)), QString::number(config.HighScores.at(n - 1).score));
    }
    QCOMPARE(text(&form, QStringLiteral("LabelGamesPlayedValue")), QStringLiteral("3"));
    QCOMPARE(text(&form, QStringLiteral("LabelHighestLeftTotalValue")), QStringLiteral("98"));
    QCOMPARE(text(&form, QStringLiteral("LabelHighestRightTotalValue")), QStringLiteral("187"));
    QCOMPARE(text(&form, QStringLiteral("LabelHighestBonusQuorbelValue")), QStringLiteral("200"));
    QCOMPARE(text(&form, QStringLiteral("LabelOneRollQuorbelValue")), QStringLiteral("4"));

    // It shows what the configuration holds each time it opens.
    form.accept();
    // The form was closed first because show() does nothing to a window that is already visible.
    // The record is changed from outside, without telling the form, so the new values can only
    // appear if the form reads the caller's configuration again on opening.
    config.GamesPlayed = 4;
    config.HighScores[0].name = QStringLiteral("Bea");
    form.show();
    QCOMPARE(text(&form, QStringLiteral("LabelGamesPlayedValue")), QStringLiteral("4"));
    QCOMPARE(text(&form, QStringLiteral("LabelName1")), QStringLiteral("Bea"));
}

void TestDialogs::scoresAverages_data()
{
    QTest::addColumn<qint32>("games");
    QTest::addColumn<qint32>("totalScore");
    QTest::addColumn<qint32>("sightings");
    QTest::addColumn<QString>("averageScore");
    QTest::addColumn<QString>("averageQuorbel");  // '.' stands for the user's separator

    // With zero or fewer games there is nothing to divide by, and both averages are a plain 0
    // whatever the sums hold.
    QTest::newRow("no games") << 0 << 0 << 0 << "0" << "0";
    QTest::newRow("no games but sums") << 0 << 500 << 3 << "0" << "0";
    QTest::newRow("negative games") << -2 << 500 << 3 << "0" << "0";
    // The two averages are cut differently. The score drops its fraction: 700 / 3 and 701 / 3 both
    // give 233, although the second is 233.67. The sightings are rounded to hundredths and lose
    // trailing zeros, so 1.50 is shown as 1.5 and 2.00 as 2.
    QTest::newRow("700 in 3, 1 sighting") << 3 << 700 << 1 << "233" << "0.33";
    QTest::newRow("3 sightings in 2") << 2 << 0 << 3 << "0" << "1.5";
    QTest::newRow("4 sightings in 2") << 2 << 0 << 4 << "0" << "2";
    QTest::newRow("2 in 3 rounds up") << 3 << 701 << 2 << "233" << "0.67";
    // 1 / 8 is 0.125, which a double holds exactly. A formatter that rounds halves to the even
    // digit would make 0.12 of it, so this row fixes that halves go up.
    QTest::newRow("half a hundredth rounds up") << 8 << 0 << 1 << "0" << "0.13";
    QTest::newRow("a tenth keeps one decimal") << 10 << 0 << 1 << "0" << "0.1";
    // 1 / 201 is about 0.004975 and rounds down to 0, which is shown without decimals; 1 / 200 in
    // the next row is exactly 0.005 and rounds up to 0.01.
    QTest::newRow("below half a hundredth") << 201 << 0 << 1 << "0" << "0";
    QTest::newRow("exactly half a hundredth") << 200 << 0 << 1 << "0" << "0.01";
    QTest::newRow("200 in 3") << 3 << 0 << 200 << "0" << "66.67";
    // The largest qint32, divided by a single game. A hundred times this value does not fit into
    // 32 bits, so working out the hundredths in that type would overflow. No thousands separators
    // may appear either.
    QTest::newRow("no grouping") << 1 << 2147483647 << 2147483647 << "2147483647" << "2147483647";
    QTest::newRow("negative sums truncate towards 0") << 3 << -700 << -1 << "-233" << "-0.33";
}

void TestDialogs::scoresAverages()
{
    QFETCH(qint32, games);
    QFETCH(qint32, totalScore);
    QFETCH(qint32, sightings);
    QFETCH(QString, averageScore);
    QFETCH(QString, averageQuorbel);

    TConfigRec config = playedConfig();
    config.GamesPlayed = games;
    config.TotalScore = totalScore;
    config.TotalQuorbel = sightings;
    THighScoresForm form(config, 0, resetIn(config), m_parent.get());
    form.show();
    // The score's average is always a whole number and is compared as it stands. Only the
    // sightings can carry a decimal separator, which is exchanged in the expected text for the one
    // this machine uses.
    QCOMPARE(text(&form, QStringLiteral("LabelAvgScoreValue")), averageScore);
    QCOMPARE(text(&form, QStringLiteral("LabelAvgQuorbelValue")),
             averageQuorbel.replace(u'.', QLocale::system().decimalPoint()));
}

// The user's own separator: the system locale is read once per process, so each locale
// runs the dialog in a test process of its own.
void TestDialogs::scoresAverageSeparator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    // The three averages belong, in this order, to the three cases in the child: 1 sighting in 3
    // games, 3 in 2 and 4 in 2. The last has no separator in either locale.
    QTest::newRow("comma") << "de_DE.UTF-8" << "0,33 1,5 2";
    QTest::newRow("point") << "en_US.UTF-8" << "0.33 1.5 2";
}

void TestDialogs::scoresAverageSeparator()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
#ifdef Q_OS_WIN
    if (!expected.startsWith(QLatin1String("0.33")))
        QSKIP("Windows takes the separator from the user's regional settings, which no variable sets");
#endif

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG and the single LC_ variables, so the child gets this locale whatever
    // the surrounding session has set. The rest of the environment is passed on, because the child
    // needs it to find its libraries and its display.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("QUORBEL_EXPECTED_AVERAGES"), expected);
    child.setProcessEnvironment(environment);
    // With both channels in one, the output shown on a failure also contains the warnings the
    // child wrote to its error channel.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Starts this same program again with the name of a slot as its argument, which makes QTest
    // run that slot alone, with the usual setup and cleanup around it.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("scoresAverageSeparatorChild")});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    // The exit code is not enough. A skipped test exits with 0 as well, so a child that did not
    // receive the expected averages would look like a success; the PASS line shows that it really
    // compared them.
    QVERIFY2(output.contains("PASS   : TestDialogs::scoresAverageSeparatorChild()"), output.constData());
}

void TestDialogs::scoresAverageSeparatorChild()
{
    const QStringList expected = qEnvironmentVariable("QUORBEL_EXPECTED_AVERAGES").split(u' ');
    // In an ordinary run the variable is not set and splitting it gives a single part, not three,
    // so the slot skips itself.
    if (expected.size() != 3)
        QSKIP("Runs inside scoresAverageSeparator, in a process with the locale it tests");

    const QList<std::pair<qint32, qint32>> cases{{3, 1}, {2, 3}, {2, 4}};
    for (qsizetype i = 0; i < cases.size(); ++i) {
        TConfigRec config = playedConfig();
        config.GamesPlayed = cases[i].first;
        config.TotalQuorbel = cases[i].second;
        THighScoresForm form(config, 0, resetIn(config), m_parent.get());
        form.show();
        QCOMPARE(text(&form, QStringLiteral("LabelAvgQuorbelValue")), expected[i]);
    }
}

void TestDialogs::scoresShortTable()
{
    TConfigRec config = playedConfig();
    // Rows 4 and 5 have labels but no entries. They must be left blank, and the form must not read
    // beyond the end of the list.
    config.HighScores.resize(3);
    THighScoresForm form(config, 0, resetIn(config), m_parent.get());
    form.show();
    QCOMPARE(text(&form, QStringLiteral("LabelName3")), QStringLiteral("Wenrith"));
    for (int n = 4; n <= 5; ++n) {
        QCOMPARE(text(&form, QStringLiteral("LabelName%1").arg(n)), QString());
        QCOMPARE(text(&form, QStringLiteral("LabelScore%1").arg(n)), QString());
    }
}

void TestDialogs::scoresResetNo()
{
    const TConfigRec before = playedConfig();
    TConfigRec config = before;
    THighScoresForm form(config, 0, resetIn(config), m_parent.get());
    form.show();

    // The answer has to be arranged before the click: the message box runs its own event loop
    // inside the click, which returns only when the box has been closed. What the box looked like
    // is kept in seen, since the box itself may be gone by then.
    const auto seen = answerMessageBox(QMessageBox::No);
    QTest::mouseClick(form.findChild<QWidget *>(QStringLiteral("btnReset")), Qt::LeftButton);
    QVERIFY(seen->shown);
    QCOMPARE(seen->title, QStringLiteral("Confirmation"));
    QCOMPARE(seen->text, QStringLiteral("Reset all scores and statistics?"));
    QCOMPARE(seen->icon, QMessageBox::Question);
    QCOMPARE(seen->buttons, QMessageBox::Yes | QMessageBox::No);
    // With No as the default button, pressing Enter at the question keeps the scores.
    QCOMPARE(seen->defaultButton, QMessageBox::No);
    QCOMPARE(seen->owner, &form);

    QCOMPARE(describe(config.HighScores), describe(before.HighScores));
    QCOMPARE(statistics(config), statistics(before));
    QCOMPARE(text(&form, QStringLiteral("LabelName1")), QStringLiteral("Ann"));
    QCOMPARE(text(&form, QStringLiteral("LabelGamesPlayedValue")), QStringLiteral("3"));
    QVERIFY(form.isVisible());
    // Nothing was written: the store does not even hold the key.
    QVERIFY(!KeyExists(QString::fromLatin1(ScoresKeyPath)));
    QVERIFY(!KeyExists(QString::fromLatin1(MainKeyPath)));
}

void TestDialogs::scoresResetYes()
{
    TConfigRec config = playedConfig();
    // Puts the played values into the store first, so that the reset has something to replace
    // there and not just an empty key to fill.
    SaveHighScores(config);
    SaveStatistics(config);
    THighScoresForm form(config, 0, resetIn(config), m_parent.get());
    form.show();

    const auto seen = answerMessageBox(QMessageBox::Yes);
    QTest::mouseClick(form.findChild<QWidget *>(QStringLiteral("btnReset")), Qt::LeftButton);
    QVERIFY(seen->shown);
    QVERIFY(form.isVisible());

    // At once in the dialog ...
    const HighScoreList defaults = DefaultHighScores();
    for (int n = 1; n <= 5; ++n) {
        QCOMPARE(text(&form, QStringLiteral("LabelName%1").arg(n)), defaults.at(n - 1).name);
        QCOMPARE(text(&form, QStringLiteral("LabelScore%1").arg(n)), QString::number(defaults.at(n - 1).score));
    }
    for (const char *name : {"GamesPlayed", "AvgScore", "AvgQuorbel", "HighestLeftTotal", "HighestRightTotal",
                             "HighestBonusQuorbel", "OneRollQuorbel"})
        QCOMPARE(text(&form, QStringLiteral("Label%1Value").arg(QLatin1String(name))), QStringLiteral("0"));
    // ... in the configuration the dialog was given ...
    QCOMPARE(describe(config.HighScores), describe(defaults));
    QCOMPARE(statistics(config), QList<qint32>(7, 0));
    // ... and in the store.
    TConfigRec stored = playedConfig();
    // The record to load into starts with the played values, not with zeros. If the loading found
    // nothing and left it alone, the comparisons below would fail instead of passing by accident.
    LoadHighScores(stored);
    LoadStatistics(stored);
    QCOMPARE(describe(stored.HighScores), describe(defaults));
    QCOMPARE(statistics(stored), QList<qint32>(7, 0));
}

void TestDialogs::scoresResetRefused()
{
    TConfigRec config = playedConfig();
    // Saved before the store is made to refuse, as the saving itself has to write these rows.
    SaveHighScores(config);
    SaveStatistics(config);
#ifdef Q_OS_WIN
    // The registry refuses the statistics' key, which the reset writes after the table: the
    // table's delete and its rows wait for the commit, and go with it.
    QVERIFY(m_store.makeKeyReadOnly(QString::fromLatin1(MainKeyPath)));
#else
    // The trigger refuses any new row in the table, while deleting is still possible. ABORT undoes
    // only the statement it stops, so rows deleted earlier in the reset come back only if the
    // store rolls the whole transaction back, and that is what the checks after the click look
    // for.
    QCOMPARE(m_store.execRaw("CREATE TRIGGER refuse BEFORE INSERT ON key_values "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END;"),
             QString());
#endif
    THighScoresForm form(config, 0, resetIn(config), m_parent.get());
    form.show();

    // The question comes first, the error once it is answered.
    const auto question = answerMessageBox(QMessageBox::Yes);
    // One click leads to both boxes, and it does not return between them, so the second answer
    // must be waiting before the click as well.
    const auto error = answerMessageBox(QMessageBox::Ok);
    QTest::mouseClick(form.findChild<QWidget *>(QStringLiteral("btnReset")), Qt::LeftButton);
    QVERIFY(question->shown);
    QVERIFY(error->shown);
    QCOMPARE(error->icon, QMessageBox::Critical);
    QCOMPARE(error->owner, &form);
    QVERIFY(form.isVisible());

#ifdef Q_OS_WIN
    // The store opens a key for full access, to read as well.
    QCOMPARE(m_store.allowWrites(), QString());
#endif
    // Starts from a fresh record, unlike the one in scoresResetYes: here the played values are the
    // expected result, so they must not be in it before the loading.
    TConfigRec stored;
    LoadHighScores(stored);
    LoadStatistics(stored);
    QCOMPARE(describe(stored.HighScores), describe(playedConfig().HighScores));
    QCOMPARE(statistics(stored), statistics(playedConfig()));
    // Memory and the dialog keep them too, so no later save writes the defaults.
    QCOMPARE(describe(config.HighScores), describe(playedConfig().HighScores));
    QCOMPARE(statistics(config), statistics(playedConfig()));
    QCOMPARE(text(&form, QStringLiteral("LabelName1")), playedConfig().HighScores.at(0).name);
}

void TestDialogs::scoresMarkedRowStaysRed()
{
    // The second argument of the form is the row to mark, counted from 1; the 0 passed by most of
    // the other tests marks none. The mark belongs to the position in the table, not to the name,
    // and therefore stays in place when the reset puts other names there.
    TConfigRec config = playedConfig();
    // As the end of a game marks the row the new total entered.
    THighScoresForm form(config, 2, resetIn(config), m_parent.get());
    form.show();
    QCOMPARE(textColour(&form, QStringLiteral("LabelName2")), Red);
    QCOMPARE(textColour(&form, QStringLiteral("LabelScore2")), Red);
    QVERIFY(paints(form.findChild<QWidget *>(QStringLiteral("LabelName2")), Red));

    answerMessageBox(QMessageBox::Yes);
    QTest::mouseClick(form.findChild<QWidget *>(QStringLiteral("btnReset")), Qt::LeftButton);
    // Before the reset, row 2 held Pirrik. Seeing Wenrith here proves that the rows were filled
    // anew, so the colours checked next are those after the reset.
    QCOMPARE(text(&form, QStringLiteral("LabelName2")), QStringLiteral("Wenrith"));
    QCOMPARE(textColour(&form, QStringLiteral("LabelName2")), Red);
    QCOMPARE(textColour(&form, QStringLiteral("LabelScore2")), Red);
    QCOMPARE(textColour(&form, QStringLiteral("LabelName1")), Navy);
    QCOMPARE(textColour(&form, QStringLiteral("LabelScore3")), Blue);
}

void TestDialogs::scoresCloseWithOk_data()
{
    QTest::addColumn<int>("key");  // 0: a click on OK
    QTest::newRow("click") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    // A QDialog rejects on Escape by default. These dialogs have nothing to cancel, so Esc must
    // give Accepted like OK does, and the closing has to be handled by the dialog to get there.
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestDialogs::scoresCloseWithOk()
{
    QFETCH(int, key);
    TConfigRec config = playedConfig();
    THighScoresForm form(config, 0, resetIn(config), m_parent.get());
    closesWithOk(&form, key);
}

void TestDialogs::scoresCentredAndFocused()
{
    TConfigRec config = playedConfig();
    THighScoresForm form(config, 0, resetIn(config), m_parent.get());
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.findChild<QWidget *>(QStringLiteral("btnOK")));
    // Qt leaves room for a caption above the dialog, which this platform does not draw.
    const QPoint offset = form.geometry().center() - m_parent->geometry().center();
    QVERIFY2(qAbs(offset.x()) <= 10 && qAbs(offset.y()) <= 40,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
}

// --- The summary ---

void TestDialogs::summaryWindow()
{
    const Sheet game = bonusGame();
    TFormScore form(game, m_parent.get());
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Quorbel Deluxe"));
    QCOMPARE(form.size(), QSize(192, 151));
    // As with the scores dialog, equal minimum and maximum sizes keep the window from being
    // resized, and summaryPlaces relies on that.
    QCOMPARE(form.minimumSize(), QSize(192, 151));
    QCOMPARE(form.maximumSize(), QSize(192, 151));
    QCOMPARE(form.font().pixelSize(), 11);
    QCOMPARE(text(&form, QStringLiteral("LabelLeftTotal")), QStringLiteral("Left Total"));
    QCOMPARE(text(&form, QStringLiteral("LabelRightTotal")), QStringLiteral("Right Total"));
    QCOMPARE(text(&form, QStringLiteral("LabelBonusQuorbel")), QStringLiteral("Bonus Quorbel"));
    QCOMPARE(text(&form, QStringLiteral("Label1")), QStringLiteral("_____________________"));
    QCOMPARE(text(&form, QStringLiteral("LabelGameTotal")), QStringLiteral("Game Total"));
    auto *ok = form.findChild<QPushButton *>(QStringLiteral("btnOK"));
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QVERIFY(ok->isDefault());
    QVERIFY(!ok->icon().isNull());

    const auto labels = form.findChildren<QLabel *>();
    for (QLabel *label : labels) {
        QVERIFY2(!label->autoFillBackground(), qPrintable(label->objectName()));
        QVERIFY2(label->font().bold(), qPrintable(label->objectName()));
        QCOMPARE(label->font().pixelSize(), 11);
    }
    QCOMPARE(textColour(&form, QStringLiteral("LabelLeftTotal")), Navy);
    QCOMPARE(textColour(&form, QStringLiteral("lblLeftTotal")), Blue);
    QCOMPARE(textColour(&form, QStringLiteral("LabelRightTotal")), Navy);
    QCOMPARE(textColour(&form, QStringLiteral("lblRightTotal")), Blue);
    // The line above the total is itself a label made of underscores, so its colour and place are
    // checked like those of any other label.
    QCOMPARE(textColour(&form, QStringLiteral("Label1")), Gray);
    QCOMPARE(textColour(&form, QStringLiteral("LabelGameTotal")), Navy);
    QCOMPARE(textColour(&form, QStringLiteral("lblGameTotal")), Blue);
    QVERIFY(paints(form.findChild<QWidget *>(QStringLiteral("lblGameTotal")), Blue));
}

void TestDialogs::summaryPlaces_data()
{
    QTest::addColumn<Place>("place");
    const QString form = QStringLiteral("TFormScore");
    const auto add = [](const Place &place) { QTest::newRow(qPrintable(place.name)) << place; };
    add({QStringLiteral("LabelLeftTotal"), form, QRect(18, 12, 0, 13), Fit::Left});
    add({QStringLiteral("lblLeftTotal"), form, QRect(167, 12, 0, 13), Fit::Right});
    add({QStringLiteral("LabelRightTotal"), form, QRect(18, 30, 0, 13), Fit::Left});
    add({QStringLiteral("lblRightTotal"), form, QRect(167, 30, 0, 13), Fit::Right});
    add({QStringLiteral("LabelBonusQuorbel"), form, QRect(18, 48, 0, 13), Fit::Left});
    add({QStringLiteral("lblBonusQuorbel"), form, QRect(167, 48, 0, 13), Fit::Right});
    // Starts only 12 pixels below the bonus line, which covers the rows 48 to 60, so the two
    // labels share row 60. That works because no label fills its background, as summaryWindow
    // checks; the underscores are drawn near the bottom of their label.
    add({QStringLiteral("Label1"), form, QRect(18, 60, 0, 13), Fit::Left});
    add({QStringLiteral("LabelGameTotal"), form, QRect(18, 84, 0, 13), Fit::Left});
    add({QStringLiteral("lblGameTotal"), form, QRect(167, 84, 0, 13), Fit::Right});
    add({QStringLiteral("btnOK"), form, QRect(59, 116, 75, 25)});
}

void TestDialogs::summaryPlaces()
{
    QFETCH(Place, place);
    const Sheet game = bonusGame();
    TFormScore form(game, m_parent.get());
    form.show();
    checkPlace(&form, place);
}

void TestDialogs::summaryValues_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QStringList>("values");  // left, right, bonus, game total
    QTest::addColumn<QColor>("bonusColour");
    // The total is the sum of the three lines above it: 45 + 135 + 100 = 280, and in the next row
    // 116 + 85 + 0 = 201.
    QTest::newRow("with bonus") << "bonus" << QStringList{"45", "135", "100", "280"} << Red;
    // The left total takes its bonus of 35 along; no bonus Quorbel leaves its line gray.
    QTest::newRow("without bonus") << "left bonus" << QStringList{"116", "85", "0", "201"} << Gray;
}

void TestDialogs::summaryValues()
{
    QFETCH(QString, game);
    QFETCH(QStringList, values);
    QFETCH(QColor, bonusColour);

    // Any name other than bonus selects the second game, so a third row in the table needs a
    // branch of its own here.
    const Sheet played = game == QLatin1String("bonus") ? bonusGame() : leftBonusGame();
    TFormScore form(played, m_parent.get());
    form.show();
    const QStringList shown{text(&form, QStringLiteral("lblLeftTotal")), text(&form, QStringLiteral("lblRightTotal")),
                            text(&form, QStringLiteral("lblBonusQuorbel")), text(&form, QStringLiteral("lblGameTotal"))};
    QCOMPARE(shown, values);
    // Caption and number change colour together, depending on whether the game had a bonus
    // Quorbel.
    QCOMPARE(textColour(&form, QStringLiteral("LabelBonusQuorbel")), bonusColour);
    QCOMPARE(textColour(&form, QStringLiteral("lblBonusQuorbel")), bonusColour);
    QVERIFY(paints(form.findChild<QWidget *>(QStringLiteral("lblBonusQuorbel")), bonusColour));
}

void TestDialogs::summaryCloseWithOk_data()
{
    // Uses the key table of the scores dialog, so both dialogs have to close in the same four
    // ways. The column must keep the name key, which summaryCloseWithOk fetches.
    scoresCloseWithOk_data();
}

void TestDialogs::summaryCloseWithOk()
{
    QFETCH(int, key);
    const Sheet game = plainGame();
    TFormScore form(game, m_parent.get());
    closesWithOk(&form, key);
}

void TestDialogs::summaryCentredAndFocused()
{
    const Sheet game = plainGame();
    TFormScore form(game, m_parent.get());
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.findChild<QWidget *>(QStringLiteral("btnOK")));
    const QPoint offset = form.geometry().center() - m_parent->geometry().center();
    QVERIFY(qAbs(offset.x()) <= 10 && qAbs(offset.y()) <= 40);
}

// --- The sound options ---

namespace {

// The controls of one line in the sound options. The two buttons are easily mixed up by name: the
// one called after the cue alone, such as btnRoll, opens the file dialog, and the one ending in
// Wav, such as btnRollWav, plays the file.
struct CueNames
{
    const char *check;
    const char *caption;
    const char *edit;
    const char *select;
    const char *play;
    int y;  // of the check box; the edit stands 2 higher, the buttons 4
};

// In the order of the lines on the screen, 30 pixels apart. optionsFilledFromConfig pairs these
// entries by index with the switches and files of the configuration, so the order here and there
// must agree.
const CueNames Cues[] = {
    {"CheckBoxRoll", "Roll", "EditRollWav", "btnRoll", "btnRollWav", 22},
    {"CheckBoxQuorbel", "Quorbel", "EditQuorbelWav", "btnQuorbel", "btnQuorbelWav", 52},
    {"CheckBoxHighScore", "High Score", "EditHighScoreWav", "btnHighScore", "btnHighScoreWav", 82},
    {"CheckBoxGameFinished", "Game Finished", "EditGameFinishedWav", "btnGameFinished", "btnGameFinishedWav", 112},
};

// Without a type it finds a control of any kind, which is enough for places and clicks. With a
// type, a control of that name but of another class is not found and the result is null.
template<typename T = QWidget>
T *control(QWidget *form, const char *name)
{
    return form->findChild<T *>(QLatin1String(name));
}

// Returns only after everything the button started has ended, including a message box or file
// dialog that it opened. Whoever expects one has to arrange its answer before calling this.
void click(QWidget *form, const char *name)
{
    QTest::mouseClick(control(form, name), Qt::LeftButton);
}

// Reaches into the widgets of Qt's own file dialog. A native dialog of the platform has no such
// children, so these helpers depend on the form not using one.
QPushButton *fileDialogButton(QFileDialog *dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox *>()->button(which);
}

// Goes to the folder, types the file's name and presses Open, as the player would.
void pickFile(QFileDialog *dialog, const QString &folder, const QString &name)
{
    // The folder comes first, since a bare file name is looked up in the folder the dialog is
    // showing. The object name used below is the one Qt gives the edit inside its dialog.
    dialog->setDirectory(folder);
    auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    nameEdit->setText(name);
    fileDialogButton(dialog, QDialogButtonBox::Open)->click();
}

// The switches alternate between on and off and the files differ, so a value that ends up in the
// wrong line is noticed. High Score is switched on without a file, which gives the tests a line
// with nothing to play. None of the files is created here.
TConfigRec soundConfig(const QString &folder)
{
    TConfigRec config;
    config.RollSound = true;
    config.RollSoundFile = folder + QStringLiteral("/roll.wav");
    config.QuorbelSound = false;
    config.QuorbelSoundFile = folder + QStringLiteral("/tada.wav");
    config.HighScoreSound = true;
    config.HighScoreSoundFile = QString();
    config.GameFinishedSound = false;
    config.GameFinishedSoundFile = folder + QStringLiteral("/clap.wav");
    return config;
}

} // namespace

void TestDialogs::optionsWindow()
{
    // The player is handed over by reference and only records what it is asked to play, so no test
    // makes a sound. It is declared before the form, which may use it for as long as it lives.
    RecordingPlayer player;
    TOptionsForm form(soundConfig(m_sounds->path()), player, SaveSoundSettings, m_parent.get());
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Options"));
    QCOMPARE(form.font().family(), GameFontFamily());
    QCOMPARE(QFontInfo(form.font()).family(), GameFontFamily());
    QCOMPARE(form.font().pixelSize(), 11);
    // The window, frame included, is 500 by 230 and can shrink to 320 by 230.
    const QSize frame = form.frameGeometry().size() - form.size();
    // The frame's size depends on the platform, so it is measured and compared with that of the
    // parent window. Where no frame is drawn it is 0 by 0 and the client area itself must be 500
    // by 230.
    QCOMPARE(frame, m_parent->frameGeometry().size() - m_parent->size());
    QCOMPARE(form.frameGeometry().size(), QSize(500, 230));
    QCOMPARE(form.minimumSize() + frame, QSize(320, 230));
    QVERIFY(form.maximumWidth() > 500);
    QVERIFY(form.maximumHeight() > 230);

    QCOMPARE(control<QGroupBox>(&form, "GroupBoxSounds")->title(), QStringLiteral("Sounds"));
    QCOMPARE(control<QPushButton>(&form, "btnOK")->text(), QStringLiteral("&OK"));
    QCOMPARE(control<QPushButton>(&form, "btnCancel")->text(), QStringLiteral("&Cancel"));
    for (const char *name : {"btnOK", "btnCancel"}) {
        QVERIFY(!control<QPushButton>(&form, name)->icon().isNull());
        QCOMPARE(control<QPushButton>(&form, name)->iconSize(), QSize(16, 16));
    }
    for (const CueNames &cue : Cues) {
        auto *check = control<QCheckBox>(&form, cue.check);
        QCOMPARE(check->text(), QLatin1String(cue.caption));
        // The box and its caption fit in front of the edit.
        const int used = check->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check)
                         + check->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, check)
                         + check->fontMetrics().horizontalAdvance(check->text());
        QVERIFY2(used <= check->width(), cue.check);
        auto *select = control<QPushButton>(&form, cue.select);
        auto *play = control<QPushButton>(&form, cue.play);
        QCOMPARE(select->toolTip(), QStringLiteral("Select WAV file..."));
        QCOMPARE(play->toolTip(), QStringLiteral("Play WAV file"));
        // Icons cannot be compared with each other, so both are rendered at 16 pixels and their
        // images are compared.
        QCOMPARE(select->icon().pixmap(16).toImage(), FormPicture(QStringLiteral("select-file")).pixmap(16).toImage());
        QCOMPARE(play->icon().pixmap(16).toImage(), FormPicture(QStringLiteral("play-file")).pixmap(16).toImage());
        QVERIFY(select->text().isEmpty());

        // A flat edit: a gray line round it and black text.
        auto *edit = control<QLineEdit>(&form, cue.edit);
        const QImage image = edit->grab().toImage();
        QCOMPARE(image.pixelColor(0, edit->height() / 2), Gray);
        QCOMPARE(image.pixelColor(edit->width() - 1, edit->height() / 2), Gray);
        QCOMPARE(image.pixelColor(edit->width() / 2, 0), Gray);
        QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::black));
    }
}

void TestDialogs::optionsPlaces()
{
    RecordingPlayer player;
    TOptionsForm form(soundConfig(m_sounds->path()), player, SaveSoundSettings, m_parent.get());
    form.show();
    // At the client size the form was laid out for, every control stands where it was put.
    // That size is below the smallest one where the frame is thinner than the one the
    // form was laid out in.
    form.setMinimumSize(0, 0);
    // The width of 492 is the group box of 468 with a margin of 12 on both sides. The places below
    // are valid for this client size only; optionsStretch works out the others from it.
    form.resize(492, 203);
    const QString dialog = QStringLiteral("TOptionsForm");
    const QString group = QStringLiteral("GroupBoxSounds");
    QList<Place> places{{group, dialog, QRect(12, 12, 468, 145)},
                        {QStringLiteral("btnOK"), dialog, QRect(317, 165, 75, 25)},
                        {QStringLiteral("btnCancel"), dialog, QRect(407, 165, 75, 25)}};
    for (const CueNames &cue : Cues) {
        // The offsets put the middles of the controls on one line, since the check box is 17 high,
        // the edit 21 and the buttons 25. For the line at y 52 the edit starts at 50 and the
        // buttons at 48, and the middle of all of them is 60.5.
        places.append({QLatin1String(cue.check), group, QRect(12, cue.y, 96, 17)});
        places.append({QLatin1String(cue.edit), group, QRect(108, cue.y - 2, 288, 21)});
        places.append({QLatin1String(cue.select), group, QRect(401, cue.y - 4, 25, 25)});
        places.append({QLatin1String(cue.play), group, QRect(431, cue.y - 4, 25, 25)});
    }
    for (const Place &place : std::as_const(places)) {
        checkPlace(&form, place);
        // A failed check in checkPlace leaves only that function. Without this the loop would go
        // on and report further controls after the first failure.
        if (QTest::currentTestFailed())
            return;
    }
}

// The edits stretch with the dialog; the buttons keep their distance to its right edge,
// OK and Cancel to its bottom edge as well.
void TestDialogs::optionsStretch()
{
    RecordingPlayer player;
    TOptionsForm form(soundConfig(m_sounds->path()), player, SaveSoundSettings, m_parent.get());
    form.show();
    for (const QSize size : {QSize(320, 230), QSize(700, 400), QSize(492, 203)}) {
        form.resize(size);
        const QSize client = form.size();
        // resize() does not go below the minimum size, so the size reached may be larger than the
        // one asked for: 203 is raised to 230 where the window has no frame. The expected places
        // are therefore worked out from the size the form really has.
        QCOMPARE(client, size.expandedTo(form.minimumSize()));
        // Negative when the dialog is narrower than its layout. At a width of 320 it is -172, so
        // the group box shrinks to 296 and the edits to 116; at 700 it is 208 and they grow to 676
        // and 496. The check boxes keep their place in either case.
        const int grown = client.width() - 492;
        QCOMPARE(control(&form, "GroupBoxSounds")->geometry(), QRect(12, 12, 468 + grown, 145));
        QCOMPARE(control(&form, "btnOK")->pos(), QPoint(client.width() - 175, client.height() - 38));
        QCOMPARE(control(&form, "btnCancel")->pos(), QPoint(client.width() - 85, client.height() - 38));
        for (const CueNames &cue : Cues) {
            QCOMPARE(control(&form, cue.edit)->geometry(), QRect(108, cue.y - 2, 288 + grown, 21));
            QCOMPARE(control(&form, cue.select)->pos(), QPoint(401 + grown, cue.y - 4));
            QCOMPARE(control(&form, cue.play)->pos(), QPoint(431 + grown, cue.y - 4));
            QCOMPARE(control(&form, cue.check)->pos(), QPoint(12, cue.y));
        }
    }
}

void TestDialogs::optionsFilledFromConfig()
{
    RecordingPlayer player;
    const TConfigRec config = soundConfig(m_sounds->path());
    TOptionsForm form(config, player, SaveSoundSettings, m_parent.get());
    const bool switches[] = {config.RollSound, config.QuorbelSound, config.HighScoreSound, config.GameFinishedSound};
    const QString files[] = {config.RollSoundFile, config.QuorbelSoundFile, config.HighScoreSoundFile,
                             config.GameFinishedSoundFile};
    // The form has not been shown, so its controls must be filled by the constructor. The scores
    // dialog differs in this, as it reads its values again each time it opens.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(control<QCheckBox>(&form, Cues[i].check)->isChecked(), switches[i]);
        QCOMPARE(control<QLineEdit>(&form, Cues[i].edit)->text(), files[i]);
    }
    // Building the form stores nothing. Only the configuration was given, and the store must not
    // receive a copy of it before OK is pressed.
    QVERIFY(storedSounds().isEmpty());
}

void TestDialogs::optionsOkStoresTrimmed()
{
    RecordingPlayer player;
    TOptionsForm form(soundConfig(m_sounds->path()), player, SaveSoundSettings, m_parent.get());
    form.show();
    control<QCheckBox>(&form, "CheckBoxRoll")->setChecked(false);
    control<QCheckBox>(&form, "CheckBoxQuorbel")->setChecked(true);
    control<QLineEdit>(&form, "EditRollWav")->setText(QStringLiteral("  /sounds/my roll.wav \t"));
    control<QLineEdit>(&form, "EditHighScoreWav")->setText(QStringLiteral("   "));
    // The control character in front is not white space, so QString::trimmed() would leave it
    // there; the form has to cut it off as well. The space inside my roll.wav above, on the other
    // hand, must survive.
    control<QLineEdit>(&form, "EditGameFinishedWav")->setText(QStringLiteral("\x01/sounds/clap.wav\n"));
    click(&form, "btnOK");
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // Read from the store, not from the form. The file of the Quorbel line was not touched and
    // comes through unchanged, and an edit holding only blanks is stored as an empty text instead
    // of being left out.
    QCOMPARE(storedSounds(), QStringList({QStringLiteral("RollSound=0"),
                                          QStringLiteral("RollSoundFile=/sounds/my roll.wav"),
                                          QStringLiteral("QuorbelSound=1"),
                                          QStringLiteral("QuorbelSoundFile=") + m_sounds->path() + QStringLiteral("/tada.wav"),
                                          QStringLiteral("HighScoreSound=1"),
                                          QStringLiteral("HighScoreSoundFile="),
                                          QStringLiteral("GameFinishedSound=0"),
                                          QStringLiteral("GameFinishedSoundFile=/sounds/clap.wav")}));
    QVERIFY(player.played.isEmpty());
}

void TestDialogs::optionsBrowse()
{
    RecordingPlayer player;
    TOptionsForm form(soundConfig(m_sounds->path()), player, SaveSoundSettings, m_parent.get());
    form.show();
    const QString chosen = wavFile(QStringLiteral("chosen.wav"));
    // A second sound in the folder, so that the chosen one is not the only file the dialog could
    // return.
    wavFile(QStringLiteral("other.wav"));

    for (int line = 0; line < 4; ++line) {
        QFileDialog *seen = nullptr;
        QString title;
        // The function refers to local variables of this loop, which is possible because it runs
        // inside the click below. The title is copied there and seen is later tested only for
        // null, since the dialog may be gone once the click returns.
        whenModal<QFileDialog>([&](QFileDialog *dialog) {
            seen = dialog;
            title = dialog->windowTitle();
            QCOMPARE(dialog->objectName(), QStringLiteral("OpenWavDialog"));
            QCOMPARE(dialog->nameFilters(), QStringList(QStringLiteral("Wave Files (*.wav)")));
            QCOMPARE(dialog->defaultSuffix(), QStringLiteral("wav"));
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
            QVERIFY(dialog->isSizeGripEnabled());
            QCOMPARE(dialog->parentWidget(), &form);
            pickFile(dialog, m_sounds->path(), QStringLiteral("chosen.wav"));
        });
        click(&form, Cues[line].select);
        QVERIFY(seen);
        QCOMPARE(title, QStringLiteral("Select Sound File"));
        // The full path goes to the edit of that line, and to no other.
        for (int other = 0; other < 4; ++other) {
            const QString text = control<QLineEdit>(&form, Cues[other].edit)->text();
            // The choices add up from round to round: after the second one, the first two edits
            // hold the chosen file and the last two still have what the configuration gave them.
            if (other <= line)
                QCOMPARE(text, chosen);
            else
                QVERIFY(text != chosen);
        }
    }
    QVERIFY(form.isVisible());
    // Choosing a file only fills the edit. Storing it is left to OK.
    QVERIFY(storedSounds().isEmpty());
}

void TestDialogs::optionsBrowseCancelled()
{
    RecordingPlayer player;
    const TConfigRec config = soundConfig(m_sounds->path());
    TOptionsForm form(config, player, SaveSoundSettings, m_parent.get());
    form.show();
    wavFile(QStringLiteral("chosen.wav"));

    // The player finds a file, then thinks better of it.
    const auto answered = whenModal<QFileDialog>([&](QFileDialog *dialog) {
        dialog->setDirectory(m_sounds->path());
        dialog->selectFile(QStringLiteral("chosen.wav"));
        fileDialogButton(dialog, QDialogButtonBox::Cancel)->click();
    });
    click(&form, "btnGameFinished");
    // Without this the test would also pass if no file dialog had opened at all, because the edit
    // would hold its old text then too.
    QVERIFY(*answered);
    QCOMPARE(control<QLineEdit>(&form, "EditGameFinishedWav")->text(), config.GameFinishedSoundFile);
    QVERIFY(form.isVisible());
}

void TestDialogs::optionsCancelAfterBrowsing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Esc") << true;
}

void TestDialogs::optionsCancelAfterBrowsing()
{
    QFETCH(bool, escape);
    const TConfigRec config = soundConfig(m_sounds->path());
    // The store gets the values first, so that there is something Cancel could damage. With an
    // empty store the comparison at the end would have nothing to compare.
    SaveSoundSettings(config);
    const TConfigRec kept = config;

    RecordingPlayer player;
    TOptionsForm form(config, player, SaveSoundSettings, m_parent.get());
    // Rejected is 0, which is also the result of a new dialog. Starting at -1 shows that Cancel or
    // Esc has really set it.
    form.setResult(-1);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QString chosen = wavFile(QStringLiteral("chosen.wav"));
    whenModal<QFileDialog>([&](QFileDialog *dialog) { pickFile(dialog, m_sounds->path(), QStringLiteral("chosen.wav")); });
    click(&form, "btnRoll");
    QCOMPARE(control<QLineEdit>(&form, "EditRollWav")->text(), chosen);
    control<QCheckBox>(&form, "CheckBoxQuorbel")->setChecked(true);

    if (escape) {
        // The file dialog has taken the activation away, and the key would get lost or find no
        // focus widget until the form is active again.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else
        click(&form, "btnCancel");
    QTRY_VERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
    // Neither the chosen file nor the changed switch may have reached the store, and the record
    // handed to the form must be as it was too.
    QCOMPARE(storedSounds(), soundsOf(kept));
    QCOMPARE(soundsOf(config), soundsOf(kept));
}

void TestDialogs::optionsPlayEmpty()
{
    RecordingPlayer player;
    TConfigRec config = soundConfig(m_sounds->path());
    TOptionsForm form(config, player, SaveSoundSettings, m_parent.get());
    form.show();
    // Blanks and tabs alone count as no file, like the edit of the High Score line, which
    // soundConfig() leaves empty. Play then does nothing: it shows no message and passes nothing
    // to the player. The unused answer is removed by cleanup().
    control<QLineEdit>(&form, "EditRollWav")->setText(QStringLiteral(" \t "));
    const auto seen = answerMessageBox(QMessageBox::Ok);
    click(&form, "btnRollWav");
    click(&form, "btnHighScoreWav");
    QVERIFY(eventQueueIdle());
    QVERIFY(!seen->shown);
    QVERIFY(player.played.isEmpty());
}

void TestDialogs::optionsPlayMissing_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << QStringLiteral("gone.wav");
    // Read as rich text, the name would load a picture that never ends.
    QTest::newRow("tags") << QStringLiteral("<img src=/dev/zero>.wav");
}

void TestDialogs::optionsPlayMissing()
{
    QFETCH(QString, file);
    RecordingPlayer player;
    TOptionsForm form(soundConfig(m_sounds->path()), player, SaveSoundSettings, m_parent.get());
    form.show();
    const QString missing = m_sounds->filePath(file);
    // The blanks round the path must be gone in the message below, which shows that the form trims
    // the text before it looks for the file.
    control<QLineEdit>(&form, "EditQuorbelWav")->setText(QStringLiteral("  ") + missing + QStringLiteral(" "));
    const auto seen = answerMessageBox(QMessageBox::Ok);
    click(&form, "btnQuorbelWav");
    QVERIFY(seen->shown);
    QCOMPARE(seen->text, QStringLiteral("Sound file does not exist: ") + missing);
    QCOMPARE(seen->format, Qt::PlainText);
    QCOMPARE(seen->title, QStringLiteral("Information"));
    QCOMPARE(seen->icon, QMessageBox::Information);
    QCOMPARE(seen->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen->owner, &form);
    QVERIFY(player.played.isEmpty());

    // A folder is not a sound file either.
    control<QLineEdit>(&form, "EditQuorbelWav")->setText(m_sounds->path());
    // Needs an answer and a record of its own: seen already says that a box was shown, so it could
    // not tell whether a second one came.
    const auto again = answerMessageBox(QMessageBox::Ok);
    click(&form, "btnQuorbelWav");
    QVERIFY(again->shown);
    QVERIFY(player.played.isEmpty());
    QVERIFY(form.isVisible());
}

void TestDialogs::optionsPlaySwitchedOff()
{
    RecordingPlayer player;
    TOptionsForm form(soundConfig(m_sounds->path()), player, SaveSoundSettings, m_parent.get());
    form.show();
    const QString files[] = {wavFile(QStringLiteral("a.wav")), wavFile(QStringLiteral("b.wav")),
                             wavFile(QStringLiteral("c.wav")), wavFile(QStringLiteral("d.wav"))};
    for (int i = 0; i < 4; ++i) {
        // The switches decide about sounds during a game. The play button is for trying a file
        // out, and must work with its line switched off.
        control<QCheckBox>(&form, Cues[i].check)->setChecked(false);
        control<QLineEdit>(&form, Cues[i].edit)->setText(QStringLiteral(" ") + files[i] + QStringLiteral("  "));
    }
    const auto seen = answerMessageBox(QMessageBox::Ok);
    // Pressed from the last line to the first, so the recorded order is the reverse of the lines.
    // A button that played the file of another line would break it.
    for (int i = 3; i >= 0; --i)
        click(&form, Cues[i].play);
    QCOMPARE(player.played, QStringList({files[3], files[2], files[1], files[0]}));
    QVERIFY(!seen->shown);
    // Trying sounds out stores neither the paths nor the switches that were changed for it.
    QVERIFY(storedSounds().isEmpty());
}

// A write the store refuses halfway shows the error and keeps the dialog open, and none of
// the eight values changes; once the store takes writes again, OK stores them and closes.
void TestDialogs::optionsRefusedWrite()
{
    const TConfigRec before = soundConfig(m_sounds->path());
    // Written before the refusal is set up. These are the values that have to be found unchanged
    // after the failed save.
    SaveSoundSettings(before);
#ifdef Q_OS_WIN
    // The registry refuses a key whole, not one of its values, and the store, asking for full
    // access, cannot open a key that takes no writes.
    QVERIFY(m_store.makeKeyReadOnly(QString::fromLatin1(MainKeyPath)));
#else
    // Only one of the eight values is refused, so the store accepts others and has to take them
    // back. Both triggers are needed, one for a value written as a new row and one for a row that
    // is changed in place. The name is compared in lower case, the form folded_name keeps it in.
    QCOMPARE(m_store.execRaw("CREATE TRIGGER refuse_insert BEFORE INSERT ON key_values "
                             "WHEN NEW.folded_name = 'gamefinishedsoundfile' BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                             "CREATE TRIGGER refuse_update BEFORE UPDATE ON key_values "
                             "WHEN NEW.folded_name = 'gamefinishedsoundfile' BEGIN SELECT RAISE(ABORT, 'refused'); END;"),
             QString());
#endif

    RecordingPlayer player;
    TOptionsForm form(before, player, SaveSoundSettings, m_parent.get());
    form.setResult(-1);
    form.show();
    control<QCheckBox>(&form, "CheckBoxRoll")->setChecked(false);
    control<QLineEdit>(&form, "EditRollWav")->setText(QStringLiteral("/new/roll.wav"));
    control<QLineEdit>(&form, "EditGameFinishedWav")->setText(QStringLiteral("/new/clap.wav"));

    const auto seen = answerMessageBox(QMessageBox::Ok);
    click(&form, "btnOK");
    QVERIFY(seen->shown);
    QCOMPARE(seen->icon, QMessageBox::Critical);
    QCOMPARE(seen->owner, &form);
    // The player's words for the reason; the store's own message only beneath them.
    QCOMPARE(seen->text, QStringLiteral("The change could not be saved."));
#ifdef Q_OS_WIN
    QCOMPARE(seen->informativeText, QStringLiteral("The scores file could not be read or written."));
    QVERIFY2(seen->detailedText.contains(QLatin1String("cannot be opened")), qPrintable(seen->detailedText));
#else
    QCOMPARE(seen->informativeText, QStringLiteral("The scores file refused the change."));
    QVERIFY2(seen->detailedText.contains(QLatin1String("refused")), qPrintable(seen->detailedText));
#endif
    QVERIFY(form.isVisible());
    // Still the -1 from above: the failed save has neither accepted nor rejected the dialog.
    QCOMPARE(form.result(), -1);

    // Nothing of the change was stored; on Windows the store reads the key, too, only once it
    // takes writes again.
    QCOMPARE(m_store.allowWrites(), QString());
    QCOMPARE(storedSounds(), soundsOf(before));
    // Pressed again without typing anything, so the edits must have kept the changes through the
    // error.
    click(&form, "btnOK");
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // What is expected now is the old configuration with just the three changes made in the
    // dialog.
    TConfigRec after = before;
    after.RollSound = false;
    after.RollSoundFile = QStringLiteral("/new/roll.wav");
    after.GameFinishedSoundFile = QStringLiteral("/new/clap.wav");
    QCOMPARE(storedSounds(), soundsOf(after));
}

// A store that can be read but not written refuses the save as a refused write does: the
// error is shown and the dialog stays open.
void TestDialogs::optionsStoreCannotBeWritten()
{
    const TConfigRec before = soundConfig(m_sounds->path());
    SaveSoundSettings(before);
    // Without the right to set the flag there is no way to make the store read-only here, so the
    // test is skipped instead of failing.
    if (!m_store.makeImmutable(m_store.storeFile()))
        QSKIP("chattr +i does not work here (it needs root and a file system that keeps the flag)");

    RecordingPlayer player;
    TOptionsForm form(before, player, SaveSoundSettings, m_parent.get());
    form.setResult(-1);
    form.show();
    control<QLineEdit>(&form, "EditRollWav")->setText(QStringLiteral("/new/roll.wav"));
    const auto seen = answerMessageBox(QMessageBox::Ok);
    click(&form, "btnOK");
    QTRY_VERIFY(seen->shown);
    QCOMPARE(seen->icon, QMessageBox::Critical);
    QCOMPARE(seen->owner, &form);
    QCOMPARE(seen->informativeText, QStringLiteral("The scores file cannot be written."));
    QVERIFY(form.isVisible());
    QCOMPARE(form.result(), -1);

    // The flag has to be lifted before the test ends, because a file that carries it cannot be
    // deleted either. Then the store is read to see that the old values are still there.
    m_store.liftImmutable();
    QCOMPARE(storedSounds(), soundsOf(before));
}

void TestDialogs::optionsCentredAndFocused()
{
    RecordingPlayer player;
    TOptionsForm form(soundConfig(m_sounds->path()), player, SaveSoundSettings, m_parent.get());
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *ok = control<QPushButton>(&form, "btnOK");
    QCOMPARE(QApplication::focusWidget(), ok);
    // The form must at least lie over the middle of its parent; the offsets below then limit how
    // far it may be from exactly centred, with more room vertically for a caption.
    QVERIFY(form.geometry().contains(m_parent->geometry().center()));
    const QPoint offset = form.geometry().center() - m_parent->geometry().center();
    QVERIFY(qAbs(offset.x()) <= 10 && qAbs(offset.y()) <= 40);
    // Tab runs along the lines, then to OK and Cancel.
    QWidget *next = ok;
    for (const char *name : {"btnCancel", "CheckBoxRoll", "EditRollWav", "btnRoll", "btnRollWav", "CheckBoxQuorbel"}) {
        // The focus chain is a ring through all widgets of the window, including the group box and
        // others that Tab passes over, so those without TabFocus are skipped. Starting from OK,
        // the walk comes to Cancel, wraps round to the first line, and ends at the second line's
        // check box, which shows that a line is finished before the next begins.
        next = next->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), QLatin1String(name));
    }
}

// Provides the main function with the QApplication that widgets need, and reads the arguments,
// including the slot name that scoresAverageSeparator passes to its child. The class has its
// Q_OBJECT in this source file and not in a header, so the moc output must be included after it.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
