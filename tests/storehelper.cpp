// A second game process for the store tests: writes alongside the test, saves in a loop
// until it is killed, or tries to write a store it may not.
#include "registry.h"
#include "settings.h"
#include "storedgroups.h"
#include "storeloop.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

namespace {

const QString ConcurrencyKey = QStringLiteral("Software\\Tamberlyn\\Quorbel Deluxe\\Concurrency");

// Waits for the test's "go" so that both processes start writing together.
int writeValues(const QString &prefix, int count)
{
    std::string line;
    std::getline(std::cin, line);
    for (int i = 0; i < count; ++i) {
        TConfigRec config;
        config.HighScores = DefaultHighScores();
        config.HighScores[0].name = prefix;
        config.GamesPlayed = i;
        {
            TRegistry registry;
            if (!registry.OpenKey(ConcurrencyKey, true)) {
                std::fprintf(stderr, "OpenKey failed at %d\n", i);
                return 1;
            }
            registry.WriteInteger(prefix + QString::number(i), i);
        }
        SaveHighScores(config);
        SaveStatistics(config);
    }
    return 0;
}

// Runs until killed; says "looping" once both tables have been written, then "saved" after
// each round of saves that follows.
int saveLoop()
{
    for (int round = 0;; ++round) {
        const TConfigRec config = storeLoopTable(round % 2 + 1);
        SaveHighScores(config);
        SaveStatistics(config);
        if (round >= 1) {
            std::puts(round == 1 ? "looping" : "saved");
            std::fflush(stdout);
        }
    }
}

// Says whether the main key opened, what it read, and which saves were refused (1) or
// went through (0); the window's place is kept without a word either way.
int tryWrite()
{
    TRegistry registry;
    const bool opened = registry.OpenKey(QString::fromLatin1(MainKeyPath), true);
    registry.CloseKey();
    TConfigRec read;
    LoadStatistics(read);
    const TConfigRec config = storeLoopTable(9);
    const auto refused = [](const std::function<void()> &save) {
        try {
            save();
            return 0;
        } catch (const ERegistryException &) {
            return 1;
        }
    };
    const int statistics = refused([&] { SaveStatistics(config); });
    const int highScores = refused([&] { SaveHighScores(config); });
    const int sounds = refused([&] { SaveSoundSettings(config); });
    SaveWindowPosition(QPoint(9, 9));
    std::printf("opened=%d games=%d refused=%d%d%d\n", opened ? 1 : 0, read.GamesPlayed, statistics,
                highScores, sounds);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 4 && args.at(1) == QLatin1String("write-values"))
            return writeValues(args.at(2), args.at(3).toInt());
        if (args.size() == 2 && args.at(1) == QLatin1String("save-loop"))
            return saveLoop();
        if (args.size() == 2 && args.at(1) == QLatin1String("try-write"))
            return tryWrite();
    } catch (const ERegistryException &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: storehelper write-values <prefix> <count> | save-loop | try-write\n");
    return 2;
}
