// The game's settings as one value, and their loading and saving in the store, group by group, as the table of stored values declares them.
#pragma once

#include "config.h"
#include "storedvalues.h"

#include <QPoint>
#include <QString>

#include <optional>

class TRegistry;

// Where the advisor window was, whether it was open as the game last closed, and how it lists.
struct AdvisorWindowState
{
    bool open = false;
    std::optional<QPoint> place;
    // Whether it lists every choice or only the best few.
    bool showAll = false;

    friend bool operator==(const AdvisorWindowState &, const AdvisorWindowState &) = default;
};

// Everything the game keeps between runs: the configuration record and the windows' places
// (none where the system is to place the window).
struct Settings
{
    TConfigRec Config;
    std::optional<QPoint> windowPlace;
    AdvisorWindowState advisor;
};

// A store that can be read is read, whether or not it can be written. A group whose key
// cannot be opened stays as it is (the high-score table takes its defaults, since the game
// reads five rows); a group with a value missing, of the wrong type or out of its range takes
// its defaults whole. Default cue files lie in `appDir`. False when the key could not be opened.
bool LoadGroup(StoredGroup group, Settings &settings, const QString &appDir, TRegistry &registry);
// Every group, in the order the game starts with: the high-score table, the sound cues, the
// statistics, the window's place and the advisor's.
void LoadSettings(Settings &settings, const QString &appDir, TRegistry &registry);

// Writes a group inside the caller's transaction; the high-score table replaces the stored one
// whole. Throws ERegistryException when the key cannot be opened or a write is refused.
void WriteGroup(StoredGroup group, const Settings &settings, TRegistry &registry);
// The same in a transaction of its own: all of the group's values or none reach the store.
void SaveGroup(StoredGroup group, const Settings &settings, TRegistry &registry);

// The game is closing: a store that cannot be opened or written keeps the old place without
// a word, as a key that cannot be opened does. A refused write still throws.
void SaveWindowPosition(QPoint topLeft, TRegistry &registry);
// Throws ERegistryException when the store cannot be opened or written, or refuses the write.
void SaveAdvisorWindow(const AdvisorWindowState &state, TRegistry &registry);
