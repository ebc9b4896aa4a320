// Tests that the game program starts without the audio stack, the help reader and Qt Charts,
// and loads them (the Statistics window with Qt Charts) from beside itself when needed.
#include "damagedcopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char *const NoServer =
    "No PulseAudio server is reachable; run the tests under scripts/with-sound-server";

bool audioServerReachable()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    return pactl.waitForFinished(10000) && pactl.exitStatus() == QProcess::NormalExit
        && pactl.exitCode() == 0;
}

// True when the running process has the file mapped: a loaded library shows so.
bool mapsFile(qint64 pid, const QString &file)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && QString::fromLocal8Bit(maps.readAll()).contains(file);
}

} // namespace

class TestOnDemand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void programLinksNot_data();
    void programLinksNot();
    void moduleLoadsFromBesideProgram_data();
    void moduleLoadsFromBesideProgram();
    void firstCueOfTheProgramSounds();
    void programStartsWithoutModules();
    void damagedFilesNeverStopTheProgram_data();
    void damagedFilesNeverStopTheProgram();

private:
    // Starts the copied program on the offscreen platform; the first-frame probe presses the
    // named control right after the window shows.
    void startProgram(QProcess &program, const QString &press);
    // The started program has run its course, settled and ended normally.
    void endsByItself(QProcess &program);

    QTemporaryDir m_config;
    QTemporaryDir m_programDir;
    QString m_program;
};

void TestOnDemand::initTestCase()
{
    QVERIFY(m_config.isValid());
    QVERIFY(m_programDir.isValid());
    // A folder of its own, away from the build's, shows the modules are found beside the
    // program and nowhere else.
    const QDir build(QFileInfo(QStringLiteral(QUORBEL_GAME)).absolutePath());
    const QDir copy(m_programDir.path());
    QVERIFY(copy.mkpath(QStringLiteral("Sounds")));
    QVERIFY(copy.mkpath(QStringLiteral("modules")));
    for (const QString &file :
         {QStringLiteral("Quorbel"), QStringLiteral("modules/quorbel-sound.so"),
          QStringLiteral("modules/quorbel-sound.so.sha256"), QStringLiteral("modules/quorbel-help.so"),
          QStringLiteral("modules/quorbel-help.so.sha256"), QStringLiteral("modules/quorbel-statistics.so"),
          QStringLiteral("modules/quorbel-statistics.so.sha256"), QStringLiteral("Quorbel.chm"),
          QStringLiteral("Quorbel.chm.sha256"), QStringLiteral("Sounds/roll.wav")})
        QVERIFY2(QFile::copy(build.filePath(file), copy.filePath(file)), qPrintable(file));
    m_program = copy.filePath(QStringLiteral("Quorbel"));
}

void TestOnDemand::programLinksNot_data()
{
    QTest::addColumn<QString>("library");
    QTest::newRow("Qt Multimedia") << QStringLiteral("libQt6Multimedia");
    QTest::newRow("PulseAudio") << QStringLiteral("libpulse");
    QTest::newRow("libsndfile") << QStringLiteral("libsndfile");
    QTest::newRow("chmlib") << QStringLiteral("libchm");
    QTest::newRow("Qt Charts") << QStringLiteral("libQt6Charts");
}

void TestOnDemand::programLinksNot()
{
    QFETCH(QString, library);
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("--dynamic"), m_program});
    QVERIFY(readelf.waitForFinished());
    QCOMPARE(readelf.exitCode(), 0);
    const QString dynamic = QString::fromLocal8Bit(readelf.readAllStandardOutput());
    QVERIFY(dynamic.contains(QStringLiteral("(NEEDED)")));
    QVERIFY2(!dynamic.contains(QStringLiteral("[") + library), qPrintable(dynamic));
}

void TestOnDemand::moduleLoadsFromBesideProgram_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("module");
    QTest::newRow("sound cue") << QStringLiteral("ButtonRoll") << QStringLiteral("modules/quorbel-sound.so");
    QTest::newRow("help") << QStringLiteral("ActionHelp") << QStringLiteral("modules/quorbel-help.so");
    QTest::newRow("statistics") << QStringLiteral("ActionStatistics") << QStringLiteral("modules/quorbel-statistics.so");
}

void TestOnDemand::moduleLoadsFromBesideProgram()
{
    QFETCH(QString, press);
    QFETCH(QString, module);
    QProcess program;
    startProgram(program, press);
    const QString expected = QDir(m_programDir.path()).filePath(module);
    QTRY_VERIFY_WITH_TIMEOUT(mapsFile(program.processId(), expected), 20000);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 0);
}

void TestOnDemand::firstCueOfTheProgramSounds()
{
    if (!audioServerReachable())
        QSKIP(NoServer);
    QProcess subscribe;
    subscribe.start(QStringLiteral("stdbuf"),
                    {QStringLiteral("-oL"), QStringLiteral("pactl"), QStringLiteral("subscribe")});
    QVERIFY(subscribe.waitForStarted());
    QProcess program;
    startProgram(program, QStringLiteral("ButtonRoll"));
    QByteArray events;
    QTRY_VERIFY_WITH_TIMEOUT((events += subscribe.readAllStandardOutput()).contains("'new' on sink-input"), 20000);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 0);
    subscribe.kill();
    subscribe.waitForFinished();
}

void TestOnDemand::programStartsWithoutModules()
{
    // Without its modules the game still starts, rolls and asks for help: the cues stay silent
    // and the help says why it does not open.
    QTemporaryDir alone;
    const QString program = QDir(alone.path()).filePath(QStringLiteral("Quorbel"));
    QVERIFY(QFile::copy(m_program, program));
    for (const QString &press : {QStringLiteral("ButtonRoll"), QStringLiteral("ActionHelp")}) {
        QProcess run;
        run.setProgram(program);
        startProgram(run, press);
        endsByItself(run);
    }
}

void TestOnDemand::damagedFilesNeverStopTheProgram_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<CopyDamage>("damage");
    QTest::addColumn<QString>("press");
    QTest::newRow("sound module a pipe") << u"modules/quorbel-sound.so"_qs << CopyDamage::Pipe << u"ButtonRoll"_qs;
    QTest::newRow("sound module truncated") << u"modules/quorbel-sound.so"_qs << CopyDamage::Truncated
                                            << u"ButtonRoll"_qs;
    QTest::newRow("help module bytes changed") << u"modules/quorbel-help.so"_qs << CopyDamage::BytesChanged
                                               << u"ActionHelp"_qs;
    QTest::newRow("statistics module a pipe") << u"modules/quorbel-statistics.so"_qs << CopyDamage::Pipe
                                              << u"ActionStatistics"_qs;
    QTest::newRow("German catalogue bytes changed") << u"translations/quorbel_de.qm"_qs << CopyDamage::BytesChanged
                                                    << u"ButtonRoll"_qs;
}

// A module or catalogue that is not the one the build made would freeze the program in the
// system's loader or crash it in Qt's translator: the program starts in German, runs the
// command that wants the file, says what is wrong and ends normally.
void TestOnDemand::damagedFilesNeverStopTheProgram()
{
    QFETCH(QString, file);
    QFETCH(CopyDamage, damage);
    QFETCH(QString, press);
    QTemporaryDir copy;
    const QDir folder(copy.path());
    QVERIFY(folder.mkpath(u"modules"_qs) && folder.mkpath(u"translations"_qs));
    const QDir built(QFileInfo(QStringLiteral(QUORBEL_GAME)).absolutePath());
    for (const QString &name : {u"Quorbel"_qs, u"modules/quorbel-sound.so"_qs, u"modules/quorbel-help.so"_qs,
                                u"modules/quorbel-statistics.so"_qs, u"translations/quorbel_de.qm"_qs}) {
        const CopyDamage made = name == file ? damage : CopyDamage::None;
        QVERIFY2(name == u"Quorbel"_qs ? QFile::copy(built.filePath(name), folder.filePath(name))
                                       : MakeDamagedCopy(built.filePath(name), folder.filePath(name), made),
                 qPrintable(name));
    }
    QProcess program;
    program.setProgram(folder.filePath(u"Quorbel"_qs));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LANG"_qs, u"de_DE.UTF-8"_qs);
    environment.remove(u"LANGUAGE"_qs);
    environment.remove(u"LC_ALL"_qs);
    program.setProcessEnvironment(environment);
    startProgram(program, press);
    endsByItself(program);
}

void TestOnDemand::endsByItself(QProcess &program)
{
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(program.readAllStandardOutput().contains("settled"));
}

void TestOnDemand::startProgram(QProcess &program, const QString &press)
{
    // Added to what the caller gave the program, if anything.
    QProcessEnvironment environment = program.processEnvironment().isEmpty() ? QProcessEnvironment::systemEnvironment()
                                                                             : program.processEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORBEL_FIRST_FRAME_PROBE));
    // In the sanitizer build the preloaded probe comes before the sanitizer's runtime, which
    // is harmless but would stop the program.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS"))
                           + QStringLiteral(":verify_asan_link_order=0"));
    environment.insert(QStringLiteral("QUORBEL_BENCH_STARTED_NS"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QUORBEL_BENCH_CLICK"), press);
    // Long enough for the test to look at the running program; it then quits by itself.
    environment.insert(QStringLiteral("QUORBEL_BENCH_SETTLE_MS"), QStringLiteral("3000"));
    program.setProcessEnvironment(environment);
    if (program.program().isEmpty())
        program.setProgram(m_program);
    program.start();
    QVERIFY(program.waitForStarted());
}

QTEST_GUILESS_MAIN(TestOnDemand)
#include "tst_ondemand.moc"
