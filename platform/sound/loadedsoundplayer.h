// Sound cues through the sound module, which is loaded only when a cue is near.
#pragma once

#include "soundplayer.h"

#include <QStringList>

#include <memory>

// Without the module, or when it cannot be loaded, every cue stays silent, as on a machine
// without an audio device.
class LoadedSoundPlayer : public SoundPlayer
{
public:
    LoadedSoundPlayer();
    ~LoadedSoundPlayer() override;

    // Loads the module now and begins loading the files' sounds; once loaded, it does nothing.
    void loadAhead(const QStringList &files) override;
    void play(const QString &file) override;

private:
    SoundPlayer *player(const QStringList &files);

    std::unique_ptr<SoundPlayer> m_player;
    bool m_loadTried = false;
};
