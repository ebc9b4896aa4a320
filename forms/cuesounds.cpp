// The game's cues on the sound player: each played when the session asks, the files loaded ahead once the window shows.
#include "cuesounds.h"

#include "firstframe.h"
#include "loadedsoundplayer.h"

#include <QStringList>

CueSounds::CueSounds(QWidget *window, const TConfigRec &config)
    : m_config(config)
    , m_player(std::make_unique<LoadedSoundPlayer>())
{
    AfterFirstFrame(window, [this] {
        auto *loaded = dynamic_cast<LoadedSoundPlayer *>(m_player.get());
        if (!loaded)
            return;
        QStringList files;
        for (const CueDeclaration &cue : SoundCues) {
            if (m_config.*cue.on)
                files.append(m_config.*cue.file);
        }
        loaded->loadAhead(files);
    });
}

CueSounds::~CueSounds() = default;

void CueSounds::play(SoundCue cue)
{
    const CueDeclaration &declared = DeclarationOf(cue);
    PlayCue(*m_player, m_config.*declared.on, m_config.*declared.file);
}

void CueSounds::setPlayer(std::unique_ptr<SoundPlayer> player)
{
    m_player = std::move(player);
}
