// What best play scores, worked out at build time from the advisor's table and shipped beside it.
#pragma once

#include "sheetrows.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// A mean with its standard error, both in points.
struct Estimate
{
    double mean = 0;
    double error = 0;
};

// The figures of many games played by the advisor's best moves with random dice.
struct BestPlay
{
    int64_t games = 0;
    Estimate total;
    std::array<Estimate, Row::Categories> rows{}; // row 1 at index 0
    Estimate leftBonus;
    Estimate bonusRow;
    // How many of the games ended on each total, the total as index.
    std::vector<int64_t> totals;
};

// The file's text; ReadBestPlay reads it back exactly.
QByteArray BestPlayText(const BestPlay &figures);
// Nothing, with the reason in whyNot, for text that is not such a file or holds figures no
// game could give.
std::optional<BestPlay> ReadBestPlay(const QByteArray &text, QString *whyNot = nullptr);

// Quorbel.bestplay beside the program whose folder is given, with its trailing slash.
QString BestPlayFileIn(const QString &appDir);
