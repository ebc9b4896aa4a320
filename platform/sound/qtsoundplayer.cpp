// Sound cues on a thread of their own, where Qt Multimedia's effects play them.
#include "qtsoundplayer.h"

#include "audiowarnings.h"
#include "effectplayer.h"

#include <QCoreApplication>

QtSoundPlayer::QtSoundPlayer()
    : m_effects(new EffectPlayer)
{
    m_thread.setObjectName(QStringLiteral("quorbel-cues"));
    m_effects->moveToThread(&m_thread);
    m_thread.start();
    // Queued first, so it runs on the cues' thread before any effect is made there.
    QMetaObject::invokeMethod(m_effects, [] { HoldBackAudioWarningsOnThisThread(); },
                              Qt::QueuedConnection);
}

// The effects go on their own thread, with the streams they hand to deleteLater, while that
// thread still runs its event loop: once it has ended, nothing would delete those. Their
// destruction waits for sounds still being loaded, which a plain copy of a WAV is in a
// moment.
QtSoundPlayer::~QtSoundPlayer()
{
    QMetaObject::invokeMethod(
        m_effects,
        [effects = m_effects] {
            delete effects;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void QtSoundPlayer::play(const QString &file)
{
    QMetaObject::invokeMethod(m_effects, [effects = m_effects, file] { effects->play(file); },
                              Qt::QueuedConnection);
}

void QtSoundPlayer::prepare(const QString &file)
{
    QMetaObject::invokeMethod(m_effects, [effects = m_effects, file] { effects->prepare(file); },
                              Qt::QueuedConnection);
}
