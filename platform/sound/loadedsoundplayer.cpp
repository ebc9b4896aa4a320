// Sound cues through the sound module, which is loaded only when a cue is near.
#include "loadedsoundplayer.h"

#include "programmodule.h"
#include "soundmodule.h"

std::unique_ptr<SoundPlayer> MakeSystemSoundPlayer()
{
    return std::make_unique<LoadedSoundPlayer>();
}

LoadedSoundPlayer::LoadedSoundPlayer() = default;

LoadedSoundPlayer::~LoadedSoundPlayer() = default;

void LoadedSoundPlayer::loadAhead(const QStringList &files)
{
    player(files);
}

void LoadedSoundPlayer::play(const QString &file)
{
    if (SoundPlayer *loaded = player({}))
        loaded->play(file);
}

SoundPlayer *LoadedSoundPlayer::player(const QStringList &files)
{
    if (!m_loadTried) {
        m_loadTried = true;
        const auto make = reinterpret_cast<MakeSoundPlayerFunction>(
            ResolveProgramModule(SoundModuleFile, SoundModuleEntry));
        if (make)
            m_player.reset(make(files));
    }
    return m_player.get();
}
