// The games played as comma-separated values, one row per game, for a spreadsheet.
#include "historycsv.h"

#include "figuretext.h"
#include "historycolumns.h"

namespace {

// Writes a header line and then a line for each game, both walking HistoryColumns in the same
// order so that cells stay under their headers.
QByteArray figure(double value)
{
    return FigureText(value).toLatin1();
}

} // namespace

QByteArray HistoryCsv(const std::vector<GameRecord> &games)
{
    QByteArray csv;
    for (const HistoryColumn &column : HistoryColumns())
        csv += (csv.isEmpty() ? "" : ",") + QByteArray(column.exportName);
    csv += "\r\n";
    for (const GameRecord &game : games) {
        QByteArray line;
        for (const HistoryColumn &column : HistoryColumns()) {
            // The time column comes first and writes at least its own comma, so an empty line here
            // means the first cell.
            if (!line.isEmpty())
                line += ',';
            if (column.kind == HistoryColumnKind::Finished) {
                const QDateTime local = game.finished.toLocalTime();
                line += local.date().toString(Qt::ISODate).toLatin1() + ','
                        + local.time().toString(Qt::ISODate).toLatin1();
            } else if (column.kind == HistoryColumnKind::Figure) {
                // Without figures the cell stays empty but keeps its comma, so later columns don't
                // shift.
                if (game.figures)
                    line += figure(*game.figures.*column.figure);
            } else {
                line += QByteArray::number(*ColumnNumber(column, game));
            }
        }
        csv += line + "\r\n";
    }
    return csv;
}
