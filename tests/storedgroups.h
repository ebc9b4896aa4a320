// The store's groups each read or written on a store object of its own, for tests and their helper programs.
#pragma once

#include "registry.h"
#include "settings.h"

#include <QPoint>
#include <QString>

#include <optional>

// One group of the configuration record, as the game loads and saves it.
inline void LoadConfigGroup(StoredGroup group, TConfigRec &config, const QString &appDir = QString())
{
    TRegistry registry;
    Settings settings;
    settings.Config = config;
    LoadGroup(group, settings, appDir, registry);
    config = settings.Config;
}

inline void SaveConfigGroup(StoredGroup group, const TConfigRec &config)
{
    TRegistry registry;
    Settings settings;
    settings.Config = config;
    SaveGroup(group, settings, registry);
}

inline void LoadHighScores(TConfigRec &config) { LoadConfigGroup(StoredGroup::HighScores, config); }
inline void SaveHighScores(const TConfigRec &config) { SaveConfigGroup(StoredGroup::HighScores, config); }
inline void LoadSoundSettings(TConfigRec &config, const QString &appDir)
{
    LoadConfigGroup(StoredGroup::Cues, config, appDir);
}
inline void SaveSoundSettings(const TConfigRec &config) { SaveConfigGroup(StoredGroup::Cues, config); }
inline void LoadStatistics(TConfigRec &config) { LoadConfigGroup(StoredGroup::Statistics, config); }
inline void SaveStatistics(const TConfigRec &config) { SaveConfigGroup(StoredGroup::Statistics, config); }

// The window's place, when both values read.
inline std::optional<QPoint> LoadWindowPosition()
{
    TRegistry registry;
    Settings settings;
    LoadGroup(StoredGroup::WindowPlace, settings, QString(), registry);
    return settings.windowPlace;
}

inline void SaveWindowPosition(QPoint topLeft)
{
    TRegistry registry;
    SaveWindowPosition(topLeft, registry);
}
