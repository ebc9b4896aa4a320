// Sound cues through the sound module, which is loaded only when a cue is near.
#include "loadedsoundplayer.h"

#include "programmodule.h"
#include "soundmodule.h"

#include <QCoreApplication>

#include <utility>

// Both loadAhead and play go through player(), whose first call makes the single attempt to load
// the module. The outcome, a player or null, then stands for the object's life. Files passed to
// later calls are ignored, so loadAhead prepares sounds only when it comes before the first play.
std::unique_ptr<SoundPlayer> MakeSystemSoundPlayer(std::function<void()> unavailable)
{
    return std::make_unique<LoadedSoundPlayer>(
        ProgramModulePath(QCoreApplication::applicationFilePath(), SoundModuleFile), std::move(unavailable));
}

LoadedSoundPlayer::LoadedSoundPlayer(const QString &modulePath, std::function<void()> unavailable)
    : m_modulePath(modulePath)
    , m_unavailable(std::move(unavailable))
{
}

LoadedSoundPlayer::~LoadedSoundPlayer() = default;

void LoadedSoundPlayer::loadAhead(const QStringList &files)
{
    player(files);
}

void LoadedSoundPlayer::play(const QString &file)
{
    if (SoundPlayer *loaded = player({}))
        loaded->play(file);
    else if (const auto unavailable = std::exchange(m_unavailable, nullptr))
        unavailable();
}

SoundPlayer *LoadedSoundPlayer::player(const QStringList &files)
{
    if (!m_loadTried) {
        // Set before the attempt, so a failed load is not repeated at every cue.
        m_loadTried = true;
        const auto make = reinterpret_cast<MakeSoundPlayerFunction>(ResolveModule(m_modulePath, SoundModuleEntry));
        if (make)
            m_player.reset(make(files));
    }
    return m_player.get();
}
