// Playing the game's sound cues through Windows's own call for WAV files.
#include "winsoundplayer.h"

#include "regularfile.h"
#include "wavfile.h"

#include <QDir>
#include <QFile>

#include <windows.h>
#include <mmsystem.h>

#include <vector>

namespace {

bool IsWholeWav(const QString &file)
{
    QFile opened;
    return OpenRegularFile(opened, file) && PlainWav(opened).has_value();
}

// Converts there and back and compares, since toLocal8Bit replaces letters the code page lacks: a
// name changed by the round trip gives an empty array.
QByteArray InCodePage(const QString &name)
{
    const QByteArray bytes = name.toLocal8Bit();
    return QString::fromLocal8Bit(bytes) == name ? bytes : QByteArray();
}

} // namespace

// The system's call needs nothing loaded, so it is never unavailable as a whole.
std::unique_ptr<SoundPlayer> MakeSystemSoundPlayer(std::function<void()>)
{
    return std::make_unique<WinSoundPlayer>();
}

WinSoundPlayer::WinSoundPlayer()
    : WinSoundPlayer([](const QByteArray &file, unsigned flags) { sndPlaySoundA(file.constData(), flags); })
{
}

WinSoundPlayer::WinSoundPlayer(SystemCall call)
    : m_call(std::move(call))
{
}

void WinSoundPlayer::play(const QString &file)
{
    if (!IsWholeWav(file))
        return;
    const QByteArray name = SystemName(file);
    if (!name.isEmpty())
        m_call(name, SND_ASYNC);
}

QByteArray WinSoundPlayer::SystemName(const QString &file)
{
    const QString native = QDir::toNativeSeparators(file);
    if (const QByteArray name = InCodePage(native); !name.isEmpty())
        return name;
    // wchar_t has 16 bits on Windows, so the UTF-16 text passes unconverted; the pointer holds
    // only while native lives unchanged.
    const auto *wide = reinterpret_cast<const wchar_t *>(native.utf16());
    // Without a buffer the call returns the size needed, closing null included: a short path of 12
    // characters gives 13. Zero means failure, such as a missing file.
    const DWORD length = GetShortPathNameW(wide, nullptr, 0);
    if (length == 0)
        return {};
    std::vector<wchar_t> shortName(length);
    if (GetShortPathNameW(wide, shortName.data(), length) == 0)
        return {};
    // A short name can still hold letters outside the code page, so it is checked too.
    return InCodePage(QString::fromWCharArray(shortName.data()));
}
