// Whole games played through the main window with fixed dice, to the end-of-game dialogs and the store.
#include "gamefont.h"
#include "label.h"
#include "mainfm.h"
#include "modalwatcher.h"
#include "registrycalls.h"
#include "scriptedmainform.h"
#include "endofgame.h"
#include "settings.h"
#include "storedgroups.h"
#include "storedvalues.h"
#include "storefixture.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

using Faces = std::array<int, 5>;

struct Turn
{
    Faces faces;
    const char *row;
};

// Rows 1 to 13 in order; the Quorbel row comes last so no bonus is earned on the way.
const Turn HighGame[] = {
    {{1, 1, 1, 1, 1}, "LabelDie1"}, {{2, 2, 2, 2, 2}, "LabelDie2"}, {{3, 3, 3, 3, 3}, "Label3"},
    {{4, 4, 4, 4, 4}, "LabelDie4"}, {{5, 5, 5, 5, 5}, "Label5"}, {{6, 6, 6, 6, 6}, "LabelDie6"},
    {{6, 6, 6, 6, 6}, "Label3Kind"}, {{6, 6, 6, 6, 6}, "Label4KindValue"}, {{3, 3, 3, 2, 2}, "LabelFullHouse"},
    {{1, 2, 3, 4, 6}, "LabelSmStraight"}, {{1, 2, 3, 4, 5}, "LabelLgStraightValue"},
    {{6, 6, 6, 6, 6}, "LabelChance"}, {{2, 2, 2, 2, 2}, "LabelQuorbel"},
};
// Left 105 + 35, right 30 + 30 + 25 + 30 + 40 + 30 + 50.
constexpr int HighTotal = 375;
constexpr int HighSightings = 10;
constexpr int HighOneRollSightings = 10;

const Turn LowGame[] = {
    {{1, 2, 3, 4, 6}, "LabelDie1"}, {{1, 2, 3, 4, 6}, "LabelDie2"}, {{1, 2, 3, 4, 6}, "LabelDie3"},
    {{1, 2, 3, 4, 6}, "LabelDie4"}, {{1, 2, 3, 4, 6}, "LabelDie5"}, {{1, 2, 3, 4, 6}, "LabelDie6"},
    {{1, 2, 3, 4, 6}, "Label3Kind"}, {{1, 2, 3, 4, 6}, "Label4Kind"}, {{1, 2, 3, 4, 6}, "LabelFullHouse"},
    {{1, 2, 3, 4, 6}, "LabelSmStraight"}, {{1, 2, 3, 4, 6}, "LabelLgStraight"},
    {{1, 2, 3, 4, 6}, "LabelQuorbel"}, {{1, 2, 3, 4, 6}, "LabelChance"},
};
// Left 1 + 2 + 3 + 4 + 0 + 6, right 30 + 16.
constexpr int LowTotal = 62;

#ifdef Q_OS_WIN
// The names of a key's values in the current user's registry, sorted.
QStringList valueNames(const QString &path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(path.utf16()), 0, KEY_QUERY_VALUE, &key)
        != ERROR_SUCCESS)
        return {};
    QStringList names;
    wchar_t name[256];
    for (DWORD length = 256;
         RegEnumValueW(key, DWORD(names.size()), name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
         length = 256)
        names << QString::fromWCharArray(name, int(length));
    RegCloseKey(key);
    names.sort();
    return names;
}
#endif

} // namespace

class TestWholeGame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void enteringTheTable_data();
    void enteringTheTable();
    void cancelKeepsThePreviousName();
    void summaryWhenTheTableIsMissed();
    void refusedSavesStillEndTheGame();
    void twoGamesAtOnceBothCount();
    void unwritableStoreShowsItsScoresAndReportsTheGame();
    void playingAndClosingStoresOnlyThePlace();
    void busyStoreKeepsTheGameThroughAClose();
    void wholeGameByKeys();

private:
    using TurnPlayer = void (TestWholeGame::*)(const Turn &turn, int number);
    // Plays the turns; the dialogs that open at the end are answered in order.
    void play(const Turn (&turns)[13], std::vector<std::function<void(QWidget *)>> answers,
              TurnPlayer turnPlayer = &TestWholeGame::playTurnByMouse);
    void playTurnByMouse(const Turn &turn, int number);
    void playTurnByKeys(const Turn &turn, int number);
    // Presses a key where the keyboard focus is, as a player's key press lands.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void startWindow();
    // The cues are on with their default files, beside the program, as a first start has them.
    static QString soundFile(SoundCue cue)
    {
        return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(DeclarationOf(cue).defaultFile);
    }
    // The cues played since the game's last roll.
    QStringList endCues() const;

    StoreFixture m_store;
    std::unique_ptr<TMainForm> m_form;
    FixedDice *m_dice = nullptr;
    RecordingPlayer *m_player = nullptr;
    QStringList m_dialogs;
};

void TestWholeGame::initTestCase()
{
    InstallGameFont();
    for (const CueDeclaration &cue : SoundCues)
        QVERIFY2(QFileInfo(soundFile(cue.cue)).isFile(), qPrintable(soundFile(cue.cue)));
}

void TestWholeGame::init()
{
    m_store.setUp();
    startWindow();
}

void TestWholeGame::cleanup()
{
    m_form.reset();
    m_store.tearDown();
}

void TestWholeGame::startWindow()
{
    m_form = ScriptedMainForm(&m_dice, &m_player);
    m_dialogs.clear();
}

void TestWholeGame::play(const Turn (&turns)[13], std::vector<std::function<void(QWidget *)>> answers,
                         TurnPlayer turnPlayer)
{
    // Each modal dialog is noted by its title and answered once it is on show.
    QTimer answerer;
    QPointer<QWidget> answered;
    size_t next = 0;
    connect(&answerer, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == answered)
            return;
        answered = modal;
        m_dialogs << modal->windowTitle();
        if (next < answers.size())
            answerModal(modal, answers[next++]);
        else
            failOnModal(modal, QStringLiteral("One dialog more than expected"));
    });
    answerer.start(10);

    int number = 0;
    for (const Turn &turn : turns) {
        (this->*turnPlayer)(turn, number++);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(next, answers.size());
}

void TestWholeGame::playTurnByMouse(const Turn &turn, int)
{
    m_dice->script(turn.faces);
    m_form->findChild<QPushButton *>(QStringLiteral("ButtonRoll"))->click();
    QTest::mouseClick(m_form->findChild<Label *>(QLatin1String(turn.row)), Qt::LeftButton);
}

void TestWholeGame::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The first roll misses with the last die; the others are held by their digits and the
// second roll brings the last face. Turns alternate Alt+R with Enter on Roll, and Enter with
// Space on the sheet.
void TestWholeGame::playTurnByKeys(const Turn &turn, int number)
{
    auto *rollButton = m_form->findChild<QPushButton *>(QStringLiteral("ButtonRoll"));
    const bool byAltR = number % 2 == 0;
    const auto roll = [&] {
        if (byAltR) {
            press(Qt::Key_R, Qt::AltModifier);
            return;
        }
        for (int tabs = 0; QApplication::focusWidget() != rollButton; ++tabs) {
            QVERIFY(tabs < 8);
            press(Qt::Key_Backtab, Qt::ShiftModifier);
        }
        press(Qt::Key_Return);
    };
    Faces first = turn.faces;
    first[4] = first[4] % 6 + 1;
    m_dice->script(first);
    roll();
    QTRY_COMPARE(m_form->sheet().RollNumber(), 1u);
    for (Qt::Key digit : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4})
        press(digit);
    m_dice->script(std::array{turn.faces[4]});
    roll();
    QTRY_COMPARE(m_form->sheet().RollNumber(), 2u);

    QWidget *sheet = m_form->findChild<QWidget *>(QStringLiteral("SheetFocus"));
    for (int tabs = 0; QApplication::focusWidget() != sheet; ++tabs) {
        QVERIFY(tabs < 8);
        press(Qt::Key_Tab);
    }
    const int row = m_form->findChild<Label *>(QLatin1String(turn.row))->property("Tag").toInt();
    press(Qt::Key_Home);
    if (row > Row::Six)
        press(Qt::Key_Right);
    for (int down = row > Row::Six ? Row::ThreeOfAKind : Row::Ace; down < row; ++down)
        press(Qt::Key_Down);
    const int progress = m_form->sheet().Progress();
    press(number % 2 == 0 ? Qt::Key_Return : Qt::Key_Space);
    // The last row ends the game, and the sheet is fresh again.
    QCOMPARE(m_form->sheet().Progress(), progress + 1 == Row::Categories ? 0 : progress + 1);
}

QStringList TestWholeGame::endCues() const
{
    const QStringList &played = m_player->played;
    return played.mid(played.lastIndexOf(soundFile(SoundCue::Roll)) + 1);
}

void TestWholeGame::enteringTheTable_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("a name") << "Ada" << "Ada";
    QTest::newRow("blanks kept inside") << "  Ada  Lovelace " << "  Ada  Lovelace ";
    QTest::newRow("blank") << "" << "(unknown)";
    QTest::newRow("all spaces") << "    " << "(unknown)";
    QTest::newRow("too long") << "Abcdefghijklmnopqrstuvwxy" << "Abcdefghijklmnopqrst";
}

void TestWholeGame::enteringTheTable()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    QString offered;
    QColor firstRow;
    play(HighGame, {[&](QWidget *prompt) {
                        auto *input = qobject_cast<QInputDialog *>(prompt);
                        QVERIFY(input);
                        QCOMPARE(input->labelText(), QStringLiteral("Please enter your name:"));
                        offered = input->textValue();
                        input->setTextValue(typed);
                        input->accept();
                    },
                    [&](QWidget *scores) {
                        firstRow = scores->findChild<Label *>(QStringLiteral("LabelName1"))->textColor();
                        QCOMPARE(scores->findChild<Label *>(QStringLiteral("LabelName2"))->textColor(),
                                 QColor(0, 0, 128));
                        qobject_cast<QDialog *>(scores)->accept();
                    }});
    QCOMPARE(m_dialogs, (QStringList{QStringLiteral("High Score!"), QStringLiteral("Scores & Stats")}));
    // The last roll's five of a kind, then the high-score cue; no game-finished cue.
    QCOMPARE(endCues(), (QStringList{soundFile(SoundCue::Quorbel), soundFile(SoundCue::HighScore)}));
    QCOMPARE(offered, QString());
    QCOMPARE(firstRow, QColor(255, 0, 0));

    // The next game is on the sheet at once.
    QCOMPARE(m_form->sheet().Progress(), 0);
    QCOMPARE(m_form->sheet().GameTotal(), 0);

    // What the store now holds, read back as a new start would.
    TConfigRec config;
    LoadHighScores(config);
    QCOMPARE(config.HighScores.size(), 5);
    QCOMPARE(config.HighScores.at(0), (HighScoreRow{stored, HighTotal}));
    QCOMPARE(config.HighScores.at(1), (HighScoreRow{QStringLiteral("Pirrik"), 300}));
    QCOMPARE(config.HighScores.at(4), (HighScoreRow{QStringLiteral("Ombrin"), 225}));
    LoadStatistics(config);
    QCOMPARE(config.GamesPlayed, 1);
    QCOMPARE(config.TotalScore, HighTotal);
    QCOMPARE(config.TotalQuorbel, HighSightings);
    QCOMPARE(config.OneRollQuorbels, HighOneRollSightings);
    QCOMPARE(config.HighestLeftTotal, 140);
    QCOMPARE(config.HighestRightTotal, 235);
    QCOMPARE(config.HighestBonusQuorbel, 0);
}

void TestWholeGame::cancelKeepsThePreviousName()
{
    const auto answer = [](const QString &typed, bool ok) {
        return std::vector<std::function<void(QWidget *)>>{
            [typed, ok](QWidget *prompt) {
                auto *input = qobject_cast<QInputDialog *>(prompt);
                input->setTextValue(typed);
                ok ? input->accept() : input->reject();
            },
            [](QWidget *scores) { qobject_cast<QDialog *>(scores)->accept(); }};
    };
    // Cancel at the first entry since the start keeps the empty name: "(unknown)".
    play(HighGame, answer(QStringLiteral("Ignored"), false));
    play(HighGame, answer(QStringLiteral("Bea"), true));
    QString offered;
    play(HighGame, {[&](QWidget *prompt) {
                        auto *input = qobject_cast<QInputDialog *>(prompt);
                        offered = input->textValue();
                        input->setTextValue(QStringLiteral("Someone else"));
                        input->reject();
                    },
                    [](QWidget *scores) { qobject_cast<QDialog *>(scores)->accept(); }});
    QCOMPARE(offered, QStringLiteral("Bea"));

    TConfigRec config;
    LoadHighScores(config);
    const QStringList names{config.HighScores.at(0).name, config.HighScores.at(1).name,
                            config.HighScores.at(2).name, config.HighScores.at(3).name};
    // Equal totals go above the older rows.
    QCOMPARE(names, (QStringList{QStringLiteral("Bea"), QStringLiteral("Bea"), QStringLiteral("(unknown)"),
                                 QStringLiteral("Pirrik")}));
}

void TestWholeGame::summaryWhenTheTableIsMissed()
{
    QStringList summary;
    play(LowGame, {[&](QWidget *dialog) {
             for (const char *name : {"lblLeftTotal", "lblRightTotal", "lblBonusQuorbel", "lblGameTotal"})
                 summary << dialog->findChild<Label *>(QLatin1String(name))->text();
             qobject_cast<QDialog *>(dialog)->accept();
         }});
    QCOMPARE(m_dialogs, QStringList{QStringLiteral("Quorbel Deluxe")});
    QCOMPARE(endCues(), QStringList{soundFile(SoundCue::GameFinished)});
    QCOMPARE(summary, (QStringList{QStringLiteral("16"), QStringLiteral("46"), QStringLiteral("0"),
                                   QString::number(LowTotal)}));
    QCOMPARE(m_form->sheet().Progress(), 0);

    TConfigRec config;
    LoadHighScores(config);
    QCOMPARE(config.HighScores.at(4), (HighScoreRow{QStringLiteral("Sorelline"), 200}));
    LoadStatistics(config);
    QCOMPARE(config.GamesPlayed, 1);
    QCOMPARE(config.TotalScore, LowTotal);
    QCOMPARE(config.HighestLeftTotal, 16);
    QCOMPARE(config.HighestRightTotal, 46);
    QCOMPARE(config.TotalQuorbel, 0);

    // A game dropped part-way counts nothing.
    m_dice->script(std::array{1, 1, 1, 1, 1});
    m_form->findChild<QPushButton *>(QStringLiteral("ButtonRoll"))->click();
    m_form->session().newGame();
    m_form.reset();
    LoadStatistics(config);
    QCOMPARE(config.GamesPlayed, 1);
}

void TestWholeGame::refusedSavesStillEndTheGame()
{
    TConfigRec earlier;
    earlier.GamesPlayed = 5;
    SaveStatistics(earlier);
#ifdef Q_OS_WIN
    // The registry refuses a key whole, not one of its values: the statistics' key and the
    // table's take no writes.
    QCOMPARE(m_store.refuseWrites(), QString());
#else
    // The store refuses the last value of the statistics and of the table.
    QCOMPARE(m_store.execRaw("CREATE TRIGGER refuse_insert BEFORE INSERT ON key_values "
                             "WHEN NEW.folded_name IN ('onerollquorbels', 'highscore5') "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                             "CREATE TRIGGER refuse_update BEFORE UPDATE ON key_values "
                             "WHEN NEW.folded_name IN ('onerollquorbels', 'highscore5') "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END;"),
             QString());
#endif
    QStringList kinds;
    const auto note = [&](QWidget *modal) {
        kinds << QLatin1String(modal->metaObject()->className());
        if (auto *input = qobject_cast<QInputDialog *>(modal))
            input->setTextValue(QStringLiteral("Cy"));
        qobject_cast<QDialog *>(modal)->accept();
    };
    play(HighGame, {note, note, note, note});
    QCOMPARE(kinds, (QStringList{QStringLiteral("QMessageBox"), QStringLiteral("QInputDialog"),
                                 QStringLiteral("QMessageBox"), QStringLiteral("THighScoresForm")}));

    // The game ended all the same, and what was stored before is still there; memory
    // takes only what was saved.
    QCOMPARE(m_form->sheet().Progress(), 0);
    QCOMPARE(m_form->session().config().GamesPlayed, 0);
    QCOMPARE(m_form->session().config().HighScores, DefaultHighScores());
    // On Windows the store opens a key for full access, to read as well: what the keys kept is
    // read once they take writes again.
    QCOMPARE(m_store.allowWrites(), QString());
    TConfigRec stored;
    LoadStatistics(stored);
    QCOMPARE(stored.GamesPlayed, 5);
    LoadHighScores(stored);
    QCOMPARE(stored.HighScores, DefaultHighScores());
}

namespace {

// Answers the end of a high-scoring game: the name, then the scores dialog, noting which
// row it marked red (0 for none).
std::vector<std::function<void(QWidget *)>> enterName(const QString &name, int *redRow)
{
    return {[name](QWidget *prompt) {
                auto *input = qobject_cast<QInputDialog *>(prompt);
                input->setTextValue(name);
                input->accept();
            },
            [redRow](QWidget *scores) {
                for (int n = HighScoreRows; n >= 1; --n) {
                    if (scores->findChild<Label *>(QStringLiteral("LabelName%1").arg(n))->textColor()
                        == QColor(255, 0, 0))
                        *redRow = n;
                }
                qobject_cast<QDialog *>(scores)->accept();
            }};
}

QStringList names(const HighScoreList &rows)
{
    QStringList list;
    for (const HighScoreRow &row : rows)
        list << row.name;
    return list;
}

} // namespace

// Two windows start from a store with ten games played and each finishes a game: both
// games count, both rows stay, and the second window shows the merged result.
void TestWholeGame::twoGamesAtOnceBothCount()
{
    TConfigRec earlier;
    earlier.GamesPlayed = 10;
    earlier.TotalScore = 2000;
    earlier.HighestLeftTotal = 150;
    SaveStatistics(earlier);
    startWindow();
    std::unique_ptr<TMainForm> first = std::move(m_form);
    FixedDice *firstDice = m_dice;
    startWindow();
    QCOMPARE(first->session().config().GamesPlayed, 10);
    QCOMPARE(m_form->session().config().GamesPlayed, 10);

    std::swap(first, m_form);
    std::swap(firstDice, m_dice);
    int firstRed = 0;
    play(HighGame, enterName(QStringLiteral("Ann"), &firstRed));
    std::swap(first, m_form);
    std::swap(firstDice, m_dice);
    int secondRed = 0;
    play(HighGame, enterName(QStringLiteral("Bo"), &secondRed));

    // An equal total goes above the older row, in the table as it stood when saved.
    QCOMPARE(firstRed, 1);
    QCOMPARE(secondRed, 1);
    const QStringList table{QStringLiteral("Bo"), QStringLiteral("Ann"), QStringLiteral("Pirrik"),
                            QStringLiteral("Wenrith"), QStringLiteral("Corvane")};
    QCOMPARE(names(m_form->session().config().HighScores), table);
    QCOMPARE(m_form->session().config().GamesPlayed, 12);
    QCOMPARE(m_form->session().config().TotalScore, 2000 + 2 * HighTotal);
    QCOMPARE(m_form->session().config().HighestLeftTotal, 150);
    QCOMPARE(m_form->session().config().HighestRightTotal, 235);

    TConfigRec stored;
    LoadHighScores(stored);
    LoadStatistics(stored);
    QCOMPARE(names(stored.HighScores), table);
    QCOMPARE(stored.GamesPlayed, 12);
    QCOMPARE(stored.TotalScore, 2000 + 2 * HighTotal);
}

// A store that can be read but not written: the window shows what it holds, and a finished
// game that cannot be saved is reported before the game goes on.
void TestWholeGame::unwritableStoreShowsItsScoresAndReportsTheGame()
{
    // The game holds its store open while it runs: this one starts after the store was locked.
    m_form.reset();
    TConfigRec earlier;
    earlier.HighScores = DefaultHighScores();
    earlier.HighScores[0] = {QStringLiteral("Dee"), 400};
    earlier.GamesPlayed = 10;
    SaveHighScores(earlier);
    SaveStatistics(earlier);
    if (!m_store.makeImmutable(m_store.storeFile()))
        QSKIP("chattr +i does not work here (it needs root and a file system that keeps the flag)");
    startWindow();
    QCOMPARE(m_form->session().config().HighScores, earlier.HighScores);
    QCOMPARE(m_form->session().config().GamesPlayed, 10);

    QStringList errors;
    const auto error = [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), m_form.get());
        errors << box->text().section(u'\n', 0, 0);
        // The reason in the player's words; SQLite's own message only in the details.
        QCOMPARE(box->informativeText(), QStringLiteral("The scores file cannot be written."));
        QVERIFY2(!box->detailedText().isEmpty(), qPrintable(box->text()));
        box->accept();
    };
    int redRow = 0;
    std::vector<std::function<void(QWidget *)>> answers = enterName(QStringLiteral("Cy"), &redRow);
    answers.insert(answers.begin() + 1, error);
    answers.insert(answers.begin(), error);
    play(HighGame, answers);
    QCOMPARE(errors, (QStringList{QStringLiteral("This game could not be added to the statistics."),
                                  QStringLiteral("The new high score could not be saved.")}));
    QCOMPARE(redRow, 0);
    QCOMPARE(m_form->sheet().Progress(), 0);

    m_store.liftImmutable();
    TConfigRec stored;
    LoadHighScores(stored);
    LoadStatistics(stored);
    QCOMPARE(stored.HighScores, earlier.HighScores);
    QCOMPARE(stored.GamesPlayed, 10);
}

void TestWholeGame::playingAndClosingStoresOnlyThePlace()
{
    m_dice->script(std::array{1, 2, 3, 4, 5});
    m_form->findChild<QPushButton *>(QStringLiteral("ButtonRoll"))->click();
    QTest::mouseClick(m_form->findChild<Label *>(QStringLiteral("LabelChance")), Qt::LeftButton);
    m_form->show();
    m_form->close();
#ifdef Q_OS_WIN
    // The place is in the registry, the file beside it keeps the game's own values: none yet.
    QCOMPARE(valueNames(QString::fromLatin1(MainKeyPath)),
             (QStringList{QStringLiteral("XPos"), QStringLiteral("YPos")}));
    // The loads at start made the table's key, empty.
    QVERIFY(KeyExists(QString::fromLatin1(ScoresKeyPath)));
    QCOMPARE(valueNames(QString::fromLatin1(ScoresKeyPath)), QStringList());
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM key_values"), 0);
#else
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM key_values"), 2);
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM key_values WHERE folded_name IN ('xpos', 'ypos')"), 2);
    // The loads at start made the keys, empty.
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM keys WHERE folded_path LIKE '%quorbel deluxe%'"), 2);
#endif
}

// Another program holds the store to the end of a game: the window says the result is kept,
// shows it as not saved yet, and closes at once without a word; the next start saves it. On
// Windows the file held is the history beside the registry, and the statistics wait for the
// game's record, so there too nothing of the game is saved until the file is free.
void TestWholeGame::busyStoreKeepsTheGameThroughAClose()
{
    StoreLock lock(m_store.storeFile(), false);
    QVERIFY(lock.held());
    QString kept;
    int redRow = 0;
    std::vector<std::function<void(QWidget *)>> answers = enterName(QStringLiteral("Flo"), &redRow);
    answers.insert(answers.begin() + 1, [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Information);
        kept = box->text();
        box->accept();
    });
    play(HighGame, answers);
    QCOMPARE(kept, QStringLiteral("Another program is using the scores file. This game's result is kept and will be "
                                  "saved as soon as the file is free."));
    QCOMPARE(redRow, 0);

    QStringList atClose;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            atClose << modal->windowTitle();
            closeModal(modal);
        }
    });
    watcher.start(10);
    m_form->show();
    m_form->close();
    watcher.stop();
    QCOMPARE(atClose, QStringList());
    m_form.reset();
    lock.release();
    TConfigRec stored;
    LoadStatistics(stored);
    QCOMPARE(stored.GamesPlayed, 0);

    startWindow();
    QTRY_COMPARE_WITH_TIMEOUT(m_form->session().config().GamesPlayed, 1, 10000);
    LoadStatistics(stored);
    LoadHighScores(stored);
    QCOMPARE(stored.GamesPlayed, 1);
    QCOMPARE(stored.TotalScore, HighTotal);
    QCOMPARE(stored.HighScores.at(0), (HighScoreRow{QStringLiteral("Flo"), HighTotal}));
}

void TestWholeGame::wholeGameByKeys()
{
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    play(HighGame,
         {[](QWidget *prompt) {
              auto *input = qobject_cast<QInputDialog *>(prompt);
              input->setTextValue(QStringLiteral("Kit"));
              input->accept();
          },
          [](QWidget *scores) { qobject_cast<QDialog *>(scores)->accept(); }},
         &TestWholeGame::playTurnByKeys);
    QCOMPARE(m_dialogs, (QStringList{QStringLiteral("High Score!"), QStringLiteral("Scores & Stats")}));
    TConfigRec config;
    LoadHighScores(config);
    QCOMPARE(config.HighScores.at(0), (HighScoreRow{QStringLiteral("Kit"), HighTotal}));
}

QTEST_MAIN(TestWholeGame)
#include "tst_wholegame.moc"
