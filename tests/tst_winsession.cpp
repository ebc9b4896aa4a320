// Whole games on Windows: the statistics in the real registry, the record in the history file beside it, counted once.
#include "gamehistory.h"
#include "gamesession.h"
#include "registry.h"
#include "scriptedgame.h"
#include "sessionhistory.h"
#include "sessionplayer.h"
#include "storedvalues.h"

#include <sqlite3.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

namespace {

const QString MainKey = QString::fromLatin1(MainKeyPath);

std::optional<DWORD> storedNumber(const QString &name)
{
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(MainKey.utf16()),
                     reinterpret_cast<const wchar_t *>(name.utf16()), RRF_RT_REG_DWORD, nullptr, &value, &size)
        != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

// Another game process writing its game to the history file.
class HistoryLock
{
public:
    explicit HistoryLock(const QString &file)
    {
        sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        m_held = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~HistoryLock() { release(); }
    HistoryLock(const HistoryLock &) = delete;
    HistoryLock &operator=(const HistoryLock &) = delete;
    bool held() const { return m_held; }
    void release()
    {
        if (!m_db)
            return;
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }

private:
    sqlite3 *m_db = nullptr;
    bool m_held = false;
};

} // namespace

class TestWinSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void gameIsCountedWithItsRecord();
    void busyHistoryKeepsTheWholeResult();
    void unwritableHistoryLeavesTheStatistics();

private:
    void play(const QList<Turn> &turns);

    QTemporaryDir m_localData;
    std::unique_ptr<GameSession> m_session;
    FixedDice *m_dice = nullptr;
};

void TestWinSession::initTestCase()
{
    // The history file goes to a folder of the tests' own, not the player's.
    QVERIFY(m_localData.isValid());
    qputenv("LOCALAPPDATA", QDir::toNativeSeparators(m_localData.path()).toLocal8Bit());
}

void TestWinSession::init()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(MainKey.utf16()));
    QDir(QFileInfo(TRegistry::defaultDatabaseFile()).absolutePath()).removeRecursively();
    m_session = std::make_unique<GameSession>(QStringLiteral("C:/Games/Quorbel/"));
    auto dice = std::make_unique<FixedDice>();
    m_dice = dice.get();
    m_session->setRandomSource(std::move(dice));
}

void TestWinSession::cleanup()
{
    m_session.reset();
    RegDeleteTreeW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(MainKey.utf16()));
    QDir(QFileInfo(TRegistry::defaultDatabaseFile()).absolutePath()).removeRecursively();
}

void TestWinSession::play(const QList<Turn> &turns)
{
    SessionPlayer player{*m_session, *m_dice};
    QVERIFY(playMoves(player, turns));
}

void TestWinSession::gameIsCountedWithItsRecord()
{
    QVERIFY(TRegistry::defaultDatabaseFile().endsWith(u"/Tamberlyn/Quorbel Deluxe/history.db"_qs));
    QStringList failed;
    connect(m_session.get(), &GameSession::saveFailed, this,
            [&failed](ResultPart, const StoreFailure &failure) { failed << failure.detail; });
    m_session->loadSettings();
    play(plainTurns());

    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(u'|')));
    QCOMPARE(m_session->config().GamesPlayed, 1);
    QCOMPARE(storedNumber(u"GamesPlayed"_qs), DWORD(1));
    QCOMPARE(storedNumber(u"TotalScore"_qs), DWORD(130));
    const HistoryRead history = HistoryOf(*m_session);
    QCOMPARE(history.games.size(), std::size_t(1));
    QCOMPARE(history.games.front().total, 130);
    QVERIFY(QFileInfo(TRegistry::defaultDatabaseFile()).isFile());
}

// The record cannot be written while another game holds the history: nothing of the game is
// counted then, and once the file is free the statistics and the record are saved together, once.
void TestWinSession::busyHistoryKeepsTheWholeResult()
{
    m_session->loadSettings();
    play(plainTurns());
    QCOMPARE(storedNumber(u"GamesPlayed"_qs), DWORD(1));

    // The reading of the history the first roll started has ended before another program takes
    // the file, so the lock below is the only one.
    QCOMPARE(HistoryOf(*m_session).games.size(), std::size_t(1));
    QSignalSpy busy(m_session.get(), &GameSession::storeBusy);
    HistoryLock lock(TRegistry::defaultDatabaseFile());
    QVERIFY(lock.held());
    play(plainTurns());
    QCOMPARE(busy.count(), 1);
    QCOMPARE(storedNumber(u"GamesPlayed"_qs), DWORD(1));
    QCOMPARE(m_session->config().GamesPlayed, 1);

    lock.release();
    QTRY_COMPARE_WITH_TIMEOUT(m_session->config().GamesPlayed, 2, 10000);
    QCOMPARE(storedNumber(u"GamesPlayed"_qs), DWORD(2));
    QCOMPARE(storedNumber(u"TotalScore"_qs), DWORD(260));
    QCOMPARE(HistoryOf(*m_session).games.size(), std::size_t(2));
}

// A history that cannot be written for good (a folder where its file should be): the game is
// counted in the registry as always, and the player is told it is not added to the history.
void TestWinSession::unwritableHistoryLeavesTheStatistics()
{
    const QString file = TRegistry::defaultDatabaseFile();
    QVERIFY(QDir().mkpath(file));
    QList<HistoryAppend> notices;
    connect(m_session.get(), &GameSession::historyNotice, this,
            [&notices](const HistoryAppended &appended) { notices << appended.outcome; });
    QSignalSpy failed(m_session.get(), &GameSession::saveFailed);
    m_session->loadSettings();
    play(plainTurns());

    QCOMPARE(failed.count(), 0);
    QCOMPARE(notices, QList<HistoryAppend>{HistoryAppend::NotAdded});
    QCOMPARE(storedNumber(u"GamesPlayed"_qs), DWORD(1));
    QCOMPARE(storedNumber(u"TotalScore"_qs), DWORD(130));
    QVERIFY(QFileInfo(file).isDir());
}

QTEST_GUILESS_MAIN(TestWinSession)
#include "tst_winsession.moc"
