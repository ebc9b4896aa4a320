// Start-up of the game against the simplest window Qt Widgets can show, and against that
// window with one line of text: the time from process start to the first painted frame and
// the peak memory, each program started as it is, one run after the other, on a real X
// server (a private Xvfb) and offscreen, with a fresh store and with one that holds a
// played game, in a session with its own message bus as a desktop has. Also the time from
// the first press of Roll, right after a cold start, to the roll cue's stream opening on
// the audio server, when there is one (run it under scripts/with-sound-server), and from
// the first F1 to the help window's first frame: pressed at once, and as a quick player
// would, a quarter of a second after the window shows.
//
// Other builds of the game (each without one of its start-up measures, say) may be named
// too: they are started in the same alternation, and each is compared with the game start
// by start, so that what a measure saves is measured in the same run.
//
//   bench_startup [runs] [name=program ...]
//       runs      runs of each program in each setting (20), alternating
//       program   another build of the game, shown as name; it is best placed beside the
//                 game, whose modules, sounds and advice it then finds as the game does
#include "registry.h"
#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr int SettleMs = 500;
// The programs every run starts first: the empty window, the window with a line of text,
// and the game; the other builds named come after them.
constexpr int EmptyWindow = 0;
constexpr int TextWindow = 1;
constexpr int Game = 2;

qint64 steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Spread
{
    double median = 0;
    double low = 0;  // first quartile
    double high = 0; // third quartile
};

Spread spreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) {
        const double position = q * static_cast<double>(values.size() - 1);
        const auto below = static_cast<size_t>(position);
        const size_t above = std::min(below + 1, values.size() - 1);
        const double part = position - static_cast<double>(below);
        return values[below] * (1 - part) + values[above] * part;
    };
    return {at(0.5), at(0.25), at(0.75)};
}

struct Samples
{
    std::vector<double> frameMs;
    std::vector<double> frameMib;
    std::vector<double> settledMib;
};

// Another build of the game, as named on the command line.
struct Variant
{
    QString name;
    QString program;
};

struct Report
{
    double frameMs = 0;
    double frameMib = 0;
    double settledMib = 0;
    std::optional<qint64> clickNs;
    std::optional<qint64> openedNs;
};

// A press made after the first frame: the object name of the button or action, how long
// after the frame, and the object name of the window it opens, if it opens one.
struct Press
{
    QString click;
    int afterMs = 0;
    QString opens = {};
};

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

class Bench
{
public:
    explicit Bench(const std::vector<Variant> &variants)
        : m_game(QCoreApplication::applicationDirPath() + QStringLiteral("/Quorbel"))
        , m_variants(variants)
    {
        const QString folder = QCoreApplication::applicationDirPath();
        m_programs = {folder + QStringLiteral("/bench_empty_window"),
                      folder + QStringLiteral("/bench_text_window"), m_game};
        for (const Variant &variant : m_variants)
            m_programs.push_back(variant.program);
        for (auto &platform : m_samples) {
            for (auto &store : platform)
                store.resize(m_programs.size());
        }
    }

    ~Bench()
    {
        for (QProcess *server : {&m_xvfb, &m_bus}) {
            if (server->state() != QProcess::NotRunning) {
                server->terminate();
                server->waitForFinished();
            }
        }
    }

    // A desktop session always has a session bus. Without one, Qt's screen-reader bridge,
    // made when a window first shows or a label's text first changes, tries to launch a bus
    // on every start, which no player's start pays; a private bus keeps the player's own out
    // of it.
    bool startSessionBus()
    {
        m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                    QStringLiteral("--print-address=1")});
        while (m_bus.waitForReadyRead(10000)) {
            m_busAddress += QString::fromLatin1(m_bus.readAllStandardOutput());
            if (m_busAddress.endsWith(QLatin1Char('\n'))) {
                m_busAddress = m_busAddress.trimmed();
                return true;
            }
        }
        std::fprintf(stderr, "dbus-daemon did not start: %s\n", m_bus.readAllStandardError().constData());
        return false;
    }

    // -displayfd lets Xvfb pick a free display and say which; -noreset keeps it up when the
    // last client leaves, or the next program could start in the moment it resets.
    bool startXvfb()
    {
        m_xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp"), QStringLiteral("-screen"),
                                               QStringLiteral("0"), QStringLiteral("1280x1024x24")});
        while (m_xvfb.waitForReadyRead(10000)) {
            m_display += QString::fromLatin1(m_xvfb.readAllStandardOutput());
            if (m_display.endsWith(QLatin1Char('\n'))) {
                m_display = QLatin1Char(':') + m_display.trimmed();
                return true;
            }
        }
        std::fprintf(stderr, "Xvfb did not start: %s\n", m_xvfb.readAllStandardError().constData());
        return false;
    }

    // A store as a player leaves it after some games: changed sound settings, statistics,
    // a high-score table with their name in it and the window's place.
    void makePlayedStore()
    {
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_playedStore.path()));
        TConfigRec config;
        const QString sounds = QCoreApplication::applicationDirPath() + QStringLiteral("/Sounds/");
        config.RollSound = config.QuorbelSound = config.HighScoreSound = config.GameFinishedSound = true;
        config.RollSoundFile = sounds + QStringLiteral("roll.wav");
        config.QuorbelSoundFile = sounds + QStringLiteral("tada.wav");
        config.HighScoreSoundFile = sounds + QStringLiteral("final.wav");
        config.GameFinishedSoundFile = sounds + QStringLiteral("clap.wav");
        config.GamesPlayed = 7;
        config.TotalScore = 1512;
        config.TotalQuorbel = 3;
        config.HighestLeftTotal = 98;
        config.HighestRightTotal = 181;
        config.HighestBonusQuorbel = 100;
        config.OneRollQuorbels = 1;
        config.HighScores = DefaultHighScores();
        config.HighScores[1] = {QStringLiteral("Player"), 281};
        Settings settings;
        settings.Config = config;
        settings.windowPlace = QPoint(120, 90);
        {
            TRegistry registry;
            for (StoredGroup group : {StoredGroup::Cues, StoredGroup::Statistics, StoredGroup::HighScores,
                                      StoredGroup::WindowPlace})
                SaveGroup(group, settings, registry);
        }
        qputenv("XDG_CONFIG_HOME", saved);
    }

    // One start of a program; nothing when it did not report a frame.
    std::optional<Report> start(const QString &program, const QString &platform, bool played,
                                const Press &press = {})
    {
        QTemporaryDir config;
        if (played) {
            QDir(config.path()).mkpath(QStringLiteral("Tamberlyn"));
            QFile::copy(m_playedStore.filePath(QStringLiteral("Tamberlyn/registry.db")),
                        config.filePath(QStringLiteral("Tamberlyn/registry.db")));
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORBEL_FIRST_FRAME_PROBE));
        // In the sanitizer build the preloaded probe comes before the sanitizer's runtime, which
        // is harmless but would stop the program.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS"))
                               + QStringLiteral(":verify_asan_link_order=0"));
        environment.insert(QStringLiteral("QUORBEL_BENCH_SETTLE_MS"),
                           QString::number(press.click.isEmpty() ? SettleMs : 3 * SettleMs));
        if (!press.click.isEmpty()) {
            environment.insert(QStringLiteral("QUORBEL_BENCH_CLICK"), press.click);
            environment.insert(QStringLiteral("QUORBEL_BENCH_CLICK_AFTER_MS"), QString::number(press.afterMs));
            environment.insert(QStringLiteral("QUORBEL_BENCH_AWAIT"), press.opens);
        }

        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProgram(program);
        QEventLoop loop;
        QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&child, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        environment.insert(QStringLiteral("QUORBEL_BENCH_STARTED_NS"), QString::number(steadyNanoseconds()));
        child.setProcessEnvironment(environment);
        child.start();
        loop.exec();

        Report report;
        bool framed = false;
        bool settled = false;
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 3 && fields[0] == "frame") {
                report.frameMs = fields[1].toDouble();
                report.frameMib = fields[2].toDouble() / 1024;
                framed = true;
            } else if (fields.size() == 2 && fields[0] == "settled") {
                report.settledMib = fields[1].toDouble() / 1024;
                settled = true;
            } else if (fields.size() == 2 && fields[0] == "click") {
                report.clickNs = fields[1].toLongLong();
            } else if (fields.size() == 2 && fields[0] == "opened") {
                report.openedNs = fields[1].toLongLong();
            }
        }
        if (!framed || !settled || child.exitStatus() != QProcess::NormalExit) {
            std::fprintf(stderr, "%s on %s did not report a first frame:\n%s\n", qPrintable(program),
                         qPrintable(platform), child.readAllStandardError().constData());
            return std::nullopt;
        }
        return report;
    }

    bool measure(int runs)
    {
        std::printf("Load average before: %s\n", qPrintable(loadAverage()));
        for (const QString &platform : m_platforms) {
            for (const QString &program : m_programs) {
                if (!start(program, platform, true)) // warms the file cache, not counted
                    return false;
            }
        }
        const size_t programs = m_programs.size();
        for (int run = 0; run < runs; ++run) {
            for (int p = 0; p < 2; ++p) {
                for (int played = 0; played < 2; ++played) {
                    for (size_t i = 0; i < programs; ++i) {
                        const size_t which = (static_cast<size_t>(run) + i) % programs;
                        const std::optional<Report> report = start(m_programs[which], m_platforms[p], played);
                        if (!report)
                            return false;
                        Samples &samples = m_samples[p][played][which];
                        samples.frameMs.push_back(report->frameMs);
                        samples.frameMib.push_back(report->frameMib);
                        samples.settledMib.push_back(report->settledMib);
                    }
                }
            }
        }
        std::printf("Load average after:  %s\n\n", qPrintable(loadAverage()));
        return true;
    }

    void print(int runs) const
    {
        std::printf("Median [first quartile - third quartile] of %d runs each, alternating\n", runs);
        const char *const stores[] = {"fresh store", "store of a played game"};
        for (int p = 0; p < 2; ++p) {
            for (int played = 0; played < 2; ++played) {
                std::printf("\n%s, %s\n", qPrintable(m_platforms[p]), stores[played]);
                std::printf("%-26s %22s %22s %7s %22s %10s\n", "", "empty window", "game", "ratio",
                            "one line of text", "game/text");
                const std::vector<Samples> &samples = m_samples[p][played];
                const Samples &empty = samples[EmptyWindow];
                const Samples &text = samples[TextWindow];
                const Samples &game = samples[Game];
                printRow("first painted frame (ms)", empty.frameMs, game.frameMs, text.frameMs);
                printRow("VmHWM at that frame (MiB)", empty.frameMib, game.frameMib, text.frameMib);
                printRow("VmHWM 0.5 s later (MiB)", empty.settledMib, game.settledMib, text.settledMib);
                if (!m_variants.empty())
                    printVariants(samples);
            }
        }
    }

    // The first cue of a cold start: Roll is pressed some time after the window has shown,
    // and the cue counts as started when its stream appears on the audio server.
    void measureFirstCue(int runs, int clickAfterMs)
    {
        QProcess info;
        info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        if (!info.waitForFinished() || info.exitStatus() != QProcess::NormalExit || info.exitCode() != 0) {
            std::printf("\nNo audio server: first cue not measured (run under scripts/with-sound-server).\n");
            return;
        }
        QProcess subscribe;
        std::vector<qint64> streamsOpened;
        QObject::connect(&subscribe, &QProcess::readyReadStandardOutput, &subscribe, [&] {
            const qint64 now = steadyNanoseconds();
            while (subscribe.canReadLine()) {
                if (subscribe.readLine().contains("'new' on sink-input"))
                    streamsOpened.push_back(now);
            }
        });
        // pactl writes through stdio, which would hold the events back in a pipe.
        subscribe.start(QStringLiteral("stdbuf"), {QStringLiteral("-oL"), QStringLiteral("pactl"),
                                                   QStringLiteral("subscribe")});
        subscribe.waitForStarted();
        QEventLoop settle;
        QTimer::singleShot(300, &settle, &QEventLoop::quit);
        settle.exec();

        std::vector<double> latencies;
        int silent = 0;
        for (int run = 0; run < runs; ++run) {
            streamsOpened.clear();
            const std::optional<Report> report =
                start(m_game, m_platforms[0], false, {QStringLiteral("ButtonRoll"), clickAfterMs});
            if (!report || !report->clickNs)
                continue;
            const auto opened = std::find_if(streamsOpened.begin(), streamsOpened.end(),
                                             [&](qint64 at) { return at >= *report->clickNs; });
            if (opened == streamsOpened.end())
                ++silent;
            else
                latencies.push_back(static_cast<double>(*opened - *report->clickNs) / 1e6);
        }
        subscribe.kill();
        subscribe.waitForFinished();
        std::printf("\nFirst cue after a cold start (xcb, fresh store, Roll pressed %d ms after the first frame)\n",
                    clickAfterMs);
        printLatency("press to cue stream open", latencies);
        if (silent > 0)
            std::printf("no cue stream within %d ms in %d runs\n", 3 * SettleMs, silent);
    }

    // The first F1 of a cold start loads the help module and opens the help window; it
    // counts as open when that window has painted its first frame.
    void measureFirstHelp(int runs, int clickAfterMs)
    {
        std::vector<double> latencies;
        int unopened = 0;
        for (int run = 0; run < runs; ++run) {
            const std::optional<Report> report =
                start(m_game, m_platforms[0], false,
                      {QStringLiteral("ActionHelp"), clickAfterMs, QStringLiteral("HelpViewer")});
            if (!report || !report->clickNs)
                continue;
            if (!report->openedNs)
                ++unopened;
            else
                latencies.push_back(static_cast<double>(*report->openedNs - *report->clickNs) / 1e6);
        }
        std::printf("\nFirst help after a cold start (xcb, fresh store, F1 pressed %d ms after the first frame)\n",
                    clickAfterMs);
        printLatency("F1 to help's first frame", latencies);
        if (unopened > 0)
            std::printf("no help window within %d ms in %d runs\n", 3 * SettleMs, unopened);
    }

private:
    static void printLatency(const char *name, const std::vector<double> &latencies)
    {
        if (latencies.empty())
            return;
        const Spread s = spreadOf(latencies);
        std::printf("%-26s %8.1f [%6.1f - %6.1f] ms, %zu runs\n", name, s.median, s.low, s.high, latencies.size());
    }

    // The game against the empty window, then the window with text and the game against it.
    static void printRow(const char *name, const std::vector<double> &empty, const std::vector<double> &game,
                         const std::vector<double> &text)
    {
        const Spread e = spreadOf(empty);
        const Spread g = spreadOf(game);
        const Spread t = spreadOf(text);
        std::printf("%-26s %7.1f [%5.1f - %5.1f] %7.1f [%5.1f - %5.1f] %7.2f %7.1f [%5.1f - %5.1f] %10.2f\n", name,
                    e.median, e.low, e.high, g.median, g.low, g.high, g.median / e.median, t.median, t.low, t.high,
                    g.median / t.median);
    }

    // Each other build against the game: its medians, and what it costs over the game start
    // by start (its start minus the game's start in the same run), as a median and quartiles.
    void printVariants(const std::vector<Samples> &samples) const
    {
        std::printf("%-26s %28s %28s %28s\n", "other build: median, minus game",
                    "first painted frame (ms)", "VmHWM at that frame (MiB)", "VmHWM 0.5 s later (MiB)");
        const Samples &game = samples[Game];
        for (size_t v = 0; v < m_variants.size(); ++v) {
            const Samples &variant = samples[Game + 1 + v];
            std::printf("%-26s", qPrintable(m_variants[v].name));
            printCost(variant.frameMs, game.frameMs);
            printCost(variant.frameMib, game.frameMib);
            printCost(variant.settledMib, game.settledMib);
            std::printf("\n");
        }
    }

    static void printCost(const std::vector<double> &variant, const std::vector<double> &game)
    {
        std::vector<double> differences(variant.size());
        std::transform(variant.begin(), variant.end(), game.begin(), differences.begin(), std::minus<>());
        const Spread d = spreadOf(differences);
        std::printf(" %6.1f %+6.1f [%+5.1f %+5.1f]", spreadOf(variant).median, d.median, d.low, d.high);
    }

    QString m_game;
    std::vector<Variant> m_variants;
    std::vector<QString> m_programs; // empty window, text window, game, the other builds
    QProcess m_xvfb;
    QString m_display;
    QProcess m_bus;
    QString m_busAddress;
    QTemporaryDir m_playedStore;
    const QString m_platforms[2] = {QStringLiteral("xcb"), QStringLiteral("offscreen")};
    std::vector<Samples> m_samples[2][2]; // [platform][played][program]
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 20;
    std::vector<Variant> variants;
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (equals <= 0 || !QFileInfo(argument.mid(equals + 1)).isExecutable()) {
            variants.clear();
            break;
        }
        variants.push_back({argument.left(equals), QFileInfo(argument.mid(equals + 1)).absoluteFilePath()});
    }
    if (runs < 1 || variants.size() != static_cast<size_t>(std::max(argc - 2, 0))) {
        std::fprintf(stderr, "usage: bench_startup [runs] [name=program ...]\n");
        return 2;
    }
    Bench bench(variants);
    if (!bench.startXvfb() || !bench.startSessionBus())
        return 1;
    bench.makePlayedStore();
    if (!bench.measure(runs))
        return 1;
    bench.print(runs);
    for (const int clickAfterMs : {0, 250})
        bench.measureFirstCue(std::max(5, runs / 2), clickAfterMs);
    for (const int clickAfterMs : {0, 250})
        bench.measureFirstHelp(std::max(5, runs / 2), clickAfterMs);
    return 0;
}
