// Fuzz target: the games played as the Statistics window reads them, and best play's figures file.
#include "bestplay.h"
#include "gamehistory.h"
#include "gameresults.h"
#include "historycolumns.h"
#include "registry.h"
#include "sheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>

namespace {

// A history table of the game's shape, or of another, with rows straight from the input in
// any SQLite storage class, past the history's own writes.
void StoreGames(const QString &file, FuzzedDataProvider &input)
{
    {
        TRegistry registry(file);
        TConfigRec config;
        SaveFinishedGame(config, Sheet(), registry,
                         [](TRegistry &same) { AppendGameHistory(same, RecordOf(Sheet(), QDateTime())); });
    }
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (input.ConsumeBool()) {
        // One statement only: a trigger of the input's own could refuse every later save.
        std::string columns = input.ConsumeRandomLengthString(40);
        std::erase(columns, ';');
        const std::string shape = "DROP TABLE games_played; CREATE TABLE games_played (" + columns + ")";
        sqlite3_exec(db, shape.c_str(), nullptr, nullptr, nullptr);
    }
    // Into the declared columns, or by position into a table of another shape.
    const int columns = int(HistoryColumns().size());
    QByteArray values;
    for (int column = 1; column <= columns; ++column)
        values += (column > 1 ? ", ?" : "?") + QByteArray::number(column);
    sqlite3_stmt *insert = nullptr;
    const QByteArray named = "INSERT INTO games_played (" + HistoryColumnList() + ") VALUES (" + values + ')';
    sqlite3_prepare_v2(db, named.constData(), -1, &insert, nullptr);
    if (!insert)
        sqlite3_prepare_v2(db, ("INSERT INTO games_played VALUES (NULL, " + values + ')').constData(), -1, &insert,
                           nullptr);
    while (input.remaining_bytes() > 0 && insert) {
        for (int column = 1; column <= columns; ++column) {
            switch (input.ConsumeIntegralInRange(0, 4)) {
            case 0:
                sqlite3_bind_int64(insert, column, input.ConsumeIntegralInRange<sqlite3_int64>(-5, 300));
                break;
            case 1:
                sqlite3_bind_int64(insert, column, input.ConsumeIntegral<sqlite3_int64>());
                break;
            case 2: {
                const std::string text = input.ConsumeRandomLengthString(32);
                sqlite3_bind_text(insert, column, text.data(), int(text.size()), SQLITE_TRANSIENT);
                break;
            }
            case 3:
                sqlite3_bind_double(insert, column, input.ConsumeFloatingPoint<double>());
                break;
            default:
                sqlite3_bind_null(insert, column);
            }
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close_v2(db);
}

void CheckRead(const HistoryRead &read)
{
    for (const GameRecord &game : read.games) {
        if (!IsPlausible(game))
            std::abort();
    }
}

} // namespace

// The first byte says what the rest is: even for games put into a store, odd for a file of
// best play's figures.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir home;
    if (!home.isValid() || size == 0)
        return 0;
    if (data[0] & 1) {
        const QByteArray text(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
        QString whyNot;
        const std::optional<BestPlay> figures = ReadBestPlay(text, &whyNot);
        if (figures ? (figures->games <= 0 || ReadBestPlay(BestPlayText(*figures))->totals != figures->totals)
                    : whyNot.isEmpty())
            std::abort();
        return 0;
    }
    QDir folder(home.filePath(QStringLiteral("store")));
    folder.removeRecursively();
    folder.mkpath(QStringLiteral("."));
    const QString file = folder.filePath(QStringLiteral("registry.db"));
    FuzzedDataProvider input(data + 1, size - 1);
    StoreGames(file, input);

    // As the Statistics window reads it, then a game saved after it and read again: whatever
    // was stored, the game is counted and comes back, or is said to be left out.
    TRegistry registry(file);
    GameHistoryReader reader;
    CheckRead(reader.read(registry));
    // A history that cannot take the game never stops the statistics.
    TConfigRec config;
    HistoryAppended appended;
    SaveFinishedGame(config, Sheet(), registry, [&appended](TRegistry &same) {
        appended = AppendGameHistory(same, RecordOf(Sheet(), QDateTime::currentDateTime()));
    });
    if (config.GamesPlayed != 2)
        std::abort();
    // Read again by the same reader, which reads only what was added, and by a fresh one.
    for (const HistoryRead &read : {reader.read(registry), ReadGameHistory(registry)}) {
        CheckRead(read);
        // A game left out says so, which is all it must do.
        if (read.games.empty() && appended.outcome != HistoryAppend::NotAdded)
            std::abort();
    }
    return 0;
}
