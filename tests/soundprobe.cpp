// Helper for tst_sound: plays the cues it is given on whatever audio server there is, then
// quits; with --quit-at-once first, it quits while they may still be loading, and with
// --until-killed first, it never quits.
#include "qtsoundplayer.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    const QString mode = !files.isEmpty() && files.constFirst().startsWith(QLatin1String("--"))
                             ? files.takeFirst()
                             : QString();
    const bool quitAtOnce = mode == QLatin1String("--quit-at-once");
    const bool untilKilled = mode == QLatin1String("--until-killed");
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
        out << "played again" << Qt::endl;
        if (!untilKilled)
            QTimer::singleShot(500, &app, &QCoreApplication::quit);
    });
    const int result = app.exec();
    out << "finished" << Qt::endl;
    return result;
}
