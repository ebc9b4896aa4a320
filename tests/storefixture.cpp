// A private config folder for each store test, direct access to the store file, and another program's lock on it.
#include "storefixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sqlite3.h>

#ifdef Q_OS_WIN
#include "storedvalues.h"

#include <windows.h>
#include <sddl.h>
#endif

namespace {

// Refuses every write of a value to the file's keys.
const char *const RefuseFileWrites = "CREATE TRIGGER refuse_insert BEFORE INSERT ON key_values "
                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                                     "CREATE TRIGGER refuse_update BEFORE UPDATE ON key_values "
                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END;";

// On Windows the key tree is the user's registry, which every test shares: the game's key starts
// and ends each test missing, as a config folder of its own does elsewhere.
void removeGameKey()
{
#ifdef Q_OS_WIN
    // Takes the key with its subkeys and values. The result is ignored, so a key that is already
    // missing counts as removed.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tamberlyn\\Quorbel Deluxe");
#endif
}

// True only when chattr started, ended by itself within QProcess's default wait and returned 0; a
// missing program, a crash or a refusal all come back as false.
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
    // The folder must exist before the lines below, since configHome() reads m_dir. A second
    // setUp() replaces the earlier folder and so deletes it.
    m_dir = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
    // Where the store lives on Windows.
    qputenv("LOCALAPPDATA", QFile::encodeName(configHome()));
    removeGameKey();
}

void StoreFixture::tearDown()
{
    // Comes before the folder is dropped: files still flagged immutable could not be deleted with
    // it.
    liftImmutable();
#ifdef Q_OS_WIN
    // Has to precede removeGameKey(): a key left read-only grants no right to delete it.
    restoreKeys();
#endif
    // Deletes the folder and leaves m_dir null, so no path function may be called until the next
    // setUp().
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

#ifdef Q_OS_WIN
namespace {

// Borrows the string's own buffer, so the pointer holds only while `text` lives unchanged; a
// temporary passed in lasts to the end of the calling statement.
const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

// The fixtures were written where the file holds the whole key tree; on Windows the player's
// values are in the registry, so there they are put in the registry as well.
bool copyValuesToRegistry(const QString &file)
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *statement = nullptr;
    const char *const values = "SELECT k.path, v.name, v.type, v.data FROM key_values v JOIN keys k ON k.id = v.key";
    // The && chain skips preparing when opening failed, and `done` then keeps the loop from
    // stepping a null statement.
    bool done = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
                && sqlite3_prepare_v2(db, values, -1, &statement, nullptr) == SQLITE_OK;
    while (done && sqlite3_step(statement) == SQLITE_ROW) {
        // Copies the column at once, because SQLite's text pointer does not outlast the next step.
        const auto text = [statement](int column) {
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)));
        };
        // The file's type numbers are passed on as the registry's own, so no translation is
        // needed.
        const DWORD type = DWORD(sqlite3_column_int(statement, 2));
        const auto number = DWORD(sqlite3_column_int(statement, 3));
        const QString string = text(3);
        const bool isNumber = type == REG_DWORD;
        // Creates the key when it is missing. A string's size is in bytes and includes the
        // terminating zero: "12" gives (2 + 1) * 2 = 6. The first value refused ends the loop with
        // false.
        done = RegSetKeyValueW(HKEY_CURRENT_USER, wide(text(0)), wide(text(1)), type,
                               isNumber ? static_cast<const void *>(&number) : string.utf16(),
                               isNumber ? DWORD(sizeof number) : DWORD((string.size() + 1) * sizeof(char16_t)))
               == ERROR_SUCCESS;
    }
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    return done;
}

} // namespace
#endif

bool StoreFixture::placeStore(const QString &fixture) const
{
    // QFile::copy never overwrites, so this is false when a store file is already there. The copy
    // takes over the fixture's permissions, which may be read-only; the owner is therefore given
    // write access explicitly.
    const bool placed = QDir().mkpath(storeFolder()) && QFile::copy(fixture, storeFile())
                        && QFile::setPermissions(storeFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#ifdef Q_OS_WIN
    return placed && copyValuesToRegistry(storeFile());
#else
    return placed;
#endif
}

QStringList StoreFixture::asideFiles() const
{
    // Bare file names, sorted by name; the list is empty when the folder does not exist yet.
    return QDir(storeFolder()).entryList({QFileInfo(storeFile()).fileName() + QStringLiteral(".corrupt-*")},
                                         QDir::Files, QDir::Name);
}

QString StoreFixture::execRaw(const char *sql) const
{
    sqlite3 *db = nullptr;
    QString message;
    // Without SQLITE_OPEN_CREATE a missing store is reported as an error instead of being made as
    // an empty file.
    if (sqlite3_open_v2(QFile::encodeName(storeFile()).constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr)
        != SQLITE_OK) {
        message = QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        // Waits up to five seconds for a lock held elsewhere before the statements fail as busy.
        sqlite3_busy_timeout(db, 5000);
        char *error = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK)
            message = QString::fromUtf8(error);
        // The message was copied above, so SQLite's buffer can go; freeing null does nothing.
        sqlite3_free(error);
    }
    sqlite3_close_v2(db);
    return message;
}

// The first column of the first row. -1 stands for a file that would not open, a statement that
// failed or a result with no rows, so a query whose true answer may be -1 cannot be told from a
// failure.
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
    // `&& done` stands last so that each folder is still attempted after one has failed. The new
    // rights are added to those already set.
    for (const QString &folder : {m_dir->path(), configHome(), storeFolder()})
        done = QFile::setPermissions(folder, QFile::permissions(folder) | others) && done;
    return QFile::setPermissions(storeFile(), QFile::permissions(storeFile()) | QFileDevice::ReadOther)
           && done;
}

bool StoreFixture::makeImmutable(const QString &path)
{
    if (!runChattr(QStringLiteral("+i"), path))
        return false;
    // Only paths really flagged are noted, newest first, so liftImmutable() undoes them in
    // reverse: flagging a, then b, leaves b, a.
    m_immutable.prepend(path);
    return true;
}

void StoreFixture::liftImmutable()
{
    // Results are ignored and the list is cleared regardless, so a path that could not be lifted
    // is not tried again.
    for (const QString &path : std::as_const(m_immutable))
        runChattr(QStringLiteral("-i"), path);
    m_immutable.clear();
}

QString StoreFixture::refuseWrites()
{
    // The triggers abort inserts and updates in key_values, while deletes still pass. A second
    // call without allowWrites() between returns SQLite's error, as the triggers already exist.
    const QString refused = execRaw(RefuseFileWrites);
#ifdef Q_OS_WIN
    // Stops at the first key that fails; a key changed before it stays recorded for restoreKeys().
    for (const char *key : {MainKeyPath, ScoresKeyPath}) {
        if (!makeKeyReadOnly(QString::fromLatin1(key)))
            return QStringLiteral("The registry would not make %1 read-only").arg(QString::fromLatin1(key));
    }
#endif
    return refused;
}

QString StoreFixture::allowWrites()
{
#ifdef Q_OS_WIN
    restoreKeys();
    // Beside the registry, the file is made only once the store has a use for it.
    if (!QFileInfo::exists(storeFile()))
        return QString();
#endif
    // IF EXISTS lets this succeed even when no writes were refused before.
    return execRaw("DROP TRIGGER IF EXISTS refuse_insert; DROP TRIGGER IF EXISTS refuse_update;");
}

#ifdef Q_OS_WIN
bool StoreFixture::makeKeyReadOnly(const QString &path)
{
    HKEY key = nullptr;
    // Creates the key if it is missing, and asks only for the rights to read and change its
    // security.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, wide(path), 0, nullptr, REG_OPTION_NON_VOLATILE, READ_CONTROL | WRITE_DAC,
                        nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return false;
    DWORD size = 0;
    // With no buffer, this call only reports how many bytes the present security takes.
    RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, nullptr, &size);
    QByteArray before(qsizetype(size), Qt::Uninitialized);
    PSECURITY_DESCRIPTOR readOnly = nullptr;
    // Everyone may read it and change its security back, nothing more.
    bool done = RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, before.data(), &size) == ERROR_SUCCESS
                && ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;KRWD;;;WD)", SDDL_REVISION_1,
                                                                        &readOnly, nullptr);
    // Reached only once the old security has been saved, so no key is changed that could not be
    // put back.
    done = done && RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, readOnly) == ERROR_SUCCESS;
    LocalFree(readOnly);
    RegCloseKey(key);
    if (done)
        m_readOnlyKeys.append({path, before});
    return done;
}

void StoreFixture::restoreKeys()
{
    // Newest first matters for a key listed twice: its second entry holds the read-only security
    // and its first the original, which must be applied last.
    for (auto it = m_readOnlyKeys.crbegin(); it != m_readOnlyKeys.crend(); ++it) {
        HKEY key = nullptr;
        // Asks for WRITE_DAC alone, since the read-only security would refuse any request to write
        // values.
        if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(it->first), 0, WRITE_DAC, &key) == ERROR_SUCCESS) {
            RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, PSECURITY_DESCRIPTOR(it->second.constData()));
            RegCloseKey(key);
        }
    }
    m_readOnlyKeys.clear();
}
#endif

StoreLock::StoreLock(const QString &file, bool shutOutReaders)
{
    sqlite3_open_v2(QFile::encodeName(file).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    // Under exclusive locking mode SQLite keeps its file locks after a transaction, and the insert
    // makes it really write. BEGIN EXCLUSIVE alone would not keep readers out of a database in WAL
    // mode. BEGIN IMMEDIATE takes just the write lock.
    const char *const sql = shutOutReaders ? "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                                             "INSERT INTO keys (path, folded_path) VALUES ('x', 'x');"
                                           : "BEGIN IMMEDIATE;";
    // No busy timeout is set, so a store already locked by another connection leaves held() false
    // at once.
    m_held = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

StoreLock::~StoreLock()
{
    release();
}

// May be called early by a test and again by the destructor: the null m_db makes the second call
// do nothing.
void StoreLock::release()
{
    if (!m_db)
        return;
    // Takes back the row the constructor inserted, so the lock leaves no trace in the store.
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    // Closing is what frees the file after exclusive locking mode, which would outlast the
    // rollback.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}
