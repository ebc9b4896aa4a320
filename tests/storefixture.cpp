// A private config folder for each store test, direct access to the store file, and another program's lock on it.
#include "storefixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sqlite3.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// On Windows the key tree is the user's registry, which every test shares: the game's key starts
// and ends each test missing, as a config folder of its own does elsewhere.
void removeGameKey()
{
#ifdef Q_OS_WIN
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tamberlyn\\Quorbel Deluxe");
#endif
}

bool runChattr(const QString &flag, const QString &path)
{
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {flag, path});
    return chattr.waitForFinished() && chattr.exitStatus() == QProcess::NormalExit
           && chattr.exitCode() == 0;
}

} // namespace

void StoreFixture::setUp()
{
    m_dir = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
    // Where the store lives on Windows.
    qputenv("LOCALAPPDATA", QFile::encodeName(configHome()));
    removeGameKey();
}

void StoreFixture::tearDown()
{
    liftImmutable();
    m_dir.reset();
    removeGameKey();
}

QString StoreFixture::configHome() const
{
    return m_dir->filePath(QStringLiteral("config"));
}

#ifdef Q_OS_WIN
// Beside the registry, the file holds the games played.
QString StoreFixture::storeFolder() const
{
    return configHome() + QStringLiteral("/Tamberlyn/Quorbel Deluxe");
}

QString StoreFixture::storeFile() const
{
    return storeFolder() + QStringLiteral("/history.db");
}
#else
QString StoreFixture::storeFolder() const
{
    return configHome() + QStringLiteral("/Tamberlyn");
}

QString StoreFixture::storeFile() const
{
    return storeFolder() + QStringLiteral("/registry.db");
}
#endif

bool StoreFixture::placeStore(const QString &fixture) const
{
    return QDir().mkpath(storeFolder()) && QFile::copy(fixture, storeFile())
           && QFile::setPermissions(storeFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QStringList StoreFixture::asideFiles() const
{
    return QDir(storeFolder()).entryList({QFileInfo(storeFile()).fileName() + QStringLiteral(".corrupt-*")},
                                         QDir::Files, QDir::Name);
}

QString StoreFixture::execRaw(const char *sql) const
{
    sqlite3 *db = nullptr;
    QString message;
    if (sqlite3_open_v2(QFile::encodeName(storeFile()).constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr)
        != SQLITE_OK) {
        message = QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        sqlite3_busy_timeout(db, 5000);
        char *error = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK)
            message = QString::fromUtf8(error);
        sqlite3_free(error);
    }
    sqlite3_close_v2(db);
    return message;
}

qint64 StoreFixture::rawNumber(const char *sql) const
{
    sqlite3 *db = nullptr;
    qint64 number = -1;
    if (sqlite3_open_v2(QFile::encodeName(storeFile()).constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr)
        == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            number = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(db);
    return number;
}

bool StoreFixture::letOthersRead() const
{
    const auto others = QFileDevice::ReadOther | QFileDevice::ExeOther;
    bool done = true;
    for (const QString &folder : {m_dir->path(), configHome(), storeFolder()})
        done = QFile::setPermissions(folder, QFile::permissions(folder) | others) && done;
    return QFile::setPermissions(storeFile(), QFile::permissions(storeFile()) | QFileDevice::ReadOther)
           && done;
}

bool StoreFixture::makeImmutable(const QString &path)
{
    if (!runChattr(QStringLiteral("+i"), path))
        return false;
    m_immutable.prepend(path);
    return true;
}

void StoreFixture::liftImmutable()
{
    for (const QString &path : std::as_const(m_immutable))
        runChattr(QStringLiteral("-i"), path);
    m_immutable.clear();
}

StoreLock::StoreLock(const QString &file, bool shutOutReaders)
{
    sqlite3_open_v2(QFile::encodeName(file).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    const char *const sql = shutOutReaders ? "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                                             "INSERT INTO keys (path, folded_path) VALUES ('x', 'x');"
                                           : "BEGIN IMMEDIATE;";
    m_held = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

StoreLock::~StoreLock()
{
    release();
}

void StoreLock::release()
{
    if (!m_db)
        return;
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}
