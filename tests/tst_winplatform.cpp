// Tests of the Windows services: sound cues through the system's call, help in the system's viewer, the languages.
#include "helpcall.h"
#include "builtfile.h"
#include "helpfilename.h"
#include "helptopic.h"
#include "language.h"
#include "modalwatcher.h"
#include "winsoundplayer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <windows.h>
#include <htmlhelp.h>
#include <mmsystem.h>

namespace {

// A whole 16-bit mono WAV of a few samples.
QByteArray wholeWav()
{
    const QByteArray samples(64, '\0');
    QByteArray wav("RIFF");
    const auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
    const auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
    wav += le32(quint32(4 + 8 + 16 + 8 + samples.size()));
    wav += "WAVEfmt ";
    wav += le32(16) + le16(1) + le16(1) + le32(22050) + le32(44100) + le16(2) + le16(16);
    wav += "data" + le32(quint32(samples.size())) + samples;
    return wav;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A help file with the digest the build would record beside it.
bool writeHelpFile(const QString &path, const QByteArray &bytes, bool withDigest = true)
{
    return writeFile(path, bytes)
           && (!withDigest
               || writeFile(DigestFileFor(path),
                            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + '\n'));
}

struct Call
{
    QByteArray file;
    unsigned flags = 0;
};

} // namespace

class TestWinPlatform : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void onlyWholeWavsReachTheSystem_data();
    void onlyWholeWavsReachTheSystem();
    void nameOutsideTheCodePage();
    void systemCallReturnsAtOnce();

    void helpFollowsTheLanguage();
    void helpTopicIsTheIntroduction();
    void intactHelpOpensInTheViewer();
    void damagedHelpIsReportedNotOpened();
    void missingHelpSaysNothing();

    void displayLanguageIsTheSystems();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestWinPlatform::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestWinPlatform::onlyWholeWavsReachTheSystem_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("played");
    QTest::newRow("whole") << wholeWav() << true;
    QTest::newRow("cut short") << wholeWav().left(50) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("not a wav") << QByteArray("MThd not a wave at all, but long enough to be read", 52) << false;
}

void TestWinPlatform::onlyWholeWavsReachTheSystem()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, played);
    const QString file = m_dir->filePath(u"cue.wav"_qs);
    QVERIFY(writeFile(file, bytes));
    QList<Call> calls;
    WinSoundPlayer player([&calls](const QByteArray &name, unsigned flags) { calls.append({name, flags}); });
    player.play(file);
    QCOMPARE(calls.size(), played ? 1 : 0);
    if (played) {
        QCOMPARE(calls.front().file, QDir::toNativeSeparators(file).toLocal8Bit());
        QCOMPARE(calls.front().flags, unsigned(SND_ASYNC));
    }
    // Neither a missing file nor a folder ever reaches it.
    player.play(m_dir->filePath(u"missing.wav"_qs));
    player.play(m_dir->path());
    QCOMPARE(calls.size(), played ? 1 : 0);
}

// sndPlaySoundA takes the system's code page: a name it cannot spell goes by its short name,
// which names the same file.
void TestWinPlatform::nameOutsideTheCodePage()
{
    const QString file = m_dir->filePath(u"Würfel 🎲 ψ.wav"_qs);
    QVERIFY(writeFile(file, wholeWav()));
    const QByteArray name = WinSoundPlayer::SystemName(file);
    if (!name.isEmpty())
        QVERIFY(QFile::exists(QString::fromLocal8Bit(name)));
    QCOMPARE(WinSoundPlayer::SystemName(u"C:/Games/Sounds/roll.wav"_qs), QByteArray("C:\\Games\\Sounds\\roll.wav"));
}

// The real call, with whatever sound device the machine has or lacks: it returns, and a cue that
// follows cuts it off.
void TestWinPlatform::systemCallReturnsAtOnce()
{
    const QString file = m_dir->filePath(u"cue.wav"_qs);
    QVERIFY(writeFile(file, wholeWav()));
    std::unique_ptr<SoundPlayer> player = MakeSystemSoundPlayer({});
    player->loadAhead({file});
    player->play(file);
    player->play(file);
    sndPlaySoundA(nullptr, 0);
}

void TestWinPlatform::helpFollowsTheLanguage()
{
    const QString program = m_dir->filePath(u"Quorbel.exe"_qs);
    QVERIFY(writeFile(m_dir->filePath(u"Quorbel.de.chm"_qs), "x"));
    QCOMPARE(HelpFileFor(program, u"de"_qs), m_dir->filePath(u"Quorbel.de.chm"_qs));
    QCOMPARE(HelpFileFor(program, u"en"_qs), m_dir->filePath(u"Quorbel.chm"_qs));
    QCOMPARE(HelpFileFor(program), m_dir->filePath(u"Quorbel.chm"_qs));
}

void TestWinPlatform::helpTopicIsTheIntroduction()
{
    QCOMPARE(HelpTopicAddress(u"C:/Program Files/Quorbel Deluxe/Quorbel.chm"_qs),
             u"C:\\Program Files\\Quorbel Deluxe\\Quorbel.chm::/Introduction.htm"_qs);
}

// The help file the build made, beside a program of the same name, in the system's own viewer.
void TestWinPlatform::intactHelpOpensInTheViewer()
{
    const QString help = m_dir->filePath(u"Quorbel.chm"_qs);
    QVERIFY(QFile::copy(QStringLiteral(QUORBEL_HELP_FILE), help));
    QVERIFY(QFile::copy(DigestFileFor(QStringLiteral(QUORBEL_HELP_FILE)), DigestFileFor(help)));
    QCOMPARE(CheckBuiltFile(help, LargestHelpFile), BuiltFileState::Intact);

    // Owned by no window, so the viewer opens on the offscreen platform the tests run on as well.
    ShowProgramHelp(nullptr, m_dir->filePath(u"Quorbel.exe"_qs));
    QTRY_VERIFY(FindWindowW(L"HH Parent", nullptr) != nullptr);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    HtmlHelpA(nullptr, nullptr, HH_CLOSE_ALL, 0);
    QTRY_VERIFY(FindWindowW(L"HH Parent", nullptr) == nullptr);
}

// The viewer is never handed a file the build did not make; the player is told, in words.
void TestWinPlatform::damagedHelpIsReportedNotOpened()
{
    const QString program = m_dir->filePath(u"Quorbel.exe"_qs);
    const QString help = m_dir->filePath(u"Quorbel.chm"_qs);
    QVERIFY(writeHelpFile(help, "ITSF and then some"));
    QVERIFY(writeFile(help, "ITSF and then somf"));
    QCOMPARE(CheckBuiltFile(help, LargestHelpFile), BuiltFileState::Damaged);

    QWidget owner;
    owner.show();
    const auto seen = answerMessageBox(QMessageBox::Ok);
    ShowProgramHelp(&owner, program);
    QVERIFY(seen->shown);
    QCOMPARE(seen->owner, &owner);
    QCOMPARE(seen->text, u"The help file %1 is damaged."_qs.arg(QDir::toNativeSeparators(help)));
}

void TestWinPlatform::missingHelpSaysNothing()
{
    QWidget owner;
    owner.show();
    ShowProgramHelp(&owner, m_dir->filePath(u"Quorbel.exe"_qs));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(QApplication::topLevelWidgets().size() == 1);
}

void TestWinPlatform::displayLanguageIsTheSystems()
{
    QCOMPARE(WantedLanguages(), WantedLanguagesOf(QLocale::system().uiLanguages()));
    QVERIFY(!WantedLanguages().isEmpty());
}

QTEST_MAIN(TestWinPlatform)
#include "tst_winplatform.moc"
