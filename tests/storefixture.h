// A private config folder for each store test, direct access to the store file, and another program's lock on it.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

struct sqlite3;

class StoreFixture
{
public:
    // A fresh temporary folder becomes XDG_CONFIG_HOME (LOCALAPPDATA on Windows); the store
    // is not made yet.
    void setUp();
    // Lifts any immutable flag set by the test, so the folder can be removed.
    void tearDown();

    QString configHome() const;
    QString storeFolder() const;
    QString storeFile() const;
    // A committed store file (tests/fixtures) put in the store's place, to be opened as the
    // player's own.
    bool placeStore(const QString &fixture) const;
    // Names in the store folder that start with "registry.db.corrupt-".
    QStringList asideFiles() const;

    // Statements on the store file without the store's code in between, to look at
    // what it wrote or to damage it on purpose. Empty on success, else SQLite's message.
    QString execRaw(const char *sql) const;
    qint64 rawNumber(const char *sql) const;

    // Read (and pass through) for everyone, from the temporary folder down to the file.
    bool letOthersRead() const;

    // chattr +i; false when the file system or the user cannot do it.
    bool makeImmutable(const QString &path);
    void liftImmutable();

    // The store takes no more writes of a value, as one that is full or locked down: triggers
    // refuse them in the file, and on Windows the registry refuses them in the game's keys as
    // well. Empty on success, else why not.
    QString refuseWrites();
    // Takes writes again wherever they were refused.
    QString allowWrites();
#ifdef Q_OS_WIN
    // A key of the registry that anyone may read and no one write, which the store, asking for
    // full access, cannot open; false when the key cannot be made so.
    bool makeKeyReadOnly(const QString &path);
#endif

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_immutable;
#ifdef Q_OS_WIN
    void restoreKeys();
    // Each key made read-only, with its security as it was before.
    QList<QPair<QString, QByteArray>> m_readOnlyKeys;
#endif
};

// Another program holding the store: the write lock, or with readers shut out as well.
class StoreLock
{
public:
    StoreLock(const QString &file, bool shutOutReaders);
    ~StoreLock();
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;
    bool held() const { return m_held; }
    void release();

private:
    sqlite3 *m_db = nullptr;
    bool m_held = false;
};
