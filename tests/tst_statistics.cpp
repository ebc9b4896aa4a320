// The Statistics window as the player meets it: opened from the Game menu through its module,
// charts with their tables, the export, and clearing the history only when confirmed.
#include "modalguard.h"
#include "modalwatcher.h"

#include "gamehistory.h"
#include "mainfm.h"
#include "registry.h"
#include "scriptedgame.h"
#include "scriptedmainform.h"
#include "statisticsfm.h"
#include "statisticsmodule.h"
#include "storefixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QGraphicsTextItem>
#include <QFile>
#include <QProcess>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QValueAxis>
#include <QXYSeries>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>

#include <sys/stat.h>

namespace {

// Games kept in memory, handed over at once, with a store that can be told to refuse.
class MemorySource : public HistorySource
{
public:
    // The callback runs before read returns, so a window built on this source already has its
    // games when its constructor is done. That is why tests can ask for gameCount() straight away,
    // without waiting.
    void read(std::function<void(const HistoryRead &)> arrived) override { arrived(history); }
    // A refusal is thrown before the games are touched, so a failed clear leaves the whole history
    // in place, as clearOnlyWhenConfirmed checks.
    void clear() override
    {
        if (refuse)
            throw ERegistryException(StoreReason::Full, QStringLiteral("database or disk is full"));
        history.games.clear();
    }
    QString bestPlayFile() const override { return QStringLiteral(QUORBEL_BEST_PLAY_FILE); }
    // Numbered from 1, so the name at table row 12 is "Row 13". Made-up names also show that the
    // window takes its labels from the source.
    QStringList rowNames() const override
    {
        QStringList names;
        for (int row = 1; row <= Row::Categories; ++row)
            names << QStringLiteral("Row %1").arg(row);
        return names;
    }

    // Public so that a test can fill it before building the window, or change it later and call
    // reload().
    HistoryRead history;
    bool refuse = false;
};

// Each game has the same sheet and so the same total; only the day and the advisor's figures
// differ. The games with an even index carry figures: twelve games give six of them, at i = 0, 2,
// 4, 6, 8 and 10. For i = 2, the third game, the last two figures are 10 + 2 = 12.00 and 24.64 - 2
// = 22.64.
std::vector<GameRecord> gamesOf(int count)
{
    std::vector<GameRecord> games;
    const Sheet sheet = bonusGame();
    for (int i = 0; i < count; ++i) {
        GameRecord game = RecordOf(sheet, QDateTime(QDate(2026, 1, 1), QTime(12, 0), QTimeZone::utc()).addDays(i));
        if (i % 2 == 0)
            game.figures = GameFigures{255.36, 10.0 + i, 24.64 - i};
        games.push_back(game);
    }
    return games;
}

// The table of each page, in the order of the tabs; each page is drawn when first shown.
QList<QTableView *> tablesOf(const QWidget &window)
{
    QList<QTableView *> tables;
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("TabCharts"));
    for (int i = 0; i < tabs->count(); ++i) {
        // Making the tab current is what gets its page drawn, so the search for the table has to
        // come after it.
        tabs->setCurrentIndex(i);
        tables << tabs->widget(i)->findChild<QTableView *>();
    }
    // Leaves the first tab current, whichever one was before; a test that needs another page must
    // select it again.
    tabs->setCurrentIndex(0);
    return tables;
}

// Gives the text as displayed, so tests compare the rounding and decimals too: "280.00", not 280.
// Rows and columns count from 0.
QString cell(QTableView *table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

// The texts a chart shows: its title, legend, axis titles and every label of its axes.
QStringList shownTexts(QChartView *view)
{
    QStringList texts;
    for (QGraphicsItem *item : view->scene()->items()) {
        // Graphics items are not all QObjects, so the cast has to be dynamic_cast. Hidden labels
        // are left out, since the player does not see them.
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item); text && text->isVisible())
            texts << text->toPlainText();
    }
    return texts;
}

} // namespace

// Tests of two kinds. Those that start from a TMainForm go through the menu, the module and the
// store of the fixture; the others build a StatisticsFM directly on m_source, where the test
// decides what is read and whether clearing fails. Qt Test calls the private slots itself: a slot
// ending in _data supplies the rows of the test it is named after, and init and cleanup run around
// each row.
class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensFromTheGameMenu();
    void finishedGameJoinsTheOpenWindow();
    void opensWhileTheGamesAreRead();
    void chartsAndTheirTables();
    void withoutGamesOrBestPlay();
    void bestPlayThatIsNoFile_data();
    void bestPlayThatIsNoFile();
    void chartsReadRight_data();
    void chartsReadRight();
    void darkPaletteCharts();
    void damageIsReportedOnce();
    void newerVersionsHistoryIsNotCleared();
    void exportWritesCsv();
    void exportOnAFullDiskKeepsTheEarlierFile();
    void clearOnlyWhenConfirmed_data();
    void clearOnlyWhenConfirmed();

private:
    StoreFixture m_store;
    // The windows built on it are locals of the tests, so they are gone before init replaces its
    // contents.
    MemorySource m_source;
};

void TestStatistics::init()
{
    m_store.setUp();
    // Without this, games, a failure or a refusal set by one test or data row would carry over
    // into the next.
    m_source = MemorySource();
}

void TestStatistics::cleanup()
{
    m_store.tearDown();
}

// Through the real module beside the program: the menu entry and its shortcut both open the
// one window, and a finished game is there.
void TestStatistics::opensFromTheGameMenu()
{
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *menu = form.findChild<QMenu *>(QStringLiteral("MenuGame"));
    QVERIFY(menu);
    QAction *entry = menu->findChild<QAction *>(QStringLiteral("MenuStatistics"));
    QVERIFY(entry);
    // In a menu, the text after the tab is shown in the shortcut column.
    QCOMPARE(entry->text(), QStringLiteral("Statistics…\tCtrl+T"));
    QVERIFY(!entry->icon().isNull());
    const QList<QAction *> lines = menu->actions();
    // The entry stands directly below the high scores.
    QCOMPARE(lines.indexOf(entry), lines.indexOf(menu->findChild<QAction *>(QStringLiteral("MenuHighScores"))) + 1);

    entry->trigger();
    QWidget *window = nullptr;
    // The search is repeated on each try, because the window may not exist yet when the menu entry
    // returns. It is found through the form, as one of its children.
    QTRY_VERIFY((window = form.findChild<QWidget *>(QStringLiteral("StatisticsFM"))) && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Statistics"));
    // No games yet: the page says so rather than draw empty axes.
    const auto nothingToDraw = [window] {
        // Looks only at the page now on show, and accepts a page that has no label yet as "not
        // there", so the wait below can go on trying.
        const auto *label = window->findChild<QTabWidget *>()->currentWidget()->findChild<QLabel *>();
        return label && label->text().startsWith(QStringLiteral("Nothing to draw yet"));
    };
    QTRY_VERIFY(nothingToDraw());
    QVERIFY(!window->findChild<QChartView *>());
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
    form.activateWindow();
    // Qt matches a window's shortcut only while that window is active, so Ctrl+T has to wait for
    // the form to be in front again.
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
    QTRY_VERIFY(window->isVisible());
    // Closing only hid the window: the shortcut brought back the same one and made no second.
    QCOMPARE(form.findChildren<QWidget *>(QStringLiteral("StatisticsFM")).size(), 1);
    QCOMPARE(tablesOf(*window)[0]->model()->rowCount(), 0);

    // In front of the game, it leaves the game its keys.
    QTRY_COMPARE(QApplication::activeWindow(), window);
    // The keys are sent to the Statistics window, yet the roll and the held die are looked for on
    // the form's sheet. Ctrl+W is the exception: it closes the window, as Escape did.
    QTest::keyClick(window, Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(form.sheet().RollNumber(), 1u);
    QTest::keyClick(window, Qt::Key_2);
    QVERIFY(form.sheet().IsHeld(2));
    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!window->isVisible());
}

// A game finished while the window is open joins it at once: thirteen rolls of 1 to 5 and
// 6, each scored in the next row, then the summary answered.
void TestStatistics::finishedGameJoinsTheOpenWindow()
{
    // Filled in by ScriptedMainForm; the dice are told below what to roll.
    FixedDice *dice = nullptr;
    RecordingPlayer *player = nullptr;
    const std::unique_ptr<TMainForm> form = ScriptedMainForm(&dice, &player);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    // The window is the module's: its class is known here by name only.
    QWidget *window = nullptr;
    QTRY_VERIFY((window = form->findChild<QWidget *>(QStringLiteral("StatisticsFM"))) && window->isVisible());
    // The first page gets its table once the history has been read, so tablesOf must not run
    // before that.
    QTRY_VERIFY(window->findChild<QTableView *>());
    QCOMPARE(tablesOf(*window)[0]->model()->rowCount(), 0);

    // Set up before the first roll: the summary comes up by itself once the last row is scored,
    // and its answer has to be waiting by then.
    const auto summary = whenModal<QDialog>([](QDialog *dialog) { dialog->accept(); });
    const char *const rows[] = {"LabelDie1", "LabelDie2", "LabelDie3", "LabelDie4", "LabelDie5", "LabelDie6",
                                "Label3Kind", "Label4Kind", "LabelFullHouse", "LabelSmStraight",
                                "LabelLgStraight", "LabelQuorbel", "LabelChance"};
    for (const char *row : rows) {
        // One roll per row, each 1, 2, 3, 4, 6. The upper rows score 1 + 2 + 3 + 4 + 0 + 6 = 16,
        // the small straight 30 and Chance 16; the other rows get 0. That makes the 62 checked at
        // the end.
        dice->script(std::array{1, 2, 3, 4, 6});
        form->findChild<QPushButton *>(QStringLiteral("ButtonRoll"))->click();
        QTest::mouseClick(form->findChild<QWidget *>(QLatin1String(row)), Qt::LeftButton);
    }
    QTRY_VERIFY(*summary);
    // The tables are looked up afresh on each try, so no pointer to a table is kept while the
    // window takes in the new game.
    QTRY_COMPARE(tablesOf(*window)[0]->model()->rowCount(), 1);
    QCOMPARE(cell(tablesOf(*window)[0], 0, 2), QStringLiteral("62"));
}

// Opened before the first roll, the window shows at once and says it is reading; the games
// fill it in once read, and only then can they be exported or cleared.
void TestStatistics::opensWhileTheGamesAreRead()
{
    {
        // The inner block ends this store object's life before the form is made. The three games
        // are committed together.
        TRegistry store;
        store.BeginTransaction();
        for (const GameRecord &game : gamesOf(3))
            AppendGameHistory(store, game);
        store.CommitTransaction();
    }
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The checks that follow must see the window while it is still reading, so nothing here may
    // run the event loop between the trigger and the look at the summary, the buttons and the
    // missing table. A wait added in between could let the games arrive first.
    form.findChild<QAction *>(QStringLiteral("ActionStatistics"))->trigger();
    auto *window = form.findChild<QWidget *>(QStringLiteral("StatisticsFM"));
    QVERIFY(window && window->isVisible());
    auto *summary = window->findChild<QLabel *>(QStringLiteral("LabelSummary"));
    auto *exportButton = window->findChild<QPushButton *>(QStringLiteral("ButtonExport"));
    auto *clearButton = window->findChild<QPushButton *>(QStringLiteral("ButtonClear"));
    QVERIFY2(summary->text().startsWith(QStringLiteral("Reading the games played…")), qPrintable(summary->text()));
    QVERIFY(!exportButton->isEnabled() && !clearButton->isEnabled());
    QVERIFY(!window->findChild<QTableView *>());
    QTRY_VERIFY2(summary->text().startsWith(QStringLiteral("3 games recorded")), qPrintable(summary->text()));
    QVERIFY(exportButton->isEnabled() && clearButton->isEnabled());
    QCOMPARE(tablesOf(*window)[0]->model()->rowCount(), 3);

    // Brought forward again, it reads what is new while the games it has stay on show.
    {
        TRegistry store;
        store.BeginTransaction();
        // The last of four is the game of the fourth day, so it repeats none of the three already
        // stored.
        AppendGameHistory(store, gamesOf(4).back());
        store.CommitTransaction();
    }
    form.findChild<QAction *>(QStringLiteral("ActionStatistics"))->trigger();
    // Again checked without a wait: the old summary still stands, but export and clear are off
    // until the new reading is done.
    QVERIFY(summary->text().startsWith(QStringLiteral("3 games recorded")));
    QVERIFY(!exportButton->isEnabled() && !clearButton->isEnabled());
    QTRY_VERIFY2(summary->text().startsWith(QStringLiteral("4 games recorded")), qPrintable(summary->text()));
    QVERIFY(exportButton->isEnabled() && clearButton->isEnabled());
}

void TestStatistics::chartsAndTheirTables()
{
    m_source.history.games = gamesOf(12);
    StatisticsFM window(m_source, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QTableView *> tables = tablesOf(window);
    QCOMPARE(tables.size(), 4);
    for (QTableView *table : tables)
        QVERIFY(!table->accessibleName().isEmpty());

    // Every game with its 10-game average; the totals are all 280.
    QCOMPARE(tables[0]->model()->rowCount(), 12);
    // Row 11 is the twelfth game. Column 2 holds its total, column 3 the average of games 3 to 12:
    // 2800 / 10 = 280.00.
    QCOMPARE(cell(tables[0], 11, 2), QStringLiteral("280"));
    QCOMPARE(cell(tables[0], 11, 3), QStringLiteral("280.00"));
    // All games fall in the band of 275 to 299; best play's bands add up to 100 %.
    QAbstractItemModel *bands = tables[1]->model();
    double bestShare = 0;
    for (int row = 0; row < bands->rowCount(); ++row) {
        bestShare += bands->index(row, 2).data().toString().toDouble();
        // The bands are 25 points wide and start at 0, so a total of 280 falls in row 280 / 25 =
        // 11, rounded down. That row has all the games and the others none.
        QCOMPARE(bands->index(row, 1).data().toString(), QString::fromLatin1(row == 11 ? "100.00" : "0.00"));
    }
    QCOMPARE(cell(tables[1], 11, 0), QStringLiteral("275–299"));
    QCOMPARE(cell(tables[1], bands->rowCount() - 1, 0), QStringLiteral("500 and more"));
    // The shares are added up from their displayed, rounded texts, so the sum need not be exactly
    // 100.
    QVERIFY(qAbs(bestShare - 100) < 0.5);
    // Rows, left bonus and bonus row, against best play; Chance lost 7 points and more.
    QCOMPARE(tables[2]->model()->rowCount(), 15);
    QCOMPARE(cell(tables[2], 12, 0), QStringLiteral("Row 13"));
    QCOMPARE(cell(tables[2], 12, 1), QStringLiteral("15.00"));
    QVERIFY(cell(tables[2], 12, 3).toDouble() < -6);
    QCOMPARE(cell(tables[2], 14, 1), QStringLiteral("100.00"));
    // Only the games the advisor followed have a cost and luck.
    QCOMPARE(tables[3]->model()->rowCount(), 6);
    QCOMPARE(cell(tables[3], 1, 0), QStringLiteral("3"));
    QCOMPARE(cell(tables[3], 1, 2), QStringLiteral("12.00"));
    QCOMPARE(cell(tables[3], 1, 3), QStringLiteral("22.64"));

    const QString summary = window.findChild<QLabel *>(QStringLiteral("LabelSummary"))->text();
    QVERIFY2(summary.contains(QStringLiteral("12 games recorded; average total 280.00.")), qPrintable(summary));
    // Only the whole part is compared; the decimals are left to the figures in the best play file.
    QVERIFY2(summary.contains(QStringLiteral("Best play averages 255.")), qPrintable(summary));
}

void TestStatistics::withoutGamesOrBestPlay()
{
    class NoBestPlay : public MemorySource
    {
        QString bestPlayFile() const override { return QStringLiteral("/nonexistent/Quorbel.bestplay"); }
    } source;
    // The reason is what the player is to read; the text is the store's own wording, chosen so
    // that it cannot be mistaken for part of the summary.
    source.history.failure = StoreFailure{StoreReason::Damaged, QStringLiteral("disk on fire")};
    // Empty charts still get axes of their own.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("NaN|invalid range")));
    StatisticsFM window(source, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString summary = window.findChild<QLabel *>(QStringLiteral("LabelSummary"))->text();
    // The player reads the reason; the store's own account is beneath it, in the tip.
    QVERIFY2(summary.contains(QStringLiteral("The scores file is damaged.")), qPrintable(summary));
    QVERIFY2(!summary.contains(QStringLiteral("disk on fire")), qPrintable(summary));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("LabelSummary"))->toolTip(),
             Qt::convertFromPlainText(QStringLiteral("disk on fire"), Qt::WhiteSpaceNormal));
    QVERIFY2(summary.contains(QStringLiteral("Best play's figures are not available")), qPrintable(summary));
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("ButtonExport"))->isEnabled());
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("ButtonClear"))->isEnabled());
    // Even with nothing to list, each page has a table with a model.
    for (QTableView *table : tablesOf(window))
        QVERIFY(table->model());
    // Without best play's figures, the cell between the player's average and the difference is
    // blank rather than a zero that would look like a result.
    QCOMPARE(tablesOf(window)[2]->model()->index(0, 2).data().toString(), QString());
}

void TestStatistics::bestPlayThatIsNoFile_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::newRow("a pipe") << true;
    QTest::newRow("a folder") << false;
}

// A pipe in place of best play's figures would block the window for good; it is never
// opened, and what the summary says of it, and of the history, is shown as it is.
void TestStatistics::bestPlayThatIsNoFile()
{
    QFETCH(bool, pipe);
    // Declared before the window, so the folder is removed only after the window is gone.
    QTemporaryDir dir;
    class Elsewhere : public MemorySource
    {
    public:
        QString file;
        QString bestPlayFile() const override { return file; }
    } source;
    source.file = dir.filePath(QStringLiteral("Quorbel.bestplay"));
#ifdef Q_OS_WIN
    if (pipe)
        QSKIP("Windows keeps no pipes among the files of a folder");
    QVERIFY(QDir().mkdir(source.file));
#else
    // Opening a pipe to read waits until someone opens it to write, and nobody does here. If the
    // window tried, this test would hang rather than fail.
    QVERIFY(pipe ? ::mkfifo(QFile::encodeName(source.file).constData(), 0600) == 0 : QDir().mkdir(source.file));
#endif
    // Markup as the store's account: taken as rich text it would be an image to load, so it must
    // reach the player as plain characters.
    source.history.failure = StoreFailure{StoreReason::Damaged, QStringLiteral("<img src=/dev/zero>")};
    StatisticsFM window(source, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *summary = window.findChild<QLabel *>(QStringLiteral("LabelSummary"));
    QCOMPARE(summary->textFormat(), Qt::PlainText);
    QVERIFY2(summary->text().contains(QStringLiteral("Best play's figures are not available")), qPrintable(summary->text()));
    // A tool tip has no text format to set and detects rich text by itself, so the text has to be
    // escaped before it is handed over.
    QCOMPARE(summary->toolTip(), Qt::convertFromPlainText(QStringLiteral("<img src=/dev/zero>"), Qt::WhiteSpaceNormal));
}

// From the first game on: the game and best play's line on every chart, game numbers marked
// once each as whole numbers, every row's bar named, nothing cut short.
void TestStatistics::chartsReadRight_data()
{
    QTest::addColumn<int>("games");
    QTest::addColumn<QSize>("size");
    QTest::newRow("one game") << 1 << QSize(780, 680);
    QTest::newRow("three games") << 3 << QSize(780, 680);
    QTest::newRow("twelve games, small window") << 12 << QSize(640, 520);
    // More games than the 2000 points a line may have, so the lines have to be drawn from fewer
    // points than there are games.
    QTest::newRow("many games") << 5000 << QSize(780, 680);
}

void TestStatistics::chartsReadRight()
{
    QFETCH(int, games);
    QFETCH(QSize, size);
    m_source.history.games = gamesOf(games);
    StatisticsFM window(m_source, nullptr);
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("TabCharts"));
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        // Lets the page just shown be laid out, so that the labels have their final texts, cut
        // short or not, before they are read.
        QCoreApplication::processEvents();
        const QList<QChartView *> views = tabs->currentWidget()->findChildren<QChartView *>();
        QVERIFY(!views.isEmpty());
        for (QChartView *view : views) {
            const QStringList texts = shownTexts(view);
            // A shortened label carries the ellipsis in its own text, either as one character or
            // as three dots.
            for (const QString &text : texts)
                QVERIFY2(!text.contains(QChar(0x2026)) && !text.contains(QStringLiteral("...")), qPrintable(tabs->tabText(page) + u':' + texts.join(u'|')));
            for (QAbstractSeries *series : view->chart()->series()) {
                if (auto *line = qobject_cast<QXYSeries *>(series))
                    QVERIFY2(line->count() >= 1 && line->count() <= 2000, qPrintable(line->name()));
            }
            const auto axes = view->chart()->axes(Qt::Horizontal);
            auto *gameAxis = axes.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(axes.front());
            // Charts whose bottom axis is no value axis, or that have none, do not count games
            // along it; the checks below do not apply to them.
            if (!gameAxis)
                continue;
            // The numbers along the bottom are whole games, a whole step apart, each once.
            const double step = (gameAxis->max() - gameAxis->min()) / (gameAxis->tickCount() - 1);
            QVERIFY2(step >= 1 && step == std::floor(step) && gameAxis->min() == 0, qPrintable(QString::number(step)));
            QVERIFY(gameAxis->max() >= games && gameAxis->labelFormat() == QStringLiteral("%d"));
        }
        if (tabs->currentWidget()->objectName() == QLatin1String("PageTotals")) {
            QChart *chart = views.front()->chart();
            QCOMPARE(chart->series().size(), 3);
            auto *best = qobject_cast<QXYSeries *>(chart->series().back());
            // Best play's line is the last series. It starts left of game 1 and reaches at least
            // the last game, so it has a length to draw even when there is only one game.
            QVERIFY(best->at(0).x() < 1 && best->at(best->count() - 1).x() >= games);
            // A single point makes no line, so the player's series marks its points for one game
            // and for no other count.
            QCOMPARE(qobject_cast<QXYSeries *>(chart->series().front())->pointsVisible(), games == 1);
        }
        if (tabs->currentWidget()->objectName() == QLatin1String("PageRows")) {
            const QStringList texts = shownTexts(views.front());
            QStringList names = m_source.rowNames();
            names << QStringLiteral("Left bonus") << QStringLiteral("Bonus Quorbel");
            for (const QString &name : names)
                QVERIFY2(texts.contains(name), qPrintable(name));
        }
    }
}

// On a dark palette the plot is drawn on the window's own colour with its text colour.
void TestStatistics::darkPaletteCharts()
{
    m_source.history.games = gamesOf(4);
    QPalette dark(QColor(0x35, 0x35, 0x35));
    // The two colours compared below are set outright, rather than left to what QPalette derives
    // from a single colour.
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    StatisticsFM window(m_source, nullptr);
    window.setPalette(dark);
    // The constructor has already drawn the charts in the default palette, so they must be drawn
    // again to take up the dark one.
    window.reload();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *view = window.findChild<QChartView *>();
    QVERIFY(view);
    const QImage drawn = view->grab().toImage();
    const QColor middle = drawn.pixelColor(drawn.width() / 2, drawn.height() / 2);
    // The window colour has a grey value of 0x35 = 53. The limit of 100 leaves room for a faint
    // line crossing the middle of the picture.
    QVERIFY2(qGray(middle.rgb()) < 100, qPrintable(middle.name()));
    QCOMPARE(view->chart()->backgroundBrush().color(), QColor(0x35, 0x35, 0x35));
    for (QAbstractAxis *axis : view->chart()->axes())
        QCOMPARE(axis->labelsColor(), QColor(0xee, 0xee, 0xee));
}

void TestStatistics::damageIsReportedOnce()
{
    m_source.history.games = gamesOf(2);
    m_source.history.setAside = 3;
    // Set up before the window exists, so that the message finds its answer whenever it comes.
    const auto seen = answerMessageBox(QMessageBox::Ok);
    StatisticsFM window(m_source, nullptr);
    window.show();
    QTRY_VERIFY(seen->shown);
    QVERIFY2(seen->text.contains(QStringLiteral("3 damaged game records were set aside")), qPrintable(seen->text));
    QCOMPARE(seen->owner, &window);
    // The damaged records are only counted; the two sound games are still shown.
    QCOMPARE(window.gameCount(), 2);
}

void TestStatistics::newerVersionsHistoryIsNotCleared()
{
    m_source.history.games = gamesOf(2);
    m_source.history.keptByNewerVersion = true;
    StatisticsFM window(m_source, nullptr);
    QCOMPARE(window.gameCount(), 2);
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("ButtonExport"))->isEnabled());
    // The games can be read and exported, but not cleared, while the history is marked as kept by
    // a newer version.
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("ButtonClear"))->isEnabled());
}

void TestStatistics::exportWritesCsv()
{
    m_source.history.games = gamesOf(3);
    StatisticsFM window(m_source, nullptr);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("games.csv"));
    QVERIFY(window.exportTo(file));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    // A heading, three games and the empty piece that split leaves after the last line break: 1 +
    // 3 + 1 = 5.
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[0].startsWith("date,time,total,"));
    QVERIFY(lines[1].startsWith("2026-01-01,"));

    const auto seen = answerMessageBox(QMessageBox::Ok);
    // The folder "missing" does not exist, so the file cannot be created and the export must warn
    // and return false.
    QVERIFY(!window.exportTo(folder.filePath(QStringLiteral("missing/games.csv"))));
    QVERIFY(seen->shown);
    QCOMPARE(seen->icon, QMessageBox::Warning);
}

// A small file system of its own, filled up after a first export: the second export fails,
// says so, and leaves the first one whole.
void TestStatistics::exportOnAFullDiskKeepsTheEarlierFile()
{
    QTemporaryDir folder;
    const QString disk = folder.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                    QStringLiteral("size=64k"), QStringLiteral("tmpfs"), disk})
        != 0)
        QSKIP("A small file system can only be mounted as root.");
    // Declared after the folder and before the window and the files, so on every way out the files
    // are closed first, then the disk is unmounted, and only then does QTemporaryDir remove the
    // folder.
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {disk}); });

    m_source.history.games = gamesOf(3);
    StatisticsFM window(m_source, nullptr);
    const QString file = QDir(disk).filePath(QStringLiteral("games.csv"));
    QVERIFY(window.exportTo(file));
    auto *status = window.findChild<QLabel *>(QStringLiteral("LabelExportStatus"));
    QCOMPARE(status->text(), QStringLiteral("3 games exported to %1.").arg(file));
    QFile earlier(file);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    const QByteArray first = earlier.readAll();
    earlier.close();
    QFile filler(QDir(disk).filePath(QStringLiteral("filler")));
    // Unbuffered, so that a full disk shows in the result of the write itself instead of staying
    // hidden in a buffer.
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    // Runs until a block is not written whole. The disk holds 64 KiB, 16 blocks of 4096 bytes, and
    // the first export already takes some of that, so the loop soon ends.
    while (filler.write(block) == block.size()) {
    }
    filler.close();

    // Fewer bytes than a file's write buffer holds, so all of it waits for the last flush.
    m_source.history.games = gamesOf(60);
    // The window keeps the games it has read; without this it would export the earlier three
    // again.
    window.reload();
    const auto seen = answerMessageBox(QMessageBox::Ok);
    QVERIFY(!window.exportTo(file));
    QVERIFY(seen->shown);
    QCOMPARE(seen->icon, QMessageBox::Warning);
    QVERIFY2(seen->text.contains(QStringLiteral("could not be exported to %1").arg(file)), qPrintable(seen->text));
    QVERIFY2(status->text().startsWith(QStringLiteral("Not exported: ")), qPrintable(status->text()));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), first);
    // The earlier export and the filler, and nothing else. Hidden files are counted too, so a
    // half-written temporary file left behind would be noticed.
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestStatistics::clearOnlyWhenConfirmed_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("refuse");
    // The number of games expected afterwards, both in the source and in the window.
    QTest::addColumn<int>("left");
    QTest::newRow("No keeps them") << QMessageBox::No << false << 4;
    QTest::newRow("Yes forgets them") << QMessageBox::Yes << false << 0;
    QTest::newRow("refused store keeps them") << QMessageBox::Yes << true << 4;
}

void TestStatistics::clearOnlyWhenConfirmed()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, refuse);
    QFETCH(int, left);
    m_source.history.games = gamesOf(4);
    m_source.refuse = refuse;
    StatisticsFM window(m_source, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto question = answerMessageBox(answer);
    // Stays null unless the store refuses, so it may be looked at only under the same condition.
    // The second answer is set up along with the first because the failure message can follow the
    // question within the same click.
    std::shared_ptr<SeenBox> failure;
    if (refuse)
        failure = answerMessageBox(QMessageBox::Ok);
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("ButtonClear")), Qt::LeftButton);
    // Checked without waiting: the question, and any failure message after it, have been answered
    // by the time the click returns.
    QVERIFY(question->shown);
    QCOMPARE(question->title, QStringLiteral("Confirmation"));
    // Pressing Enter without reading keeps the games.
    QCOMPARE(question->defaultButton, QMessageBox::No);
    QVERIFY2(question->text.contains(QStringLiteral("Forget all 4 games played?")), qPrintable(question->text));
    if (refuse) {
        QVERIFY2(failure->shown && failure->text.contains(QStringLiteral("could not be cleared")), qPrintable(failure->text));
        // The player's words for the reason, and the store's own account beneath them.
        QCOMPARE(failure->informativeText, QStringLiteral("The disk that holds the scores file is full."));
        QCOMPARE(failure->detailedText, QStringLiteral("database or disk is full"));
    }
    QCOMPARE(int(m_source.history.games.size()), left);
    // The window must agree with the source: empty after a clear that worked, and still showing
    // four games after a "No" or a refusal.
    QCOMPARE(window.gameCount(), left);
}

// Makes the QApplication that the widgets need and runs the slots. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
