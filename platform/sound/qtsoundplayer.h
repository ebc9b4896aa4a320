// Plays sound cues through Qt Multimedia, on a thread of their own.
#pragma once

#include "soundplayer.h"

#include <QThread>

class EffectPlayer;

// Qt hands a loaded sound to its effect, and the effect's stream to the audio server,
// through the event loop of the effect's thread. On a thread of their own the effects
// start a cue while the window is still busy, say with the roll the cue announces. The
// calls return at once and take effect in the order they were made.
class QtSoundPlayer : public SoundPlayer
{
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    void play(const QString &file) override;
    // Loads the file's sound ahead of its first cue, so that cue starts at once.
    void prepare(const QString &file);

private:
    QThread m_thread;
    // Lives on m_thread, and is deleted there.
    EffectPlayer *m_effects;
};
