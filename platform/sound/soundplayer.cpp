// The sound-cue rule shared by every cue of the game.
#include "soundplayer.h"

#include <QFileInfo>

bool PlayCue(SoundPlayer &player, bool on, const QString &file)
{
    if (!on || file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    player.play(file);
    return true;
}
