// A sound player for tests: it notes the files it is asked to play, and plays nothing.
#pragma once

#include "soundplayer.h"

#include <QStringList>

class RecordingPlayer : public SoundPlayer
{
public:
    void play(const QString &file) override { played.append(file); }

    QStringList played;
};
