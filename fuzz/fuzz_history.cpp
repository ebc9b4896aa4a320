// Fuzz target: the games played as the Statistics window reads them, and best play's figures file.
#include "bestplay.h"
#include "gamehistory.h"
#include "gameresults.h"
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

constexpr int Columns = 22;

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
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO games_played VALUES (NULL, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, "
                       "?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22)",
                       -1, &insert, nullptr);
    while (input.remaining_bytes() > 0 && insert) {
        for (int column = 1; column <= Columns; ++column) {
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
    // was stored, a game whose save succeeded comes back.
    TRegistry registry(file);
    CheckRead(ReadGameHistory(registry));
    TConfigRec config;
    try {
        SaveFinishedGame(config, Sheet(), registry, [](TRegistry &same) {
            AppendGameHistory(same, RecordOf(Sheet(), QDateTime::currentDateTime()));
        });
    } catch (const ERegistryException &) {
        // A table whose own constraints refuse the row: the save says so, which is all it must do.
        return 0;
    }
    const HistoryRead read = ReadGameHistory(registry);
    CheckRead(read);
    if (read.games.empty())
        std::abort();
    return 0;
}
