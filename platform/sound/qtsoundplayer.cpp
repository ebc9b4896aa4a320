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
    if (m_current)
        m_current->stop();
    m_current = effectFor(file);
    if (m_current)
        m_current->play();
}

void QtSoundPlayer::prepare(const QString &file)
{
    effectFor(file);
}

QSoundEffect *QtSoundPlayer::effectFor(const QString &file)
{
    // Different spellings of one path share one effect.
    const QString path = QFileInfo(file).absoluteFilePath();
    if (const auto known = m_effects.find(path); known != m_effects.end())
        return known->second.get();
    // Only a whole WAV goes to Qt: one that never finishes loading hangs the effect's
    // destruction. Once loaded, an effect keeps its sound, so the file is read just once.
    QFile wav(path);
    if (!wav.open(QIODevice::ReadOnly) || !IsCompleteWav(wav))
        return nullptr;
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(path));
    return m_effects.emplace(path, std::move(effect)).first->second.get();
}
