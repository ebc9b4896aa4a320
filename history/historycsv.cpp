// The games played as comma-separated values, one row per game, for a spreadsheet.
#include "historycsv.h"

#include "figuretext.h"

namespace {

// The score columns carry the rows' English names, the same in every language.
constexpr const char *RowNames[Row::Categories] = {
    "Ace",         "Two",         "Three",          "Four",           "Five",    "Six",   "3 of a Kind",
    "4 of a Kind", "Full House",  "Small Straight", "Large Straight", "Quorbel", "Chance",
};

QByteArray figure(double value)
{
    return FigureText(value).toLatin1();
}

} // namespace

QByteArray HistoryCsv(const std::vector<GameRecord> &games)
{
    QByteArray csv = "date,time,total";
    for (const char *name : RowNames)
        csv += QByteArray(",") + name;
    csv += ",left_bonus,bonus_row,five_of_a_kinds,one_roll_five_of_a_kinds,value_at_start,choices_cost,luck\r\n";
    for (const GameRecord &game : games) {
        const QDateTime local = game.finished.toLocalTime();
        csv += local.date().toString(Qt::ISODate).toLatin1() + ',' + local.time().toString(Qt::ISODate).toLatin1();
        csv += ',' + QByteArray::number(game.total);
        for (int row = 1; row <= Row::Categories; ++row)
            csv += ',' + QByteArray::number(game.row(row));
        csv += ',' + QByteArray::number(game.leftBonus) + ',' + QByteArray::number(game.bonusRow) + ','
               + QByteArray::number(game.quorbels) + ',' + QByteArray::number(game.oneRollQuorbels);
        if (game.figures)
            csv += ',' + figure(game.figures->valueAtStart) + ',' + figure(game.figures->choicesCost) + ','
                   + figure(game.figures->luck);
        else
            csv += ",,,";
        csv += "\r\n";
    }
    return csv;
}
