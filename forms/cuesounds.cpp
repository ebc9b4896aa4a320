// The game's cues on the sound player: each played when the session asks, the files loaded ahead once the window shows.
#include "cuesounds.h"

#include "firstframe.h"
#include "plainmessage.h"
#include "programmodule.h"
#include "soundmodule.h"
#include "soundplayer.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

namespace {

// Said once, the first time a cue is wanted; after the command that wanted it has finished,
// so no dialog opens in the middle of a roll.
void SaySoundIsUnavailable(QWidget *window)
{
    QTimer::singleShot(0, window, [window] {
        ShowPlainMessage(window, QMessageBox::Warning, QApplication::applicationDisplayName(),
                         QCoreApplication::translate("CueSounds",
                                                     "Sounds cannot be played: the sound module (%1 in the folder "
                                                     "\"modules\" beside the game) is missing or damaged.")
                             .arg(ProgramModuleFile(SoundModuleFile)));
    });
}

} // namespace

CueSounds::CueSounds(QWidget *window, const TConfigRec &config)
    : m_config(config)
    , m_player(MakeSystemSoundPlayer([window] { SaySoundIsUnavailable(window); }))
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
