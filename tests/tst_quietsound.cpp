// Without a sound server the cues stay silent and the terminal stays quiet, unless the
// player asks to see what the sound system says.
#include "defaultcues.h"
#include "noaudioserver.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_quietsound : public QObject
{
    Q_OBJECT

private slots:
    void warningsOnlyWhenAsked_data();
    void warningsOnlyWhenAsked();
};

void tst_quietsound::warningsOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("shown");

    QTest::newRow("unset") << QString() << false;
    QTest::newRow("0") << QStringLiteral("0") << false;
    QTest::newRow("1") << QStringLiteral("1") << true;
}

void tst_quietsound::warningsOnlyWhenAsked()
{
    QFETCH(QString, setting);
    QFETCH(bool, shown);

    // No audio server anywhere: a socket that does not exist and no daemon started on demand.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    std::optional<QProcessEnvironment> noServer = noAudioServer(runtime);
    QVERIFY(noServer);
    QProcessEnvironment &env = *noServer;
    // Qt writes to a pipe, not only to a terminal, what it would show the player.
    env.insert(QStringLiteral("QT_ASSUME_STDERR_HAS_CONSOLE"), QStringLiteral("1"));
    env.remove(QStringLiteral("QUORBEL_SOUND_WARNINGS"));
    if (!setting.isNull())
        env.insert(QStringLiteral("QUORBEL_SOUND_WARNINGS"), setting);

    // The probe plays every default cue, and again once the failed connection is behind it.
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(SOUNDPROBE), defaultCueFiles());
    if (!probe.waitForFinished(60000)) {
        probe.kill();
        probe.waitForFinished();
        QFAIL("the probe did not end");
    }
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    const QByteArray said = probe.readAllStandardError();
    if (shown)
        QVERIFY2(said.contains("No audio device detected"), said.constData());
    else
        QVERIFY2(said.isEmpty(), said.constData());
}

QTEST_GUILESS_MAIN(tst_quietsound)
#include "tst_quietsound.moc"
