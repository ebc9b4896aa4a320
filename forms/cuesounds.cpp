// The game's cues on the sound player: each played when the session asks, the files loaded ahead once the window shows.
#include "cuesounds.h"

#include "firstframe.h"
#include "soundplayer.h"

#include <QStringList>

CueSounds::CueSounds(QWidget *window, const TConfigRec &config)
    : m_config(config)
    , m_player(MakeSystemSoundPlayer())
{
    AfterFirstFrame(window, [this] {
        QStringList files;
        for (const CueDeclaration &cue : SoundCues) {
            if (m_config.*cue.on)
                files.append(m_config.*cue.file);
        }
        m_player->loadAhead(files);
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
