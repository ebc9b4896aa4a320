// Every value the game keeps in the store, declared once: its key, name, type, default and range.
#pragma once

#include "config.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <limits>
#include <vector>

struct Settings;

inline constexpr auto MainKeyPath = "Software\\Tamberlyn\\Quorbel Deluxe";
inline constexpr auto ScoresKeyPath = "Software\\Tamberlyn\\Quorbel Deluxe\\Scores";

// Values that are read and written together: a group is read whole or falls back whole.
enum class StoredGroup { Cues, Statistics, WindowPlace, AdvisorWindow, HighScores };

// A boolean is stored as a REG_DWORD and read back as on for anything but 0; a string reads a
// REG_SZ or REG_EXPAND_SZ.
enum class StoredType { Boolean, Integer, String };

// What a value that is not there means for its group.
enum class WhenMissing {
    SpoilsGroup,  // the group falls back to its defaults
    ReadsEmpty,   // a string reads as "" (the cue then never plays)
    TakesDefault, // the value alone takes its default
};

struct StoredValue
{
    StoredGroup group = StoredGroup::Cues;
    const char *key = nullptr;
    // The game's own additions live apart from the system's keys where the system keeps those
    // elsewhere (the registry on Windows); the path and names are the same.
    bool gameOwn = false;
    QString name;
    StoredType type = StoredType::Integer;
    // A null default means "none": a window the system places.
    QVariant defaultValue;
    // A default file name is taken from the program's folder.
    bool defaultInProgramFolder = false;
    qint32 minimum = std::numeric_limits<qint32>::min();
    qint32 maximum = std::numeric_limits<qint32>::max();
    WhenMissing whenMissing = WhenMissing::SpoilsGroup;
    // The value in the settings; get yields null for a value not to be written.
    std::function<QVariant(const Settings &)> get;
    std::function<void(Settings &, const QVariant &)> set;
};

// In the order the values of each group are read and written.
const std::vector<StoredValue> &StoredValues();

// The five default rows of the high-score table.
HighScoreList DefaultHighScores();
