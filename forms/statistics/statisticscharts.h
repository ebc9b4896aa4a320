// The Statistics window's charts, each made from figures worked out beforehand.
#pragma once

#include "historyfigures.h"

#include <QStringList>

#include <optional>
#include <vector>

class QChart;
class QPalette;

// Each game's total and the average of the last games, by game number; best play's average
// as a level line when known.
QChart *TotalsChart(const std::vector<double> &totals, const std::vector<double> &averages,
                    std::optional<double> bestMean);
// The share of games in each band of totals, named by `names`; best play's beside the player's.
QChart *BandsChart(const TotalBands &bands, const QStringList &names, bool withBest);
// The average of every row, named by `names` from the top of the sheet down.
QChart *RowsChart(const std::vector<RowAverage> &lines, const QStringList &names, bool withBest);
// A figure per game (at the game numbers given) and its trend.
QChart *TrendChart(const QString &title, const QString &perGame, const std::vector<double> &games,
                   const std::vector<double> &values, const std::vector<double> &trend);
// On a dark palette the chart takes the window's background and text colours, and the dark
// theme's lines and grid; on a light one it stays as drawn.
void DressForPalette(QChart *chart, const QPalette &palette);
