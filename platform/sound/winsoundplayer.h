// Playing the game's sound cues through Windows's own call for WAV files.
#pragma once

#include "soundplayer.h"

#include <functional>

// Plays through sndPlaySoundA with SND_ASYNC alone: the call returns at once and cuts off any
// sound still playing, so one cue sounds at a time. The file is checked first as the Linux
// player checks it (a regular file holding a whole WAV); a missing or damaged file is never
// handed to the system, which would play its default sound in its place or stall on it.
class WinSoundPlayer : public SoundPlayer
{
public:
    // The system's call, given the file's name in the system's code page and the flags.
    using SystemCall = std::function<void(const QByteArray &file, unsigned flags)>;

    WinSoundPlayer();
    // Tests listen to what would reach the system.
    explicit WinSoundPlayer(SystemCall call);

    void play(const QString &file) override;

    // The name as sndPlaySoundA takes it: native separators in the system's code page, through
    // the short name where a letter of the long one is missing from that code page; empty when
    // neither names the file.
    static QByteArray SystemName(const QString &file);

private:
    SystemCall m_call;
};
