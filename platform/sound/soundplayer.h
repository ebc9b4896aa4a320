// Playing the game's WAV sound cues.
#pragma once

#include <QString>

// Plays one WAV file at a time without blocking: a new file cuts off the one playing.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &file) = 0;
};

// A cue plays only when its switch is on and its file exists. True when it was started.
bool PlayCue(SoundPlayer &player, bool on, const QString &file);
