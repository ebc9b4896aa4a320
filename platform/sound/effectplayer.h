// Plays sound cues through Qt Multimedia's effects, one at a time.
#pragma once

#include <QObject>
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
//
// The player and its effects work through the event loop of the thread they belong to.
class EffectPlayer : public QObject
{
public:
    EffectPlayer();
    ~EffectPlayer() override;

    void play(const QString &file);
    // Loads the file's sound ahead of its first cue, so that cue starts at once.
    void prepare(const QString &file);

private:
    struct Loaded;

    // Starts reading and checking the file on a loader thread, unless that is under way.
    void load(const QString &path);
    void takeLoaded();
    // plainCopy is the handle of the sound's copy in memory, or -1 for a file that is not a
    // whole WAV.
    void loaded(const QString &path, int plainCopy);

    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;
    QSet<QString> m_loading;
    // The handles of the plain copies Qt has not finished loading yet, by their effects.
    std::map<const QSoundEffect *, int> m_copies;
    QString m_wanted;
    QSoundEffect *m_current = nullptr;
    // Where the loaders leave their work; shared with them, as they are not waited for.
    std::shared_ptr<Loaded> m_loaded;
};
