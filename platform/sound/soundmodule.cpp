// The sound module's entry: hands the program a player on Qt Multimedia.
#include "soundmodule.h"

#include "qtsoundplayer.h"

extern "C" Q_DECL_EXPORT SoundPlayer *QuorbelMakeSoundPlayer(const QStringList &files)
{
    auto player = new QtSoundPlayer;
    for (const QString &file : files)
        player->prepare(file);
    return player;
}
