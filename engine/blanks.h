// Trimming typed text the way names and file names are trimmed throughout the game.
#pragma once

#include <QString>

// The text without the characters up to code 32 (spaces and control characters) at its ends.
QString TrimBlanks(const QString &text);
