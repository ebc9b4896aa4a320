// Sound cues on QSoundEffect, which streams to the audio server without blocking the caller.
#include "effectplayer.h"

#include "regularfile.h"
#include "wavfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr int NoCopy = -1;

// Runs on a loader thread. Qt's sample loader is shown only a plain copy of a whole WAV,
// which it loads in a moment; NoCopy when the file is not one. The copy lives in memory
// alone and is gone with its last handle, so a program that is killed or crashes leaves
// nothing behind, as a copy in the temporary folder would.
int makePlainCopy(const QString &path)
{
    QFile wav;
    if (!OpenRegularFile(wav, path))
        return NoCopy;
    const std::optional<QByteArray> plain = PlainWav(wav);
    if (!plain)
        return NoCopy;
    const int fd = ::memfd_create("quorbel-cue", MFD_CLOEXEC);
    if (fd < 0)
        return NoCopy;
    QFile copy;
    if (!copy.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) || copy.write(*plain) != plain->size()
        || !copy.flush()) {
        ::close(fd);
        return NoCopy;
    }
    return fd;
}

// Where Qt's loader opens the copy anew, from its start. Qt's sample cache knows sounds by
// their address, and a closed handle's number is given out again, so each copy's address
// carries a number of its own.
QUrl addressOf(int copy)
{
    static std::atomic<quint64> copies;
    QUrl address = QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1").arg(copy));
    address.setQuery(QStringLiteral("copy=%1").arg(++copies));
    return address;
}

} // namespace

// The loaders' way back. A loader that finishes after the player has gone leaves its copy
// here, and the last one out lets go of the copies nobody took.
struct EffectPlayer::Loaded
{
    ~Loaded()
    {
        for (const auto &[path, copy] : files) {
            if (copy != NoCopy)
                ::close(copy);
        }
    }

    std::mutex lock;
    EffectPlayer *player = nullptr;
    // Each loaded file's path and its plain copy.
    std::vector<std::pair<QString, int>> files;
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
    for (const auto &[effect, copy] : m_copies)
        ::close(copy);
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
        const int copy = makePlainCopy(path);
        const std::lock_guard guard(loaded->lock);
        loaded->files.emplace_back(path, copy);
        if (EffectPlayer *player = loaded->player)
            QMetaObject::invokeMethod(player, [player] { player->takeLoaded(); }, Qt::QueuedConnection);
    }).detach();
}

void EffectPlayer::takeLoaded()
{
    std::vector<std::pair<QString, int>> files;
    {
        const std::lock_guard guard(m_loaded->lock);
        files.swap(m_loaded->files);
    }
    for (const auto &[path, copy] : files)
        loaded(path, copy);
}

void EffectPlayer::loaded(const QString &path, int plainCopy)
{
    m_loading.remove(path);
    // A file that is not a whole WAV is tried again at its next cue: it may have been mended.
    if (plainCopy == NoCopy)
        return;
    auto effect = std::make_unique<QSoundEffect>();
    // Once loaded, or failed, an effect keeps what it has, so the copy is needed no longer.
    QSoundEffect *made = effect.get();
    // The copy is known by its effect, not by its handle's number, which a later copy may
    // get once this one is closed.
    QObject::connect(made, &QSoundEffect::statusChanged, made, [this, made] {
        if (made->status() != QSoundEffect::Ready && made->status() != QSoundEffect::Error)
            return;
        if (const auto copy = m_copies.find(made); copy != m_copies.end()) {
            ::close(copy->second);
            m_copies.erase(copy);
        }
    });
    m_copies.emplace(made, plainCopy);
    made->setSource(addressOf(plainCopy));
    m_effects.emplace(path, std::move(effect));
    if (m_wanted == path) {
        m_current = made;
        m_current->play();
    }
}
