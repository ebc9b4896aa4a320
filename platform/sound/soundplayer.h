// Playing the game's WAV sound cues.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Plays one WAV file at a time without blocking: a new file cuts off the one playing.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &file) = 0;
    // Gets ready for the files' first cues; a player whose cues start at once has nothing to do.
    virtual void loadAhead(const QStringList &) {}
};

// The system's player: the sound module on Qt Multimedia on Linux, the system's own call on
// Windows. `unavailable` is called once, at the first cue wanted, when the player can play none
// (the sound module missing or damaged).
std::unique_ptr<SoundPlayer> MakeSystemSoundPlayer(std::function<void()> unavailable);

// A cue plays only when its switch is on and its file exists. True when it was started.
bool PlayCue(SoundPlayer &player, bool on, const QString &file);
