// The columns of the table games_played, declared once beside the record they hold.
#pragma once

#include "gamerecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>

// How a column keeps its part of the record.
enum class HistoryColumnKind {
    // When the game ended: ISO 8601 text in UTC, to the millisecond.
    Finished,
    // A whole number every record has.
    Count,
    // One of the advisor's figures, in whole thousandths of a point, which the store's integers
    // hold exactly; the three are absent together when the advice table could not be read.
    Figure,
};

struct HistoryColumn
{
    const char *name;
    // The export's header for it.
    const char *exportName;
    HistoryColumnKind kind;
    // NOT NULL in the table this version makes.
    bool required = false;
    // The stored numbers accepted for the column; a number outside marks the record damaged.
    qint64 lowest = 0;
    qint64 highest = 0;
    // Where the record keeps it: a field, a row's score (1 to 13) or one of the figures.
    int32_t GameRecord::*field = nullptr;
    int row = 0;
    double GameFigures::*figure = nullptr;
};

// Every column in the order the table was first made with; the table's own row identity
// (id, an INTEGER PRIMARY KEY) comes before them.
std::span<const HistoryColumn> HistoryColumns();

// "finished, total, row1, …": the columns as a statement names them.
QByteArray HistoryColumnList();
// The table as this version makes it, when it is not there yet.
QByteArray HistoryTableSql();

// The number a column keeps of the record, or nothing for the figures of a game without them
// (and for the Finished column, which is text).
std::optional<qint64> ColumnNumber(const HistoryColumn &column, const GameRecord &record);
// Whether the stored number is one the column accepts.
bool AcceptsNumber(const HistoryColumn &column, qint64 number);
// Puts an accepted number into the record; a figure goes into `figures`.
void SetColumnNumber(const HistoryColumn &column, GameRecord &record, GameFigures &figures, qint64 number);

QString FinishedText(const QDateTime &finished);
// An invalid time for text that is not one, which makes the record implausible.
QDateTime FinishedFromText(QByteArrayView utf8);
