// The Statistics window: the games played drawn against best play, each chart with its figures as a table.
#include "statisticsfm.h"
#include "ui_StatisticsFM.h"

#include "figuretable.h"
#include "figuretext.h"
#include "historycsv.h"
#include "historyfigures.h"
#include "plainmessage.h"
#include "regularfile.h"
#include "statisticscharts.h"
#include "statisticsmodule.h"
#include "storewords.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSaveFile>
#include <QShortcut>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>

namespace {

constexpr int AverageWindow = 10;
constexpr int BandWidth = 25;
// Best play passes 500 in about one game in a hundred.
constexpr int BandsTop = 500;
// The least room a chart reads in at every scale, and a table of a few lines.
constexpr QSize MinimumChartSize(480, 340);
constexpr int MinimumTableHeight = 120;
// The lines a table's columns are measured on, besides those on show.
constexpr int MeasuredLines = 50;

// Uses a decimal point whatever the player's locale, unlike the dates, which follow it.
QString points(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

StatisticsFM::StatisticsFM(HistorySource &source, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_source(source)
    , ui(std::make_unique<Ui::StatisticsFM>())
{
    ui->setupUi(this);
    // Open or not, it never keeps the program running once the game's window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    QFile bestFile;
    if (OpenRegularFile(bestFile, m_source.bestPlayFile(), &m_bestMissing))
        m_best = ReadBestPlay(bestFile.read(1 << 20), &m_bestMissing);
    connect(ui->ButtonExport, &QPushButton::clicked, this, &StatisticsFM::ButtonExportClick);
    connect(ui->ButtonClear, &QPushButton::clicked, this, &StatisticsFM::ButtonClearClick);
    connect(ui->ButtonClose, &QPushButton::clicked, this, &QWidget::close);
    // Closed from the keyboard as the help window is.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
    connect(ui->TabCharts, &QTabWidget::currentChanged, this, &StatisticsFM::drawPage);
    reload();
}

// Defined here, where Ui::StatisticsFM is complete: the header only declares that class, and the
// unique_ptr needs the whole type to delete it.
StatisticsFM::~StatisticsFM() = default;

void StatisticsFM::reload()
{
    ui->ButtonExport->setEnabled(false);
    ui->ButtonClear->setEnabled(false);
    showSummary();
    m_source.read([window = QPointer<StatisticsFM>(this)](const HistoryRead &read) {
        if (window)
            window->showGames(read);
    });
}

void StatisticsFM::showGames(const HistoryRead &read)
{
    m_read = true;
    m_games = read.games;
    m_readFailure = read.failure;
    showSummary();
    m_drawn.assign(std::size_t(ui->TabCharts->count()), false);
    drawPage(ui->TabCharts->currentIndex());
    ui->ButtonExport->setEnabled(!m_games.empty());
    // A newer version's history is shown and left as it is.
    ui->ButtonClear->setEnabled(!m_games.empty() && !read.keptByNewerVersion);
    reportRead(read);
}

// A page is drawn when it is first shown after the games were read, so a long history costs
// the opening only the charts on show.
void StatisticsFM::drawPage(int page)
{
    // Until the games arrive the summary alone says what is going on.
    if (page < 0 || !m_read || m_drawn[std::size_t(page)])
        return;
    m_drawn[std::size_t(page)] = true;
    const QWidget *shown = ui->TabCharts->widget(page);
    if (shown == ui->PageTotals)
        drawTotals();
    else if (shown == ui->PageDistribution)
        drawDistribution();
    else if (shown == ui->PageRows)
        drawRows();
    else
        drawSkill();
}

// Damaged records are moved aside as they are found, so each is reported once; the message
// waits until the window shows.
void StatisticsFM::reportRead(const HistoryRead &read)
{
    QStringList lines;
    if (read.setAside > 0)
        lines << (read.setAside == 1
                      ? tr("A damaged game record was set aside in the store (table games_played_aside).")
                      : tr("%1 damaged game records were set aside in the store (table games_played_aside).")
                            .arg(read.setAside));
    if (read.tableSetAside)
        lines << tr("The history of games played was damaged and has been kept aside in the store; "
                    "games from now on start a new history.");
    if (lines.isEmpty())
        return;
    QTimer::singleShot(0, this, [this, text = lines.join(QLatin1Char('\n'))] {
        ShowPlainMessage(this, QMessageBox::Warning, tr("Statistics"), text);
    });
}

void StatisticsFM::showSummary()
{
    QStringList lines;
    // The store's own account, beneath the player's words in the summary's tip, as plain text:
    // a tooltip would take tags in it for rich text.
    ui->LabelSummary->setToolTip(m_readFailure ? Qt::convertFromPlainText(m_readFailure->detail, Qt::WhiteSpaceNormal) : QString());
    if (m_readFailure)
        lines << tr("The games played could not be read: %1").arg(StoreReasonText(m_readFailure->reason));
    if (!m_read) {
        lines << tr("Reading the games played…");
    } else if (m_games.empty()) {
        lines << tr("No finished games are recorded yet. Every game you finish from now on appears here.");
    } else {
        double sum = 0;
        double cost = 0;
        int advised = 0;
        for (const GameRecord &game : m_games) {
            sum += game.total;
            if (game.figures) {
                cost += game.figures->choicesCost;
                ++advised;
            }
        }
        lines << (m_games.size() == 1 ? tr("1 game recorded; average total %1.")
                                      : tr("%1 games recorded; average total %2.").arg(m_games.size()))
                     .arg(points(sum / double(m_games.size())));
        if (advised > 0)
            lines << tr("Your choices cost %1 points a game on average against best play.").arg(points(cost / advised));
    }
    if (m_best)
        lines << tr("Best play averages %1 points (standard error %2, from %3 games played by the advisor).")
                     .arg(points(m_best->total.mean), points(m_best->total.error))
                     .arg(m_best->games);
    else
        lines << tr("Best play's figures are not available: %1").arg(m_bestMissing);
    ui->LabelSummary->setText(lines.join(QLatin1Char(' ')));
}

// Takes the index into m_games, which is one less than the game number shown to the player.
QString StatisticsFM::dateOf(std::size_t game) const
{
    return QLocale().toString(m_games[game].finished.toLocalTime(), QLocale::ShortFormat);
}

void StatisticsFM::fillPage(QBoxLayout *page, std::initializer_list<QChart *> charts, FigureTable *table,
                            const QString &tableName)
{
    while (QLayoutItem *item = page->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_games.empty()) {
        // Axes with nothing on them tell nothing: the page says so instead.
        for (QChart *chart : charts)
            delete chart;
        auto *nothing = new QLabel(tr("Nothing to draw yet: the charts show your games once you finish one."));
        nothing->setAlignment(Qt::AlignCenter);
        nothing->setWordWrap(true);
        page->addWidget(nothing, 3);
    } else {
        // The charts take the larger part of the page, the table the rest, with as many lines as fit.
        const int chartShare = 3;
        for (QChart *chart : charts) {
            DressForPalette(chart, palette());
            auto *view = new QChartView(chart);
            // Below this a chart cuts its labels short; a smaller window scrolls the page instead.
            view->setMinimumSize(MinimumChartSize);
            view->setRenderHint(QPainter::Antialiasing);
            view->setAccessibleName(chart->title());
            view->setAccessibleDescription(tr("The same figures are in the table below."));
            view->setFocusPolicy(Qt::NoFocus);
            page->addWidget(view, chartShare);
        }
    }
    auto *view = new QTableView;
    view->setMinimumHeight(MinimumTableHeight);
    view->setModel(table);
    table->setParent(view);
    view->setAccessibleName(tableName);
    view->verticalHeader()->hide();
    // Every column as wide as its heading and the lines on show, in every language; a table
    // wider than the page scrolls rather than cut a heading short.
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Measured on a few lines besides those on show: the lines of a long history are alike,
    // and measuring them all would cost the opening what the lazy cells save. (None at all
    // means every line while the table is not yet on show.)
    view->horizontalHeader()->setResizeContentsPrecision(MeasuredLines);
    page->addWidget(view, 2);
}

void StatisticsFM::drawTotals()
{
    std::vector<double> totals;
    totals.reserve(m_games.size());
    for (const GameRecord &game : m_games)
        totals.push_back(game.total);
    const std::vector<double> averages = MovingAverage(totals, AverageWindow);
    QChart *chart = TotalsChart(totals, averages,
                                m_best ? std::optional<double>(m_best->total.mean) : std::nullopt);

    auto *table = new FigureTable({tr("Game"), tr("Finished"), tr("Total"), tr("Average of the last 10 games")}, this);
    // The averages are copied into the callback, since the table outlives this function. They are
    // indexed by game, so there has to be one for each total.
    table->reset(int(m_games.size()), [this, averages](int row, int column) {
        const auto game = std::size_t(row);
        switch (column) {
        case 0:
            return QString::number(row + 1);
        case 1:
            return dateOf(game);
        case 2:
            return QString::number(m_games[game].total);
        }
        return points(averages[game]);
    });
    fillPage(ui->LayoutTotals, {chart}, table, tr("Game totals as a table"));
}

void StatisticsFM::drawDistribution()
{
    // Stands in when best play is unknown, so the bands can still be worked out; the flag passed
    // to BandsChart() tells it that there is nothing to compare with.
    const BestPlay none;
    const TotalBands bands = BandsOfTotals(m_games, m_best ? *m_best : none, BandWidth, BandsTop);
    QStringList names;
    for (std::size_t band = 0; band < bands.player.size(); ++band) {
        // Band 3 starts at 75 and is named 75–99; band 20 starts at 500 and is named as
        // open-ended.
        const std::size_t from = band * BandWidth;
        names << (from == BandsTop ? tr("%1 and more").arg(from)
                                   : QStringLiteral("%1–%2").arg(from).arg(from + BandWidth - 1));
    }
    QChart *chart = BandsChart(bands, names, m_best.has_value());

    auto *table = new FigureTable({tr("Game total"), tr("Your games (%)"), tr("Best play (%)")}, this);
    table->reset(int(names.size()), [names, bands](int row, int column) {
        const auto band = std::size_t(row);
        switch (column) {
        case 0:
            return names[row];
        case 1:
            return points(bands.player[band]);
        }
        return points(bands.bestPlay[band]);
    });
    fillPage(ui->LayoutDistribution, {chart}, table, tr("Spread of totals as a table"));
}

void StatisticsFM::drawRows()
{
    const BestPlay none;
    const std::vector<RowAverage> lines = RowAverages(m_games, m_best ? *m_best : none);
    QStringList names = m_source.rowNames();
    // Cuts or pads the captions to the sheet's rows, so the two bonus names always land right
    // behind them. The names are matched to the averages by index alone.
    names.resize(Row::Categories);
    names << tr("Left bonus") << tr("Bonus Quorbel");
    QChart *chart = RowsChart(lines, names, m_best.has_value());

    auto *table = new FigureTable({tr("Row"), tr("Your average"), tr("Best play's average"), tr("Difference")}, this);
    const bool haveBest = m_best.has_value();
    table->reset(int(lines.size()), [names, lines, haveBest](int row, int column) {
        const RowAverage &line = lines[std::size_t(row)];
        switch (column) {
        case 0:
            return names[row];
        case 1:
            return points(line.player);
        case 2:
            return haveBest ? points(line.bestPlay) : QString();
        }
        return haveBest ? points(line.player - line.bestPlay) : QString();
    });
    fillPage(ui->LayoutRows, {chart}, table, tr("Average points per row as a table"));
}

void StatisticsFM::drawSkill()
{
    std::vector<std::size_t> advised;
    std::vector<double> costs;
    std::vector<double> luck;
    for (std::size_t i = 0; i < m_games.size(); ++i) {
        if (const std::optional<GameFigures> &figures = m_games[i].figures) {
            advised.push_back(i);
            costs.push_back(figures->choicesCost);
            luck.push_back(figures->luck);
        }
    }
    const std::vector<double> costTrend = MovingAverage(costs, AverageWindow);
    const std::vector<double> luckTrend = MovingAverage(luck, AverageWindow);
    std::vector<double> games;
    for (std::size_t game : advised)
        games.push_back(double(game + 1));
    QChart *costChart = TrendChart(tr("Cost of your choices against best play (lower is better)"),
                                   tr("Cost per game"), games, costs, costTrend);
    QChart *luckChart = TrendChart(tr("Luck: what the dice gave or took"), tr("Luck per game"), games, luck, luckTrend);

    auto *table = new FigureTable({tr("Game"), tr("Finished"), tr("Cost of your choices"), tr("Luck")}, this);
    table->reset(int(advised.size()), [this, advised, costs, luck](int row, int column) {
        const auto i = std::size_t(row);
        switch (column) {
        case 0:
            return QString::number(advised[i] + 1);
        case 1:
            return dateOf(advised[i]);
        case 2:
            return FigureText(costs[i]);
        }
        return FigureText(luck[i]);
    });
    fillPage(ui->LayoutSkill, {costChart, luckChart}, table, tr("Cost of choices and luck as a table"));
}

void StatisticsFM::ButtonExportClick()
{
    const QString file = QFileDialog::getSaveFileName(this, tr("Export Games"),
                                                      QDir::home().filePath(QStringLiteral("quorbel-games.csv")),
                                                      tr("CSV files (*.csv);;All files (*)"));
    // The name is empty when the player cancels the dialog.
    if (!file.isEmpty())
        exportTo(file);
}

bool StatisticsFM::exportTo(const QString &file)
{
    QSaveFile out(file);
    const QByteArray csv = HistoryCsv(m_games);
    // The last of the data is written out here and checked: a commit whose own flush fails
    // would still put the unfinished file in place of the one already there.
    const bool written = out.open(QIODevice::WriteOnly) && out.write(csv) == csv.size() && out.flush()
                         && out.error() == QFileDevice::NoError;
    if (written && out.commit()) {
        showExportStatus(m_games.size() == 1 ? tr("1 game exported to %1.").arg(QDir::toNativeSeparators(file))
                                             : tr("%1 games exported to %2.")
                                                   .arg(m_games.size())
                                                   .arg(QDir::toNativeSeparators(file)));
        return true;
    }
    const QString reason = out.errorString();
    out.cancelWriting();
    showExportStatus(tr("Not exported: %1").arg(reason));
    ShowPlainMessage(this, QMessageBox::Warning, tr("Export"),
                     tr("The games could not be exported to %1. A file already there is left as it was.\n\n%2")
                         .arg(QDir::toNativeSeparators(file), reason));
    return false;
}

void StatisticsFM::showExportStatus(const QString &status)
{
    ui->LabelExportStatus->setText(status);
    ui->LabelExportStatus->setToolTip(status);
}

void StatisticsFM::ButtonClearClick()
{
    const QString question = tr("Forget all %1 games played? The statistics and the high-score table "
                                "stay as they are.")
                                 .arg(m_games.size());
    if (QMessageBox::question(this, tr("Confirmation"), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    try {
        m_source.clear();
    } catch (const ERegistryException &error) {
        ShowStoreFailure(this, tr("The history could not be cleared."), error.failure());
        return;
    }
    reload();
}
