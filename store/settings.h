// Loading and saving the configuration record and the window position in the store.
#pragma once

#include "config.h"

#include <QPoint>
#include <QString>

#include <optional>

class TRegistry;

inline constexpr auto MainKeyPath = "Software\\Tamberlyn\\Quorbel Deluxe";
inline constexpr auto ScoresKeyPath = "Software\\Tamberlyn\\Quorbel Deluxe\\Scores";

// The five default rows of the high-score table.
HighScoreList DefaultHighScores();

// Each operation opens its own store object. A store that can be read is read, whether
// or not it can be written; a key that cannot be opened makes a load do nothing, and read
// failures fall back to defaults as the comments say. A save that cannot happen (the key
// cannot be opened, the store cannot be written, a write is refused) throws
// ERegistryException; the window's place alone is silent about a store that cannot be
// opened or written.

// Always leaves five rows: the stored ones when all five are complete and of the right
// types, else the defaults (also when the Scores key cannot be opened).
void LoadHighScores(TConfigRec &config);
void SaveHighScores(const TConfigRec &config);         // one transaction: the old table or the new one
void LoadSoundSettings(TConfigRec &config, const QString &appDir); // all eight defaults on any failure
void SaveSoundSettings(const TConfigRec &config);      // the eight values in one transaction
void LoadStatistics(TConfigRec &config);               // all seven 0 on any failure
void SaveStatistics(const TConfigRec &config);         // the seven values in one transaction
std::optional<QPoint> LoadWindowPosition();            // only when both values read

// The same loads on a store object the caller holds, so that several loads in a row share
// one connection to the store file.
void LoadHighScores(TConfigRec &config, TRegistry &registry);
void LoadSoundSettings(TConfigRec &config, const QString &appDir, TRegistry &registry);
void LoadStatistics(TConfigRec &config, TRegistry &registry);
std::optional<QPoint> LoadWindowPosition(TRegistry &registry);
void SaveWindowPosition(QPoint topLeft);               // both values in one transaction
