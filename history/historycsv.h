// The games played as comma-separated values, one row per game, for a spreadsheet.
#pragma once

#include "gamerecord.h"

#include <QByteArray>

#include <vector>

// UTF-8 with a header row; the date and time as ISO 8601 in local time, in columns of their
// own so that spreadsheets take them as a date and a time; plain decimal numbers with a point;
// the advisor's figures empty where the game has none.
QByteArray HistoryCsv(const std::vector<GameRecord> &games);
