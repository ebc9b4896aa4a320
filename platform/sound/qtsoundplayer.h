// Plays sound cues through Qt Multimedia, one at a time.
#pragma once

#include "soundplayer.h"

#include <QString>

#include <map>
#include <memory>

class QSoundEffect;

// Each file keeps its own effect so a repeated cue needs no reloading. Starting a cue
// stops whichever effect sounded last, so two cues never mix. A file that is not a whole
// WAV, or a machine without an audio device, leaves the cue silent; play() never waits
// for the sound.
class QtSoundPlayer : public SoundPlayer
{
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    void play(const QString &file) override;
    // Loads the file's sound ahead of its first cue, so that cue starts at once.
    void prepare(const QString &file);

private:
    // nullptr for a file that is not a whole WAV.
    QSoundEffect *effectFor(const QString &file);

    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;
    QSoundEffect *m_current = nullptr;
};
