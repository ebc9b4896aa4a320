// Sound cues on QSoundEffect, which streams to the audio server without blocking the caller.
#include "effectplayer.h"

#include "regularfile.h"
#include "wavfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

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

// The loaders' way back. A loader that finishes after the player has gone leaves its copy
// here, and the last one out removes the copies nobody took.
struct EffectPlayer::Loaded
{
    ~Loaded()
    {
        for (const auto &[path, copy] : files) {
            if (!copy.isEmpty())
                QFile::remove(copy);
        }
    }

    std::mutex lock;
    EffectPlayer *player = nullptr;
    // Each loaded file's path and its plain copy.
    std::vector<std::pair<QString, QString>> files;
};

EffectPlayer::EffectPlayer()
    : m_loaded(std::make_shared<Loaded>())
{
    m_loaded->player = this;
}

// An effect's destruction waits for its sound to finish loading, which a plain copy does
// in a moment; the copies of the sounds that were still loading go after them.
EffectPlayer::~EffectPlayer()
{
    {
        const std::lock_guard guard(m_loaded->lock);
        m_loaded->player = nullptr;
    }
    m_effects.clear();
    for (const QString &copy : std::as_const(m_copies))
        QFile::remove(copy);
}

void EffectPlayer::play(const QString &file)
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

void EffectPlayer::prepare(const QString &file)
{
    const QString path = QFileInfo(file).absoluteFilePath();
    if (!m_effects.contains(path))
        load(path);
}

void EffectPlayer::load(const QString &path)
{
    if (m_loading.contains(path))
        return;
    m_loading.insert(path);
    // The loader is not waited for: a file on a stalled disk must neither hold the cues
    // nor keep the program from ending.
    std::thread([loaded = m_loaded, path] {
        const QString copy = makePlainCopy(path);
        const std::lock_guard guard(loaded->lock);
        loaded->files.emplace_back(path, copy);
        if (EffectPlayer *player = loaded->player)
            QMetaObject::invokeMethod(player, [player] { player->takeLoaded(); }, Qt::QueuedConnection);
    }).detach();
}

void EffectPlayer::takeLoaded()
{
    std::vector<std::pair<QString, QString>> files;
    {
        const std::lock_guard guard(m_loaded->lock);
        files.swap(m_loaded->files);
    }
    for (const auto &[path, copy] : files)
        loaded(path, copy);
}

void EffectPlayer::loaded(const QString &path, const QString &plainCopy)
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
