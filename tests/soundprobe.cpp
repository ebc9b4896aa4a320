// Helper for tst_sound: plays the cues it is given on whatever audio server there is, then
// quits; with --quit-at-once first, it quits while they may still be loading.
#include "qtsoundplayer.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    const bool quitAtOnce = !files.isEmpty() && files.constFirst() == QLatin1String("--quit-at-once");
    if (quitAtOnce)
        files.removeFirst();
    QTextStream out(stdout);

    QtSoundPlayer player;
    for (const QString &file : files)
        player.play(file);
    out << "returned" << Qt::endl;
    if (quitAtOnce) {
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        const int result = app.exec();
        out << "finished" << Qt::endl;
        return result;
    }

    // Give the loading and the failed attempt to open an output time to happen, then
    // cue again on effects that have been through it.
    QTimer::singleShot(1000, &app, [&] {
        for (const QString &file : files)
            player.play(file);
        QTimer::singleShot(500, &app, &QCoreApplication::quit);
    });
    const int result = app.exec();
    out << "finished" << Qt::endl;
    return result;
}
