// Start-up of the game's main window against an empty Qt Widgets window: the time from
// process start to the first painted frame, and the peak memory, each measured in a child
// process of its own and printed side by side.
//
//   bench_startup [runs]                  runs each window that many times (10), alternating
//   bench_startup --child game|empty NS   one start-up; NS is the driver's steady clock, in
//                                         nanoseconds, just before it started this process
#include "mainfm.h"
#include "pixelfonts.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

int64_t steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The peak resident set of this process image. getrusage's ru_maxrss would do, but Linux
// carries it over from the parent through fork and exec, so a driver bigger than its child
// would show through; VmHWM starts afresh with the new image.
long peakResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').constFirst().toLong();
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Waits for the window's first paint; once that paint, its children's and the flush are
// done, prints the milliseconds since the process started and the peak RSS in KiB, and quits.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(int64_t startedAt)
        : m_startedAt(startedAt)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void report()
    {
        const double ms = static_cast<double>(steadyNanoseconds() - m_startedAt) / 1e6;
        std::printf("%.3f %ld\n", ms, peakResidentKib());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    int64_t m_startedAt;
    bool m_painted = false;
};

int startUp(int argc, char *argv[], bool game, int64_t startedAt)
{
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (game) {
        // As the program's entry does.
        QApplication::setApplicationName(QStringLiteral("Quorbel Deluxe"));
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/appicon.svg")));
        InstallFontSubstitutes();
        window = std::make_unique<TMainForm>();
    } else {
        window = std::make_unique<QWidget>();
    }
    FirstFrame firstFrame(startedAt);
    window->installEventFilter(&firstFrame);
    window->show();
    return QApplication::exec();
}

struct Sample
{
    double ms = 0;
    double mib = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Starts one child and reads its report; false, with the child's words, when it failed.
bool measure(const QProcessEnvironment &environment, const QString &mode, Sample &sample)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--child"), mode, QString::number(steadyNanoseconds())});
    child.start();
    const bool finished = child.waitForFinished(60000);
    const QStringList fields = QString::fromLocal8Bit(child.readAllStandardOutput()).split(QLatin1Char(' '));
    if (!finished || child.exitCode() != 0 || fields.size() != 2) {
        std::fprintf(stderr, "The %s window did not report a first frame:\n%s\n", qPrintable(mode),
                     child.readAllStandardError().constData());
        return false;
    }
    sample.ms = fields[0].toDouble();
    sample.mib = fields[1].toDouble() / 1024;
    return true;
}

int drive(int argc, char *argv[], int runs)
{
    QCoreApplication app(argc, argv);
    // The game keeps its settings under the configuration folder: give it one of its own.
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());

    const QString modes[] = {QStringLiteral("empty"), QStringLiteral("game")};
    std::vector<double> ms[2];
    std::vector<double> mib[2];
    Sample sample;
    // One start of each, not counted, creates the game's store and warms the file cache.
    for (const QString &mode : modes) {
        if (!measure(environment, mode, sample))
            return 1;
    }
    for (int run = 0; run < runs; ++run) {
        for (int i = 0; i < 2; ++i) {
            const int which = (run + i) % 2;
            if (!measure(environment, modes[which], sample))
                return 1;
            ms[which].push_back(sample.ms);
            mib[which].push_back(sample.mib);
        }
    }

    std::printf("Start-up to the first painted frame, QT_QPA_PLATFORM=offscreen, median of %d runs each\n\n",
                runs);
    std::printf("%-28s %14s %14s %12s\n", "", "empty QWidget", "TMainForm", "difference");
    const double emptyMs = median(ms[0]);
    const double gameMs = median(ms[1]);
    const double emptyMib = median(mib[0]);
    const double gameMib = median(mib[1]);
    std::printf("%-28s %14.1f %14.1f %+12.1f\n", "first painted frame (ms)", emptyMs, gameMs, gameMs - emptyMs);
    std::printf("%-28s %14.1f %14.1f %+12.1f\n", "peak RSS (MiB)", emptyMib, gameMib, gameMib - emptyMib);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0) {
        const bool game = qstrcmp(argv[2], "game") == 0;
        if (!game && qstrcmp(argv[2], "empty") != 0)
            return 2;
        return startUp(argc, argv, game, QByteArray(argv[3]).toLongLong());
    }
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 10;
    if (runs < 1) {
        std::fprintf(stderr, "usage: bench_startup [runs]\n");
        return 2;
    }
    return drive(argc, argv, runs);
}
