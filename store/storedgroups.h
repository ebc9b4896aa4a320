// The game's groups of values as the store holds them, read and written through an open store object.
#pragma once

#include "config.h"

class TRegistry;

// Opens the key, making it when missing; throws ERegistryException when that fails, for a
// save that cannot happen must say so.
void OpenKeyForSaving(TRegistry &registry, const char *path);

// The five rows of the Scores key when all five are complete and of the right types, else
// the defaults (also when the key cannot be opened).
HighScoreList ReadHighScoreRows(TRegistry &registry);
// Inside a transaction: the old table is removed and the new one written.
void WriteHighScoreRows(TRegistry &registry, const HighScoreList &rows);

// From and to the open main key. A failing read sets all seven to 0.
void ReadStatisticValues(TRegistry &registry, TConfigRec &config);
void WriteStatisticValues(TRegistry &registry, const TConfigRec &config);
