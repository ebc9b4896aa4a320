// The Statistics window's charts, each made from figures worked out beforehand.
#include "statisticscharts.h"

#include "readablecolor.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// The charts' texts, translated in a context of their own.
class ChartTexts
{
    Q_DECLARE_TR_FUNCTIONS(StatisticsCharts)
};

// More points than a chart has pixels across only cost time: a long line is drawn from the
// lowest and the highest point of each stretch of games, which keeps its every peak.
constexpr std::size_t MostPointsDrawn = 2000;

QList<QPointF> pointsOf(const std::vector<double> &across, const std::vector<double> &up)
{
    QList<QPointF> points;
    if (up.size() <= MostPointsDrawn) {
        points.reserve(qsizetype(up.size()));
        for (std::size_t i = 0; i < up.size(); ++i)
            points.append(QPointF(across[i], up[i]));
        return points;
    }
    const std::size_t stretches = MostPointsDrawn / 2;
    points.reserve(qsizetype(MostPointsDrawn));
    for (std::size_t stretch = 0; stretch < stretches; ++stretch) {
        const std::size_t from = stretch * up.size() / stretches;
        const std::size_t to = (stretch + 1) * up.size() / stretches;
        const auto [low, high] = std::minmax_element(up.begin() + std::ptrdiff_t(from), up.begin() + std::ptrdiff_t(to));
        const auto first = std::size_t(std::min(low, high) - up.begin());
        const auto second = std::size_t(std::max(low, high) - up.begin());
        points.append(QPointF(across[first], up[first]));
        if (second != first)
            points.append(QPointF(across[second], up[second]));
    }
    return points;
}

QLineSeries *lineOf(const QString &name, const std::vector<double> &across, const std::vector<double> &up)
{
    auto *series = new QLineSeries;
    series->setName(name);
    series->replace(pointsOf(across, up));
    // A line of one game is a point: it shows as one.
    series->setPointsVisible(up.size() == 1);
    return series;
}

// The chart takes ownership of the series added to it; the chart itself has no parent, so it
// passes to whoever receives it.
QChart *chartOf(const QString &title, std::initializer_list<QAbstractSeries *> series)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    for (QAbstractSeries *one : series)
        chart->addSeries(one);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// A step between marked game numbers that is a whole number, 1, 2 or 5 times a power of ten,
// so that each number is marked once and about eight at most.
double gameStep(double games)
{
    for (double power = 1;; power *= 10) {
        for (const double step : {1.0, 2.0, 5.0}) {
            if (games / (step * power) <= 8)
                return step * power;
        }
    }
}

// The last game number marked: a whole number of steps, past the last game.
double gamesAxisEnd(int games)
{
    const double step = gameStep(games);
    return std::max(std::ceil(games / step), 2.0) * step;
}

// Game numbers along the bottom from 0, marked a whole step apart; points up the side.
void addGameAxes(QChart *chart, int games)
{
    auto *x = new QValueAxis;
    x->setTitleText(ChartTexts::tr("Game"));
    x->setLabelFormat(QStringLiteral("%d"));
    const double end = gamesAxisEnd(games);
    x->setRange(0, end);
    x->setTickCount(int(std::lround(end / gameStep(games))) + 1);
    auto *y = new QValueAxis;
    y->setLabelFormat(QStringLiteral("%.0f"));
    y->setTitleText(ChartTexts::tr("Points"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // Every line in sight, from 0 or below: the axis alone would fit the first line only.
    double low = 0;
    double high = 0;
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
        for (const QPointF &point : static_cast<QXYSeries *>(series)->points()) {
            low = std::min(low, point.y());
            high = std::max(high, point.y());
        }
    }
    y->setRange(low, std::max(high, low + 1));
    y->applyNiceNumbers();
}

// The player's set, and best play's beside it when known.
template<typename Series>
Series *barsOf(const QString &playerName, const QString &bestName, const std::vector<double> &player,
               const std::vector<double> &best, bool withBest)
{
    // The sets are owned by the series once appended, and the series by its chart once added
    // there.
    auto *series = new Series;
    auto *playerSet = new QBarSet(playerName);
    for (double value : player)
        *playerSet << value;
    series->append(playerSet);
    // Without best play there is no second set at all, so the legend shows no entry for it.
    if (withBest) {
        auto *bestSet = new QBarSet(bestName);
        for (double value : best)
            *bestSet << value;
        series->append(bestSet);
    }
    return series;
}

// The series must already be in the chart, and both axes are added before it is attached to them.
void attach(QChart *chart, QAbstractSeries *series, QAbstractAxis *x, QAbstractAxis *y)
{
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
}

// From 0 to a round number above every value; an empty chart gets a range too, or the axis
// would compute one from nothing.
void fitFromZero(QValueAxis *axis, const std::vector<double> &first, const std::vector<double> &second)
{
    // Starting at 1 rather than 0 gives values that are all 0 a usable range as well.
    double high = 1;
    for (const std::vector<double> *values : {&first, &second}) {
        for (double value : *values)
            high = std::max(high, value);
    }
    axis->setRange(0, high);
    axis->applyNiceNumbers();
}

std::vector<double> gameNumbers(std::size_t count)
{
    std::vector<double> numbers(count);
    // Games count from 1: a count of 3 gives 1, 2, 3.
    for (std::size_t i = 0; i < count; ++i)
        numbers[i] = double(i + 1);
    return numbers;
}

} // namespace

QChart *TotalsChart(const std::vector<double> &totals, const std::vector<double> &averages,
                    std::optional<double> bestMean)
{
    const std::vector<double> games = gameNumbers(totals.size());
    QChart *chart = chartOf(ChartTexts::tr("Game totals"), {lineOf(ChartTexts::tr("Game total"), games, totals),
                                                lineOf(ChartTexts::tr("Average of the last 10 games"), games, averages)});
    // Across the whole axis, so that it shows beside a single game too.
    if (bestMean && !totals.empty())
        chart->addSeries(lineOf(ChartTexts::tr("Best play's average"), {0, gamesAxisEnd(int(totals.size()))},
                                {*bestMean, *bestMean}));
    addGameAxes(chart, int(totals.size()));
    return chart;
}

QChart *BandsChart(const TotalBands &bands, const QStringList &names, bool withBest)
{
    auto *series = barsOf<QBarSeries>(ChartTexts::tr("Your games"), ChartTexts::tr("Best play"), bands.player, bands.bestPlay, withBest);
    QChart *chart = chartOf(ChartTexts::tr("How your totals spread against best play"), {series});
    auto *x = new QBarCategoryAxis;
    // Bars and names are matched by position, so the names must come in the order of the bands.
    x->append(names);
    x->setTitleText(ChartTexts::tr("Game total"));
    // Upright labels, never shortened, keep neighbouring names from running into each other.
    x->setLabelsAngle(-90);
    x->setTruncateLabels(false);
    auto *y = new QValueAxis;
    y->setTitleText(ChartTexts::tr("% of games"));
    y->setLabelFormat(QStringLiteral("%.0f"));
    attach(chart, series, x, y);
    // Figures of best play that are not drawn are left out here too, or they could stretch the
    // axis above the player's bars.
    fitFromZero(y, bands.player, withBest ? bands.bestPlay : std::vector<double>());
    return chart;
}

QChart *RowsChart(const std::vector<RowAverage> &lines, const QStringList &names, bool withBest)
{
    std::vector<double> player;
    std::vector<double> best;
    for (const RowAverage &line : lines) {
        player.push_back(line.player);
        best.push_back(line.bestPlay);
    }
    auto *series = barsOf<QBarSeries>(ChartTexts::tr("Your average"), ChartTexts::tr("Best play's average"), player, best, withBest);
    QChart *chart = chartOf(ChartTexts::tr("Average points per row: where points are lost"), {series});
    // Columns in the sheet's order, left to right, their names upright: a slanted name reaches
    // past the plot's edge, and the chart leaves out a name that does.
    auto *x = new QBarCategoryAxis;
    x->append(names);
    x->setLabelsAngle(-90);
    x->setTruncateLabels(false);
    auto *y = new QValueAxis;
    y->setTitleText(ChartTexts::tr("Points"));
    y->setLabelFormat(QStringLiteral("%.0f"));
    attach(chart, series, x, y);
    fitFromZero(y, player, withBest ? best : std::vector<double>());
    return chart;
}

QChart *TrendChart(const QString &title, const QString &perGame, const std::vector<double> &games,
                   const std::vector<double> &values, const std::vector<double> &trend)
{
    QChart *chart = chartOf(title, {lineOf(perGame, games, values),
                                    lineOf(ChartTexts::tr("Average of the last 10 games"), games, trend)});
    addGameAxes(chart, games.empty() ? 0 : int(games.back()));
    return chart;
}

void DressForPalette(QChart *chart, const QPalette &palette)
{
    if (!IsDarkPalette(palette))
        return;
    chart->setTheme(QChart::ChartThemeDark);
    const QColor text = palette.color(QPalette::WindowText);
    chart->setBackgroundBrush(palette.color(QPalette::Window));
    chart->setPlotAreaBackgroundVisible(false);
    chart->setTitleBrush(text);
    chart->legend()->setLabelColor(text);
    for (QAbstractAxis *axis : chart->axes()) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
    }
}
