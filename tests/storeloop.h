// The two configurations the store helper saves in turn until it is killed.
#pragma once

#include "config.h"
#include "settings.h"

inline TConfigRec storeLoopTable(int which)
{
    TConfigRec config;
    config.HighScores = DefaultHighScores();
    for (qsizetype i = 0; i < config.HighScores.size(); ++i) {
        config.HighScores[i].name = QStringLiteral("Table%1Row%2").arg(which).arg(i + 1);
        config.HighScores[i].score = which * 100 - static_cast<qint32>(i);
    }
    // Every statistic differs between the tables, so a mixture shows.
    const qint32 base = which * 1000;
    config.GamesPlayed = base + 1;
    config.TotalScore = base + 2;
    config.TotalQuorbel = base + 3;
    config.HighestLeftTotal = base + 4;
    config.HighestRightTotal = base + 5;
    config.HighestBonusQuorbel = base + 6;
    config.OneRollQuorbels = base + 7;
    return config;
}
