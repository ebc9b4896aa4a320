// Sound cues through the sound module, which is loaded only when a cue is near.
#pragma once

#include "soundplayer.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Without the module, or when it is damaged or cannot be loaded, every cue stays silent, as on
// a machine without an audio device; the first sound asked for then calls `unavailable`, once,
// so the player hears why where sound was wanted.
class LoadedSoundPlayer : public SoundPlayer
{
public:
    LoadedSoundPlayer(const QString &modulePath, std::function<void()> unavailable);
    ~LoadedSoundPlayer() override;

    // Loads the module now and begins loading the files' sounds; once loaded, it does nothing.
    void loadAhead(const QStringList &files) override;
    void play(const QString &file) override;

private:
    SoundPlayer *player(const QStringList &files);

    const QString m_modulePath;
    std::function<void()> m_unavailable;
    std::unique_ptr<SoundPlayer> m_player;
    bool m_loadTried = false;
};
