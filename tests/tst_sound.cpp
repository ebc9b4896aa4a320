// Tests of the sound cues: the cue rule, and real playback heard on a private audio server.
#include "damagedcopy.h"
#include "defaultcues.h"
#include "loadedsoundplayer.h"
#include "noaudioserver.h"
#include "qtsoundplayer.h"
#include "recordingplayer.h"
#include "soundplayer.h"
#include "wavfile.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <optional>
#include <numbers>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A RIFF chunk whose header may announce a size other than the bytes that follow.
QByteArray chunk(const char *id, quint32 announced, qsizetype actual)
{
    QByteArray bytes(id, 4);
    char size[4];
    qToLittleEndian(announced, size);
    bytes.append(size, 4);
    bytes.append(QByteArray(actual, '\x01'));
    return bytes;
}

QByteArray chunk(const char *id, quint32 size)
{
    return chunk(id, size, size);
}

QByteArray riff(const QByteArray &chunks)
{
    return QByteArray("RIFF") + QByteArray(4, '\0') + QByteArray("WAVE") + chunks;
}

constexpr int SampleRate = 44100;
// About 46 ms: short enough to place the switch from one cue to the next, long enough to
// tell two tones apart.
constexpr qsizetype Window = 2048;
// How many windows a span of recording fills, a part of one counting whole.
constexpr qsizetype WindowsIn(int msecs)
{
    return (qsizetype(SampleRate) * msecs / 1000 + Window - 1) / Window;
}
// The test tones are sines of amplitude 0.5; a tone counts as heard above PresentLevel and
// as gone below AbsentLevel.
constexpr double PresentLevel = 0.1;
constexpr double AbsentLevel = 0.01;

// Records a PulseAudio monitor source as mono 16-bit samples for as long as it runs.
class SinkRecorder
{
public:
    explicit SinkRecorder(const QString &device)
    {
        QObject::connect(&m_parec, &QProcess::readyReadStandardOutput, &m_parec,
                         [this] { m_pcm += m_parec.readAllStandardOutput(); });
        m_parec.start(QStringLiteral("parec"),
                      {QStringLiteral("--device=") + device, QStringLiteral("--raw"),
                       QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                       QStringLiteral("--rate=%1").arg(SampleRate),
                       QStringLiteral("--latency-msec=20")});
    }

    ~SinkRecorder()
    {
        m_parec.kill();
        m_parec.waitForFinished();
    }

    bool isRecording() const { return m_parec.state() == QProcess::Running; }
    // Reads what the recorder has sent, without running this thread's event loop.
    void waitForSamples(int msecs) { m_parec.waitForReadyRead(msecs); }
    qsizetype sampleCount() const { return m_pcm.size() / 2; }
    qsizetype windowCount() const { return sampleCount() / Window; }

    double sample(qsizetype i) const
    {
        const auto low = static_cast<unsigned char>(m_pcm[2 * i]);
        const auto high = static_cast<unsigned char>(m_pcm[2 * i + 1]);
        return static_cast<qint16>(static_cast<quint16>(low | high << 8)) / 32768.0;
    }

    double rms(qsizetype window) const
    {
        double sum = 0;
        for (qsizetype i = window * Window; i < (window + 1) * Window; ++i)
            sum += sample(i) * sample(i);
        return std::sqrt(sum / Window);
    }

    // Amplitude of a sine of the given frequency in one window (Hann-weighted, so a strong
    // tone elsewhere in the spectrum does not leak into it).
    double toneLevel(qsizetype window, double frequency) const
    {
        double re = 0;
        double im = 0;
        double weights = 0;
        const qsizetype first = window * Window;
        for (qsizetype n = 0; n < Window; ++n) {
            const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * n / (Window - 1));
            const double phase = 2 * std::numbers::pi * frequency * n / SampleRate;
            re += w * sample(first + n) * std::cos(phase);
            im -= w * sample(first + n) * std::sin(phase);
            weights += w;
        }
        return 2 * std::hypot(re, im) / weights;
    }

    double loudestFrom(qsizetype window) const
    {
        double loudest = 0;
        for (qsizetype w = window; w < windowCount(); ++w)
            loudest = std::max(loudest, rms(w));
        return loudest;
    }

    bool hearsNow(double frequency) const
    {
        return windowCount() > 0 && toneLevel(windowCount() - 1, frequency) > PresentLevel;
    }

private:
    QProcess m_parec;
    QByteArray m_pcm;
};

const char NoServer[] =
    "No PulseAudio server is reachable; run the tests under scripts/with-sound-server";

bool soundServerReachable()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    return pactl.waitForFinished(10000) && pactl.exitStatus() == QProcess::NormalExit
        && pactl.exitCode() == 0;
}

bool recordingToolsPresent()
{
    return !QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty();
}

// The monitor of the sink our test server plays to, or of whatever sink is the default.
QString monitorDevice()
{
    const QString sink = qEnvironmentVariable("QUORBEL_TEST_SINK");
    return sink.isEmpty() ? QStringLiteral("@DEFAULT_MONITOR@") : sink + QStringLiteral(".monitor");
}

// A sine tone with soft edges, as a 16-bit WAV; the silent tail makes up for the end the
// player drops.
bool makeTone(const QString &file, double seconds, int frequency)
{
    QProcess sox;
    sox.start(QStringLiteral("sox"),
              {QStringLiteral("-n"), QStringLiteral("-r"), QString::number(SampleRate),
               QStringLiteral("-b"), QStringLiteral("16"), QStringLiteral("-c"),
               QStringLiteral("1"), file, QStringLiteral("synth"), QString::number(seconds),
               QStringLiteral("sine"), QString::number(frequency), QStringLiteral("vol"),
               QStringLiteral("0.5"), QStringLiteral("fade"), QStringLiteral("0.01"),
               QString::number(seconds), QStringLiteral("0.01"), QStringLiteral("pad"),
               QStringLiteral("0"), QStringLiteral("0.2")});
    return sox.waitForFinished(30000) && sox.exitStatus() == QProcess::NormalExit
        && sox.exitCode() == 0;
}

// Notes every name made in a folder from the moment it is made on, even one that is gone
// again by the time anyone looks.
class FolderWatch
{
public:
    explicit FolderWatch(const QString &folder)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0 && ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO) < 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~FolderWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderWatch(const FolderWatch &) = delete;
    FolderWatch &operator=(const FolderWatch &) = delete;

    bool isWatching() const { return m_fd >= 0; }

    // The names made since the last call.
    QStringList madeNames()
    {
        QStringList names;
        alignas(inotify_event) char events[4096];
        for (ssize_t length; (length = ::read(m_fd, events, sizeof events)) > 0;) {
            for (const char *at = events; at < events + length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                if (event->len > 0)
                    names << QFile::decodeName(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int m_fd;
};

} // namespace

class tst_sound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void playCue_data();
    void playCue();

    void plainWav_data();
    void plainWav();

    void cueIsAudible_data();
    void cueIsAudible();
    void newCueCutsOffThePlayingOne_data();
    void newCueCutsOffThePlayingOne();
    void cueSoundsWhileTheCallerIsBusy();

    void playWithoutServerReturns();
    void oddFilesNeverKeepTheProgramFromEnding_data();
    void oddFilesNeverKeepTheProgramFromEnding();
    void killedProgramLeavesNoFile();
    void damagedModuleSaysSoOnce_data();
    void damagedModuleSaysSoOnce();

private:
    QTemporaryDir m_dir;
};

void tst_sound::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile cue(m_dir.filePath(QStringLiteral("cue.wav")));
    QVERIFY(cue.open(QIODevice::WriteOnly));
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.wav")));
}

void tst_sound::playCue_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("played");

    const QString existing = QStringLiteral("cue.wav");
    const QString missing = QStringLiteral("missing.wav");
    QTest::newRow("on, file exists") << true << existing << true;
    QTest::newRow("off, file exists") << false << existing << false;
    QTest::newRow("on, file missing") << true << missing << false;
    QTest::newRow("off, file missing") << false << missing << false;
    QTest::newRow("on, empty name") << true << QString() << false;
    QTest::newRow("off, empty name") << false << QString() << false;
    QTest::newRow("on, a folder") << true << QStringLiteral("folder.wav") << false;
}

void tst_sound::playCue()
{
    QFETCH(bool, on);
    QFETCH(QString, name);
    QFETCH(bool, played);

    const QString file = name.isEmpty() ? QString() : m_dir.filePath(name);
    RecordingPlayer player;
    QCOMPARE(PlayCue(player, on, file), played);
    QCOMPARE(player.played, played ? QStringList{file} : QStringList());
}

void tst_sound::plainWav_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("plain"); // the chunks after "WAVE"; empty when refused

    const QByteArray format = chunk("fmt ", 16);
    const QByteArray data = chunk("data", 8);
    QTest::newRow("whole") << riff(format + chunk("data", 400)) << format + chunk("data", 400);
    QTest::newRow("no sound data") << riff(format + chunk("data", 0)) << format + chunk("data", 0);
    QTest::newRow("odd chunk before the format")
        << riff(chunk("LIST", 5) + QByteArray(1, '\0') + format + data) << format + data;
    QTest::newRow("odd-sized data padded")
        << riff(format + chunk("data", 3)) << format + chunk("data", 3) + QByteArray(1, '\0');
    QByteArray emptyChunks;
    for (int i = 0; i < MostWavChunks - 2; ++i)
        emptyChunks += chunk("junk", 0);
    QTest::newRow("as many chunks as are read") << riff(emptyChunks + format + data) << format + data;
    QTest::newRow("more chunks than are read")
        << riff(emptyChunks + chunk("junk", 0) + format + data) << QByteArray();
    QTest::newRow("larger than a cue may be")
        << riff(format + chunk("data", LargestWav)) << QByteArray();
    QTest::newRow("format too long") << riff(chunk("fmt ", 66) + data) << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("not RIFF") << QByteArray("junk\n") << QByteArray();
    QTest::newRow("RIFF but not WAVE")
        << QByteArray("RIFF\0\0\0\0AVI ") + format + data << QByteArray();
    QTest::newRow("header only") << riff(QByteArray()) << QByteArray();
    QTest::newRow("data cut short") << riff(format + chunk("data", 44100, 56)) << QByteArray();
    QTest::newRow("chunk header cut short") << riff(format + QByteArray("dat")) << QByteArray();
    QTest::newRow("no format") << riff(data) << QByteArray();
    QTest::newRow("format too short") << riff(chunk("fmt ", 14) + data) << QByteArray();
    QTest::newRow("data before format") << riff(data + format) << QByteArray();
    QTest::newRow("chunk past the end")
        << riff(chunk("LIST", 1000000, 10) + format + data) << QByteArray();
}

void tst_sound::plainWav()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, plain);

    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const std::optional<QByteArray> made = PlainWav(buffer);
    if (plain.isEmpty()) {
        QVERIFY(!made);
        return;
    }
    QVERIFY(made);
    QCOMPARE(made->mid(12), plain);
    QCOMPARE(made->first(4), QByteArray("RIFF"));
    QCOMPARE(qFromLittleEndian<quint32>(made->constData() + 4), quint32(made->size() - 8));
    QCOMPARE(made->mid(8, 4), QByteArray("WAVE"));
}

void tst_sound::cueIsAudible_data()
{
    QTest::addColumn<QString>("file");

    // The game's own cues, synthesised beside the test executable, must decode and sound.
    for (const QString &file : defaultCueFiles())
        QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
}

void tst_sound::cueIsAudible()
{
    QFETCH(QString, file);
    if (!soundServerReachable())
        QSKIP(NoServer);
    QVERIFY2(recordingToolsPresent(), "sox and parec are needed to hear the cues");

    QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));

    SinkRecorder recorder(monitorDevice());
    QTRY_VERIFY_WITH_TIMEOUT(recorder.windowCount() >= 4, 15000);
    QVERIFY(recorder.isRecording());
    const qsizetype before = recorder.windowCount();
    QVERIFY2(recorder.loudestFrom(0) < 0.001, "the sink is not silent before the cue");

    QtSoundPlayer player;
    QVERIFY(PlayCue(player, true, file));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.loudestFrom(before) > 0.05, 10000);
}

// The roll that a cue announces keeps the window's thread busy; the cue must not wait
// for it, even when its sound has still to be loaded.
void tst_sound::cueSoundsWhileTheCallerIsBusy()
{
    if (!soundServerReachable())
        QSKIP(NoServer);
    QVERIFY2(recordingToolsPresent(), "sox and parec are needed to hear the cues");

    SinkRecorder recorder(monitorDevice());
    QTRY_VERIFY_WITH_TIMEOUT(recorder.windowCount() >= 4, 15000);
    const qsizetype before = recorder.windowCount();

    QtSoundPlayer player;
    player.play(defaultCueFile(SoundCue::Roll));
    // From here this thread only reads the recorder: nothing else queued for it runs.
    QDeadlineTimer deadline(10000);
    while (recorder.loudestFrom(before) <= 0.05 && !deadline.hasExpired())
        recorder.waitForSamples(100);
    QVERIFY2(recorder.loudestFrom(before) > 0.05, "the cue waited for the caller's thread");
}

void tst_sound::newCueCutsOffThePlayingOne_data()
{
    QTest::addColumn<bool>("firstHeard");

    QTest::newRow("while the first sounds") << true;
    // Like the five-of-a-kind cue that follows the roll cue of the same click.
    QTest::newRow("at the same moment") << false;
}

void tst_sound::newCueCutsOffThePlayingOne()
{
    QFETCH(bool, firstHeard);
    if (!soundServerReachable())
        QSKIP(NoServer);
    QVERIFY2(recordingToolsPresent(), "sox and parec are needed to hear the cues");

    constexpr int LongHz = 440;
    constexpr int ShortHz = 1500;
    QTemporaryDir dir;
    const QString longTone = dir.filePath(QStringLiteral("long.wav"));
    const QString shortTone = dir.filePath(QStringLiteral("short.wav"));
    QVERIFY(makeTone(longTone, 3.0, LongHz));
    QVERIFY(makeTone(shortTone, 0.6, ShortHz));

    SinkRecorder recorder(monitorDevice());
    QTRY_VERIFY_WITH_TIMEOUT(recorder.windowCount() >= 4, 15000);
    QVERIFY(recorder.isRecording());

    QtSoundPlayer player;
    player.play(longTone);
    if (firstHeard) {
        QTRY_VERIFY_WITH_TIMEOUT(recorder.hearsNow(LongHz), 10000);
        const qsizetype heard = recorder.windowCount();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.windowCount() >= heard + WindowsIn(300), 10000);
    }
    player.play(shortTone);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.hearsNow(ShortHz), 10000);
    // Long enough for what is left of the long tone to show, had it gone on.
    const qsizetype switched = recorder.windowCount();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.windowCount() >= switched + WindowsIn(1500), 10000);

    qsizetype switchWindow = -1;
    for (qsizetype w = 0; w < recorder.windowCount() && switchWindow < 0; ++w) {
        if (recorder.toneLevel(w, ShortHz) > PresentLevel)
            switchWindow = w;
    }
    QVERIFY(switchWindow >= 0);

    double loudestBefore = 0;
    for (qsizetype w = 0; w < switchWindow; ++w)
        loudestBefore = std::max(loudestBefore, recorder.toneLevel(w, LongHz));
    if (firstHeard)
        QVERIFY2(loudestBefore > 0.2, qPrintable(QString::number(loudestBefore)));
    else
        QVERIFY2(loudestBefore < AbsentLevel, "the first cue sounded though cut off at once");

    // The window of the switch itself holds the end of one tone and the start of the other.
    for (qsizetype w = switchWindow + 1; w < recorder.windowCount(); ++w) {
        const double level = recorder.toneLevel(w, LongHz);
        QVERIFY2(level < AbsentLevel,
                 qPrintable(QStringLiteral("the first cue still sounds %1 windows after the second "
                                           "started (level %2)")
                                .arg(w - switchWindow)
                                .arg(level)));
    }
}

namespace {

// The temporary folder a probe is given, watched; a cue that wrote a file there, however
// briefly, could leave it behind when the program is killed.
bool wroteNoFile(FolderWatch &watch)
{
    const QStringList made = watch.madeNames();
    if (!made.isEmpty())
        qWarning("the cues wrote to the temporary folder: %s", qPrintable(made.join(u' ')));
    return made.isEmpty();
}

// Runs the probe with no audio server anywhere. True when it ended by itself, having played and finished, and
// wrote no file to its temporary folder.
bool probeEnds(const QTemporaryDir &runtime, const QStringList &arguments)
{
    QTemporaryDir temporary;
    FolderWatch watch(temporary.path());
    if (!temporary.isValid() || !watch.isWatching())
        return false;
    std::optional<QProcessEnvironment> env = noAudioServer(runtime);
    if (!env)
        return false;
    env->insert(QStringLiteral("TMPDIR"), temporary.path());

    QProcess process;
    process.setProcessEnvironment(*env);
    process.start(QStringLiteral(SOUNDPROBE), arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        qWarning("the probe did not end");
        return false;
    }
    const QByteArray output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0
        || !output.contains("returned") || !output.contains("finished")) {
        qWarning("%s", output.constData());
        return false;
    }
    return wroteNoFile(watch);
}

} // namespace

void tst_sound::playWithoutServerReturns()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString cue = runtime.filePath(QStringLiteral("tone.wav"));
    QVERIFY(makeTone(cue, 0.5, 440));

    // Files the decoder could wait on for ever go in with the good one.
    QFile tone(cue);
    QVERIFY(tone.open(QIODevice::ReadOnly));
    QFile cutShort(runtime.filePath(QStringLiteral("cut.wav")));
    QVERIFY(cutShort.open(QIODevice::WriteOnly));
    cutShort.write(tone.read(100));
    cutShort.close();
    QFile junk(runtime.filePath(QStringLiteral("junk.wav")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("junk\n");
    junk.close();

    QVERIFY2(probeEnds(runtime, {cue, m_dir.filePath(QStringLiteral("cue.wav")), cutShort.fileName(),
                                 junk.fileName()}),
             "playing without an audio server hangs, or writes files");
}

void tst_sound::oddFilesNeverKeepTheProgramFromEnding_data()
{
    QTest::addColumn<bool>("quitAtOnce");
    QTest::newRow("closed while the cues load") << true;
    QTest::newRow("closed after the cues loaded") << false;
}

// Qt's sample loader takes seconds over a WAV of millions of empty chunks, and the
// program's exit waits for it; a pipe blocks whoever opens it. Neither may hold the
// program.
void tst_sound::oddFilesNeverKeepTheProgramFromEnding()
{
    QFETCH(bool, quitAtOnce);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QFile manyChunks(runtime.filePath(QStringLiteral("chunks.wav")));
    QVERIFY(manyChunks.open(QIODevice::WriteOnly));
    const QByteArray empty = chunk("junk", 0);
    manyChunks.write(riff(QByteArray()));
    manyChunks.write(empty.repeated(2000000));
    // Mono 16-bit PCM at 44.1 kHz, which the loader decodes.
    QByteArray format(16, Qt::Uninitialized);
    qToLittleEndian<quint16>(1, format.data());
    qToLittleEndian<quint16>(1, format.data() + 2);
    qToLittleEndian<quint32>(SampleRate, format.data() + 4);
    qToLittleEndian<quint32>(2 * SampleRate, format.data() + 8);
    qToLittleEndian<quint16>(2, format.data() + 12);
    qToLittleEndian<quint16>(16, format.data() + 14);
    manyChunks.write("fmt " + QByteArray("\x10\0\0\0", 4) + format + chunk("data", 4000));
    manyChunks.close();
    const QString pipe = runtime.filePath(QStringLiteral("pipe.wav"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    QStringList arguments{manyChunks.fileName(), pipe};
    if (quitAtOnce)
        arguments.prepend(QStringLiteral("--quit-at-once"));
    QVERIFY(probeEnds(runtime, arguments));
}

// A game killed, or crashed, while its cues load or sound leaves nothing in the temporary
// folder: the cues never put anything there.
void tst_sound::killedProgramLeavesNoFile()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    FolderWatch watch(temporary.path());
    QVERIFY(watch.isWatching());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), temporary.path());

    QProcess process;
    process.setProcessEnvironment(env);
    const QStringList cues = QStringList{QStringLiteral("--until-killed")} + defaultCueFiles();
    process.start(QStringLiteral(SOUNDPROBE), cues);
    QVERIFY(process.waitForStarted());
    QByteArray output;
    QDeadlineTimer deadline(30000);
    while (!output.contains("played again") && process.state() == QProcess::Running && !deadline.hasExpired()) {
        process.waitForReadyRead(100);
        output += process.readAllStandardOutput();
    }
    QVERIFY2(output.contains("played again"), output.constData());
    process.kill();
    QVERIFY(process.waitForFinished(10000));

    QVERIFY(wroteNoFile(watch));
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void tst_sound::damagedModuleSaysSoOnce_data()
{
    AddDamageRows({CopyDamage::Missing, CopyDamage::BytesChanged, CopyDamage::Truncated, CopyDamage::Pipe,
                   CopyDamage::OthersDigest});
}

// A sound module that is not the one the build made never reaches the system's loader, which
// would block on a pipe and crash on a cut file: the cues stay silent, and the first one asked
// for says why, once.
void tst_sound::damagedModuleSaysSoOnce()
{
    QFETCH(CopyDamage, damage);
    const QString modules = QCoreApplication::applicationDirPath() + QStringLiteral("/modules/");
    QTemporaryDir dir;
    const QString module = dir.filePath(QStringLiteral("quorbel-sound.so"));
    QVERIFY(MakeDamagedCopy(modules + QStringLiteral("quorbel-sound.so"), module, damage,
                            modules + QStringLiteral("quorbel-help.so")));
    int told = 0;
    LoadedSoundPlayer player(module, [&told] { ++told; });
    player.loadAhead(defaultCueFiles());
    QCOMPARE(told, 0);
    player.play(defaultCueFile(SoundCue::Roll));
    QCOMPARE(told, 1);
    player.play(defaultCueFile(SoundCue::Quorbel));
    QCOMPARE(told, 1);
}

QTEST_GUILESS_MAIN(tst_sound)
#include "tst_sound.moc"
