// Sound cues on QSoundEffect, which streams to the audio server without blocking the caller.
#include "qtsoundplayer.h"

#include "wavfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString &file)
{
    // A new cue ends the one playing, even when it cannot play itself. stop() also cancels
    // a play still waiting for its file to load, so two cues started in the same moment
    // never sound together; on the same effect it makes play() start from the beginning.
    if (m_current) {
        m_current->stop();
        m_current = nullptr;
    }

    QFile wav(file);
    if (!wav.open(QIODevice::ReadOnly) || !IsCompleteWav(wav))
        return;
    m_current = effectFor(file);
    m_current->play();
}

QSoundEffect *QtSoundPlayer::effectFor(const QString &file)
{
    // Different spellings of one path share one effect.
    const QString path = QFileInfo(file).absoluteFilePath();
    std::unique_ptr<QSoundEffect> &effect = m_effects[path];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
    }
    return effect.get();
}
