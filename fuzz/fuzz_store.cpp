// Fuzz target: a store file made from the input, then every load the game makes at start and a merged save.
#include "gameresults.h"
#include "registry.h"
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <array>
#include <cstdlib>

namespace {

const std::array<const char *, 28> ValueNames{
    "HighScore1", "HighScore2", "HighScore3", "HighScore4", "HighScore5",
    "HighScore1Name", "HighScore2Name", "HighScore3Name", "HighScore4Name", "HighScore5Name",
    "RollSound", "RollSoundFile", "QuorbelSound", "QuorbelSoundFile", "HighScoreSound",
    "HighScoreSoundFile", "GameFinishedSound", "GameFinishedSoundFile", "GamesPlayed",
    "TotalScore", "TotalQuorbel", "HighestLeftTotal", "HighestRightTotal",
    "HighestBonusQuorbel", "OneRollQuorbels", "XPos", "YPos", "highscore1name"};

// The stored values come straight from the input, past the store's own writes, so that
// every type and every SQLite storage class reaches the loads.
void StoreValues(const QString &file, FuzzedDataProvider &input)
{
    {
        TRegistry registry(file);
        registry.OpenKey(QString::fromLatin1(ScoresKeyPath), true);
        registry.OpenKey(QString::fromLatin1(MainKeyPath), true);
    }
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT OR REPLACE INTO key_values (key, name, folded_name, type, data) "
                       "VALUES ((SELECT id FROM keys WHERE folded_path = ?1), ?2, ?3, ?4, ?5)",
                       -1, &insert, nullptr);
    while (input.remaining_bytes() > 0 && insert) {
        const bool scores = input.ConsumeBool();
        const QByteArray name = input.ConsumeBool()
                                    ? QByteArray(input.PickValueInArray(ValueNames))
                                    : QByteArray::fromStdString(input.ConsumeRandomLengthString(24));
        const QByteArray path = QString::fromLatin1(scores ? ScoresKeyPath : MainKeyPath).toCaseFolded().toUtf8();
        sqlite3_bind_text(insert, 1, path.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, name.constData(), -1, SQLITE_TRANSIENT);
        const QByteArray folded = QString::fromUtf8(name).toCaseFolded().toUtf8();
        sqlite3_bind_text(insert, 3, folded.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 4, input.PickValueInArray({1, 2, 4, 3, 0}));
        switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0:
            sqlite3_bind_int64(insert, 5, input.ConsumeIntegral<sqlite3_int64>());
            break;
        case 1: {
            const std::string text = input.ConsumeRandomLengthString(64);
            sqlite3_bind_text(insert, 5, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        case 2: {
            const std::string blob = input.ConsumeRandomLengthString(64);
            sqlite3_bind_blob(insert, 5, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
            break;
        }
        case 3:
            sqlite3_bind_double(insert, 5, input.ConsumeFloatingPoint<double>());
            break;
        default:
            sqlite3_bind_null(insert, 5);
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close_v2(db);
}

bool WriteFile(const QString &path, const std::vector<uint8_t> &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<qint64>(bytes.size()))
                  == static_cast<qint64>(bytes.size());
}

} // namespace

// The first byte says what the rest is: even for the bytes of the store file itself, odd
// for values to put in a sound store.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir home;
    static const bool pointed = qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    if (!pointed || size == 0)
        return 0;
    // Each input starts from an empty folder; a damaged file set aside goes too.
    QDir folder(home.filePath(QStringLiteral("Tamberlyn")));
    folder.removeRecursively();
    folder.mkpath(QStringLiteral("."));
    const QString file = TRegistry::defaultDatabaseFile();

    FuzzedDataProvider input(data + 1, size - 1);
    if (data[0] & 1)
        StoreValues(file, input);
    else if (!WriteFile(file, input.ConsumeRemainingBytes<uint8_t>()))
        std::abort();

    // Every stored value the game reads at start, on the one connection the game keeps.
    TRegistry registry;
    Settings settings;
    LoadSettings(settings, QStringLiteral("/game/"), registry);
    TConfigRec &config = settings.Config;
    // The scores dialog and the end of a game read five rows by position.
    if (config.HighScores.size() != 5)
        std::abort();
    try {
        const int position = SaveHighScoreRow(config, QStringLiteral("Fuzz"), 275, registry);
        if (position < 0 || position > 5 || config.HighScores.size() != 5)
            std::abort();
    } catch (const ERegistryException &) {
        // A store that cannot take the row says so; that is all it must do.
    }
    return 0;
}
