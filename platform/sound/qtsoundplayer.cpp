// Sound cues on a thread of their own, where Qt Multimedia's effects play them.
#include "qtsoundplayer.h"

#include "effectplayer.h"

QtSoundPlayer::QtSoundPlayer()
    : m_effects(new EffectPlayer)
{
    m_thread.setObjectName(QStringLiteral("quorbel-cues"));
    m_effects->moveToThread(&m_thread);
    // An ending thread still deletes what was handed to deleteLater, on that thread.
    QObject::connect(&m_thread, &QThread::finished, m_effects, &QObject::deleteLater);
    m_thread.start();
}

// Cues not yet started are dropped; the effects' destruction waits for sounds still being
// loaded, which a plain copy of a WAV is in a moment.
QtSoundPlayer::~QtSoundPlayer()
{
    m_thread.quit();
    m_thread.wait();
}

void QtSoundPlayer::play(const QString &file)
{
    EffectPlayer *effects = m_effects;
    QMetaObject::invokeMethod(effects, [effects, file] { effects->play(file); }, Qt::QueuedConnection);
}

void QtSoundPlayer::prepare(const QString &file)
{
    EffectPlayer *effects = m_effects;
    QMetaObject::invokeMethod(effects, [effects, file] { effects->prepare(file); }, Qt::QueuedConnection);
}
