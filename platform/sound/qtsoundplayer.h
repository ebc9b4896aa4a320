// Plays sound cues through Qt Multimedia, one at a time.
#pragma once

#include "soundplayer.h"

#include <QSet>
#include <QString>

#include <map>
#include <memory>

class QSoundEffect;

// Each file keeps its own effect so a repeated cue needs no reloading. Starting a cue
// stops whichever effect sounded last, so two cues never mix. A file that is not a whole
// WAV, or a machine without an audio device, leaves the cue silent; play() never waits
// for the sound, nor for the file: a file is read and checked on a loader thread, and its
// cue sounds once that is done if no other cue was started meanwhile.
class QtSoundPlayer : public SoundPlayer
{
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    void play(const QString &file) override;
    // Loads the file's sound ahead of its first cue, so that cue starts at once.
    void prepare(const QString &file);

private:
    // Starts reading and checking the file on a loader thread, unless that is under way.
    void load(const QString &path);
    // plainCopy is empty for a file that is not a whole WAV.
    void loaded(const QString &path, const QString &plainCopy);

    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;
    QSet<QString> m_loading;
    // The plain copies Qt has not finished loading yet.
    QSet<QString> m_copies;
    QString m_wanted;
    QSoundEffect *m_current = nullptr;
    // The loaders' way back: gone with the player, so a late loader finds nobody.
    std::shared_ptr<QtSoundPlayer *> m_self;
};
