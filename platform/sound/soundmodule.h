// The sound module: the player on Qt Multimedia in a library the program loads on demand.
#pragma once

#include "soundplayer.h"

#include <QStringList>

inline constexpr auto SoundModuleFile = "quorbel-sound";
inline constexpr auto SoundModuleEntry = "QuorbelMakeSoundPlayer";

// The module's one function: a new player that has already begun loading the sounds of
// the given files, so that their first cues start at once. The caller owns the player.
using MakeSoundPlayerFunction = SoundPlayer *(*)(const QStringList &files);
