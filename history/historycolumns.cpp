// The columns of the table games_played, declared once beside the record they hold.
#include "historycolumns.h"

#include "sheetrows.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double Milli = 1000.0;
// Far beyond any game's figures, yet finite: ten thousand points either way.
constexpr qint64 FigureReach = 10'000'000;
// A roll is seen once, and an undo may show it again: a generous bound on five of a kinds.
constexpr qint64 QuorbelsReach = 1000;
constexpr qint64 BonusRowReach = (Row::Categories - 1) * BonusQuorbelPoints;
constexpr qint64 TotalReach = Row::Categories * QuorbelPoints + LeftBonusPoints + BonusRowReach;

constexpr HistoryColumn count(const char *name, const char *exportName, qint64 highest, int32_t GameRecord::*field,
                             bool required = false)
{
    return {name, exportName, HistoryColumnKind::Count, required, 0, highest, field, 0, nullptr};
}

// A score column is exported under the row's English name, the same in every language.
constexpr HistoryColumn row(const char *name, const char *exportName, int number)
{
    // No row scores more than Quorbel's 50; the rules of each row are the record's check.
    return {name, exportName, HistoryColumnKind::Count, false, 0, QuorbelPoints, nullptr, number, nullptr};
}

constexpr HistoryColumn figure(const char *name, const char *exportName, double GameFigures::*field)
{
    return {name, exportName, HistoryColumnKind::Figure, false, -FigureReach, FigureReach, nullptr, 0, field};
}

constexpr std::array Columns{
    // The time and the total have been required since the table was first made; the rest
    // never were, so a table made now has the shape of one made then.
    HistoryColumn{"finished", "date,time", HistoryColumnKind::Finished, true},
    count("total", "total", TotalReach, &GameRecord::total, true),
    row("row1", "Ace", 1),
    row("row2", "Two", 2),
    row("row3", "Three", 3),
    row("row4", "Four", 4),
    row("row5", "Five", 5),
    row("row6", "Six", 6),
    row("row7", "3 of a Kind", 7),
    row("row8", "4 of a Kind", 8),
    row("row9", "Full House", 9),
    row("row10", "Small Straight", 10),
    row("row11", "Large Straight", 11),
    row("row12", "Quorbel", 12),
    row("row13", "Chance", 13),
    count("left_bonus", "left_bonus", LeftBonusPoints, &GameRecord::leftBonus),
    count("bonus_row", "bonus_row", BonusRowReach, &GameRecord::bonusRow),
    count("quorbels", "five_of_a_kinds", QuorbelsReach, &GameRecord::quorbels),
    count("one_roll_quorbels", "one_roll_five_of_a_kinds", QuorbelsReach, &GameRecord::oneRollQuorbels),
    figure("value_at_start_milli", "value_at_start", &GameFigures::valueAtStart),
    figure("choices_cost_milli", "choices_cost", &GameFigures::choicesCost),
    figure("luck_milli", "luck", &GameFigures::luck),
};

// The digits of text[from, from + count) as a number, or -1.
int digits(QByteArrayView text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::span<const HistoryColumn> HistoryColumns()
{
    return Columns;
}

QByteArray HistoryColumnList()
{
    QByteArray list;
    for (const HistoryColumn &column : Columns) {
        if (!list.isEmpty())
            list += ", ";
        list += column.name;
    }
    return list;
}

QByteArray HistoryTableSql()
{
    QByteArray sql = "CREATE TABLE IF NOT EXISTS games_played (id INTEGER PRIMARY KEY";
    for (const HistoryColumn &column : Columns) {
        sql += QByteArray(", ") + column.name
               + (column.kind == HistoryColumnKind::Finished ? " TEXT" : " INTEGER")
               + (column.required ? " NOT NULL" : "");
    }
    return sql + ')';
}

std::optional<qint64> ColumnNumber(const HistoryColumn &column, const GameRecord &record)
{
    switch (column.kind) {
    case HistoryColumnKind::Finished:
        return std::nullopt;
    case HistoryColumnKind::Count:
        return column.row ? record.row(column.row) : record.*column.field;
    case HistoryColumnKind::Figure:
        if (!record.figures)
            return std::nullopt;
        return std::llround(*record.figures.*column.figure * Milli);
    }
    return std::nullopt;
}

bool AcceptsNumber(const HistoryColumn &column, qint64 number)
{
    return column.kind != HistoryColumnKind::Finished && number >= column.lowest && number <= column.highest;
}

void SetColumnNumber(const HistoryColumn &column, GameRecord &record, GameFigures &figures, qint64 number)
{
    if (column.kind == HistoryColumnKind::Figure)
        figures.*column.figure = double(number) / Milli;
    else if (column.row)
        record.rows[std::size_t(column.row - 1)] = int32_t(number);
    else if (column.field)
        record.*column.field = int32_t(number);
}

QString FinishedText(const QDateTime &finished)
{
    return finished.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime FinishedFromText(QByteArrayView utf8)
{
    // The form the game writes, "2026-12-16T01:02:03.000Z", read directly: a long history is
    // read at every opening of its window. Any other form goes through Qt's reader.
    if (utf8.size() == 24 && utf8[4] == '-' && utf8[7] == '-' && utf8[10] == 'T' && utf8[13] == ':'
        && utf8[16] == ':' && utf8[19] == '.' && utf8[23] == 'Z') {
        const std::array<int, 7> parts{digits(utf8, 0, 4),  digits(utf8, 5, 2),  digits(utf8, 8, 2),
                                       digits(utf8, 11, 2), digits(utf8, 14, 2), digits(utf8, 17, 2),
                                       digits(utf8, 20, 3)};
        const QDate date(parts[0], parts[1], parts[2]);
        const QTime time(parts[3], parts[4], parts[5], parts[6]);
        if (std::all_of(parts.begin(), parts.end(), [](int part) { return part >= 0; }) && date.isValid()
            && time.isValid())
            return QDateTime(date, time, Qt::UTC);
    }
    return QDateTime::fromString(QString::fromUtf8(utf8), Qt::ISODateWithMs);
}
