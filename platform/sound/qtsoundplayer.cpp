// Sound cues on QSoundEffect, which streams to the audio server without blocking the caller.
#include "qtsoundplayer.h"

#include "regularfile.h"
#include "wavfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>

#include <thread>

namespace {

// Runs on a loader thread. Qt's sample loader is shown only a plain copy of a whole WAV,
// which it loads in a moment; the copy's name is returned, empty when the file is not one.
QString makePlainCopy(const QString &path)
{
    QFile wav;
    if (!OpenRegularFile(wav, path))
        return QString();
    const std::optional<QByteArray> plain = PlainWav(wav);
    if (!plain)
        return QString();
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/quorbel-cue-XXXXXX.wav"));
    copy.setAutoRemove(false);
    if (!copy.open())
        return QString();
    if (copy.write(*plain) != plain->size() || !copy.flush()) {
        copy.remove();
        return QString();
    }
    return copy.fileName();
}

} // namespace

QtSoundPlayer::QtSoundPlayer()
    : m_self(std::make_shared<QtSoundPlayer *>(this))
{
}

// An effect's destruction waits for its sound to finish loading, which a plain copy does
// in a moment; the copies of the sounds that were still loading go after them.
QtSoundPlayer::~QtSoundPlayer()
{
    m_effects.clear();
    for (const QString &copy : std::as_const(m_copies))
        QFile::remove(copy);
}

void QtSoundPlayer::play(const QString &file)
{
    // A new cue ends the one playing, even when it cannot play itself. stop() also cancels
    // a play still waiting for its file to load, so two cues started in the same moment
    // never sound together; on the same effect it makes play() start from the beginning.
    if (m_current)
        m_current->stop();
    m_current = nullptr;
    // Different spellings of one path share one effect.
    const QString path = QFileInfo(file).absoluteFilePath();
    m_wanted = path;
    if (const auto known = m_effects.find(path); known != m_effects.end()) {
        m_current = known->second.get();
        m_current->play();
        return;
    }
    load(path);
}

void QtSoundPlayer::prepare(const QString &file)
{
    const QString path = QFileInfo(file).absoluteFilePath();
    if (!m_effects.contains(path))
        load(path);
}

void QtSoundPlayer::load(const QString &path)
{
    if (m_loading.contains(path))
        return;
    m_loading.insert(path);
    // The loader is not waited for: a file on a stalled disk must neither freeze the
    // window nor keep the program from ending.
    const std::weak_ptr<QtSoundPlayer *> player = m_self;
    std::thread([player, path] {
        const QString copy = makePlainCopy(path);
        QCoreApplication *application = QCoreApplication::instance();
        if (!application || player.expired()) {
            if (!copy.isEmpty())
                QFile::remove(copy);
            return;
        }
        QMetaObject::invokeMethod(
            application,
            [player, path, copy] {
                if (const std::shared_ptr<QtSoundPlayer *> alive = player.lock())
                    (*alive)->loaded(path, copy);
                else if (!copy.isEmpty())
                    QFile::remove(copy);
            },
            Qt::QueuedConnection);
    }).detach();
}

void QtSoundPlayer::loaded(const QString &path, const QString &plainCopy)
{
    m_loading.remove(path);
    // A file that is not a whole WAV is tried again at its next cue: it may have been mended.
    if (plainCopy.isEmpty())
        return;
    auto effect = std::make_unique<QSoundEffect>();
    // Once loaded, or failed, an effect keeps what it has, so the copy is needed no longer.
    QSoundEffect *made = effect.get();
    QObject::connect(made, &QSoundEffect::statusChanged, made, [this, made, plainCopy] {
        if (made->status() == QSoundEffect::Ready || made->status() == QSoundEffect::Error) {
            QFile::remove(plainCopy);
            m_copies.remove(plainCopy);
        }
    });
    m_copies.insert(plainCopy);
    made->setSource(QUrl::fromLocalFile(plainCopy));
    m_effects.emplace(path, std::move(effect));
    if (m_wanted == path) {
        m_current = made;
        m_current->play();
    }
}
