// The game's cues on the sound player: each played when the session asks, the files loaded ahead once the window shows.
#pragma once

#include "soundcues.h"

#include <memory>

class QWidget;
class SoundPlayer;

class CueSounds
{
public:
    // Plays on the system's player, which gets ready once `window` has shown its first frame
    // (on Linux it loads the sound module then), so neither start-up nor the first cue waits
    // for the audio stack.
    CueSounds(QWidget *window, const TConfigRec &config);
    ~CueSounds();

    // A cue sounds when its switch is on and its file is there.
    void play(SoundCue cue);
    SoundPlayer &player() { return *m_player; }
    // Tests listen to the cues through a player of their own.
    void setPlayer(std::unique_ptr<SoundPlayer> player);

private:
    const TConfigRec &m_config;
    std::unique_ptr<SoundPlayer> m_player;
};
