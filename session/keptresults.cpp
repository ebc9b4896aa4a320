// Results a busy store could not take yet, kept in a small file beside the store until they are saved.
#include "keptresults.h"

#include "asidename.h"
#include "historycolumns.h"

#include "regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QUuid>

#include <cmath>
#include <limits>

namespace {

// Keeps unsaved results as a JSON journal that several game processes may read and rewrite.
// gameObject() and resultObject() turn results into JSON, and gameOf() and resultOf() check every
// field on the way back, so the two directions must change together. read(), add() and remove()
// take the lock file first and then go through load(), because load() may rename the journal and
// write() replaces it whole. A journal that fails any check is moved aside, and the reason waits
// in m_setAside until takeSetAside() collects it.
constexpr int Format = 1;
// A handful of results is all a journal ever holds; anything far larger is not one.
constexpr qint64 LargestJournal = 1 << 20;
// Another game process holds the lock only while it rewrites the file.
constexpr int LockWait = 20;

const QString FinishedKey = QStringLiteral("finished");

// A whole number that fits a 32-bit field, or nothing.
std::optional<qint32> numberOf(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    // JSON numbers arrive as doubles, so range and wholeness are checked before the cast, which is
    // undefined for a value out of range. 2147483647 passes, while 2147483648 and 3.5 give
    // nothing.
    const double number = value.toDouble();
    if (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max()
        || number != std::trunc(number))
        return std::nullopt;
    return qint32(number);
}

QJsonObject gameObject(const GameRecord &record)
{
    QJsonArray rows;
    for (int32_t score : record.rows)
        rows.append(score);
    QJsonObject game{{FinishedKey, FinishedText(record.finished)},
                     {QStringLiteral("total"), record.total},
                     {QStringLiteral("rows"), rows},
                     {QStringLiteral("leftBonus"), record.leftBonus},
                     {QStringLiteral("bonusRow"), record.bonusRow},
                     {QStringLiteral("quorbels"), record.quorbels},
                     {QStringLiteral("oneRollQuorbels"), record.oneRollQuorbels}};
    // The three figures are stored by position, and gameOf() reads them back in this same order. A
    // record without figures gets no key at all.
    if (record.figures)
        game.insert(QStringLiteral("figures"), QJsonArray{record.figures->valueAtStart, record.figures->choicesCost,
                                                          record.figures->luck});
    return game;
}

std::optional<GameRecord> gameOf(const QJsonObject &game)
{
    GameRecord record;
    record.finished = FinishedFromText(game.value(FinishedKey).toString().toUtf8());
    const QJsonArray rows = game.value(QStringLiteral("rows")).toArray();
    // The count must match the record's fixed array exactly, since the loop below uses the
    // journal's index to write into it.
    if (!record.finished.isValid() || rows.size() != qsizetype(record.rows.size()))
        return std::nullopt;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const std::optional<qint32> score = numberOf(rows.at(i));
        if (!score)
            return std::nullopt;
        record.rows[std::size_t(i)] = *score;
    }
    const auto total = numberOf(game.value(QStringLiteral("total")));
    const auto leftBonus = numberOf(game.value(QStringLiteral("leftBonus")));
    const auto bonusRow = numberOf(game.value(QStringLiteral("bonusRow")));
    const auto quorbels = numberOf(game.value(QStringLiteral("quorbels")));
    const auto oneRoll = numberOf(game.value(QStringLiteral("oneRollQuorbels")));
    if (!total || !leftBonus || !bonusRow || !quorbels || !oneRoll)
        return std::nullopt;
    record.total = *total;
    record.leftBonus = *leftBonus;
    record.bonusRow = *bonusRow;
    record.quorbels = *quorbels;
    record.oneRollQuorbels = *oneRoll;
    // Missing figures are valid and leave the field empty, but figures of the wrong count or type
    // reject the whole game.
    if (game.contains(QStringLiteral("figures"))) {
        const QJsonArray figures = game.value(QStringLiteral("figures")).toArray();
        if (figures.size() != 3 || !figures.at(0).isDouble() || !figures.at(1).isDouble() || !figures.at(2).isDouble())
            return std::nullopt;
        record.figures = GameFigures{figures.at(0).toDouble(), figures.at(1).toDouble(), figures.at(2).toDouble()};
    }
    // Runs last because it judges the record as a whole, once every field is filled in.
    if (!IsPlausible(record))
        return std::nullopt;
    return record;
}

QJsonObject resultObject(const KeptResult &result)
{
    QJsonObject object{{QStringLiteral("id"), result.id}};
    if (const auto *game = std::get_if<GameRecord>(&result.save)) {
        object.insert(QStringLiteral("game"), gameObject(*game));
    } else {
        const auto &row = std::get<HighScoreRow>(result.save);
        object.insert(QStringLiteral("highScore"),
                      QJsonObject{{QStringLiteral("name"), row.name}, {QStringLiteral("total"), row.score}});
    }
    return object;
}

std::optional<KeptResult> resultOf(const QJsonValue &value)
{
    // Anything that is not an object becomes an empty one here, and the id check then rejects it.
    const QJsonObject object = value.toObject();
    KeptResult result{object.value(QStringLiteral("id")).toString(), {}};
    // An id is required because the store's save functions take an empty one to mean an ordinary
    // save and skip their check for results already saved.
    if (result.id.isEmpty())
        return std::nullopt;
    if (object.contains(QStringLiteral("game"))) {
        const std::optional<GameRecord> game = gameOf(object.value(QStringLiteral("game")).toObject());
        if (!game)
            return std::nullopt;
        result.save = *game;
        return result;
    }
    const QJsonObject row = object.value(QStringLiteral("highScore")).toObject();
    const QJsonValue name = row.value(QStringLiteral("name"));
    const std::optional<qint32> total = numberOf(row.value(QStringLiteral("total")));
    if (!name.isString() || !total)
        return std::nullopt;
    result.save = HighScoreRow{name.toString(), *total};
    return result;
}

// Why the journal does not read, or nothing when its results do.
std::optional<QString> parse(const QByteArray &data, std::vector<KeptResult> &results)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (document.isNull())
        return error.errorString();
    const QJsonObject journal = document.object();
    // toInt() gives 0 for a missing or non-numeric format, which never equals Format. A document
    // that is a JSON array ends here too, as its object() is empty.
    if (journal.value(QStringLiteral("format")).toInt() != Format)
        return QStringLiteral("not a journal of format %1").arg(Format);
    for (const QJsonValue &entry : journal.value(QStringLiteral("results")).toArray()) {
        std::optional<KeptResult> result = resultOf(entry);
        if (!result)
            return QStringLiteral("a damaged result");
        results.push_back(std::move(*result));
    }
    return std::nullopt;
}

} // namespace

// For a store "a.db" the journal is "a.db.kept" and its lock "a.db.kept.lock". An empty name must
// stay empty: with the suffix added it would name a real file in the working directory, and the
// isEmpty() checks below would no longer stop it.
KeptResults::KeptResults(const QString &storeFile)
    : m_file(storeFile.isEmpty() ? QString() : storeFile + QStringLiteral(".kept"))
{
}

// A random UUID lets processes that share the journal make ids without consulting each other.
QString KeptResults::newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool KeptResults::present() const
{
    // exists() follows links and is false for a dangling one, so the link itself is asked about as
    // well.
    return QFileInfo::exists(m_file) || QFileInfo(m_file).isSymLink();
}

std::vector<KeptResult> KeptResults::load()
{
    // Asked again under the lock, since another process may have removed the journal after read()
    // looked. Without this, a file that is simply gone would be reported as damaged.
    if (!present())
        return {};
    QFile file;
    QString whyNot;
    std::vector<KeptResult> results;
    std::optional<QString> damage;
    // The size is checked before anything is read, so an oversized file never reaches memory. One
    // of exactly 1048576 bytes is still accepted and read in full.
    if (!OpenRegularFile(file, m_file, &whyNot))
        damage = whyNot;
    else if (file.size() > LargestJournal)
        damage = QStringLiteral("%1 bytes long").arg(file.size());
    else
        damage = parse(file.read(LargestJournal), results);
    // Closed before the rename below, which Windows can refuse while the file is open.
    file.close();
    if (!damage)
        return results;
    const QString aside = FreeAsideName(m_file, QStringLiteral("damaged"));
    m_setAside = StoreFailure{StoreReason::Damaged, QStringLiteral("%1 (%2), set aside as %3").arg(m_file, *damage, aside)};
    // Renaming replaces nothing, and a pipe or a folder in the journal's place moves aside as a file does.
    if (!QFile::rename(m_file, aside))
        m_setAside->detail += QStringLiteral(", which failed");
    // Entries parsed before the damage are dropped too: if the second of three is bad, the first
    // is not returned either.
    return {};
}

std::optional<StoreFailure> KeptResults::write(const std::vector<KeptResult> &results)
{
    // No results means no file, so the next read() returns without taking the lock. A failed
    // removal still counts as success when there was nothing to remove.
    if (results.empty()) {
        if (QFile::remove(m_file) || !QFileInfo::exists(m_file))
            return std::nullopt;
        return StoreFailure{StoreReason::ReadOnly, QStringLiteral("%1 cannot be removed").arg(m_file)};
    }
    QJsonArray entries;
    for (const KeptResult &result : results)
        entries.append(resultObject(result));
    const QByteArray data =
        QJsonDocument(QJsonObject{{QStringLiteral("format"), Format}, {QStringLiteral("results"), entries}}).toJson();
    QSaveFile out(m_file);
    // QSaveFile may commit although the last flush failed: flushed and checked first, a full
    // disk leaves the earlier journal as it was.
    if (out.open(QIODevice::WriteOnly) && out.write(data) == data.size() && out.flush() && out.commit())
        return std::nullopt;
    // Only a resource error is reported as a full disk; every other failure to open, write or
    // commit becomes ReadOnly.
    const StoreReason reason = out.error() == QFileDevice::ResourceError ? StoreReason::Full : StoreReason::ReadOnly;
    return StoreFailure{reason, QStringLiteral("%1: %2").arg(m_file, out.errorString())};
}

std::vector<KeptResult> KeptResults::read()
{
    // Most starts find no journal, and take no lock for it.
    if (m_file.isEmpty() || !present())
        return {};
    QLockFile lock(m_file + QStringLiteral(".lock"));
    // Waits at most 20 milliseconds. On a timeout the caller gets an empty list, just as when
    // there is no journal, and the file stays untouched.
    if (!lock.tryLock(LockWait))
        return {};
    return load();
}

std::optional<StoreFailure> KeptResults::add(const KeptResult &result)
{
    if (m_file.isEmpty())
        return StoreFailure{StoreReason::Missing, QStringLiteral("No folder for the store")};
    QLockFile lock(m_file + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWait))
        return StoreFailure{StoreReason::Busy, QStringLiteral("%1 is locked by another game").arg(m_file)};
    // Loaded afresh under the lock, so results added by other processes since the last read are
    // written back with the new one. Appending keeps the oldest first.
    std::vector<KeptResult> results = load();
    results.push_back(result);
    return write(results);
}

void KeptResults::remove(const QString &id)
{
    if (m_file.isEmpty())
        return;
    QLockFile lock(m_file + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWait))
        return;
    std::vector<KeptResult> results = load();
    // An id that is not there leaves the file unwritten. Removing the last result passes write()
    // an empty list, which deletes the journal.
    const auto removed = std::erase_if(results, [&id](const KeptResult &result) { return result.id == id; });
    if (removed > 0)
        write(results);
}

std::optional<StoreFailure> KeptResults::takeSetAside()
{
    // The exchange clears the field as it hands the failure over, so a second call returns nothing
    // until load() finds damage again.
    return std::exchange(m_setAside, std::nullopt);
}
