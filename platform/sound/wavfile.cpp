// Checks that a WAV file is whole, and gives its sound in the plainest WAV form, before the audio decoder sees it.
#include "wavfile.h"

#include <QIODevice>
#include <QtEndian>

namespace {

// The longest format description there is (WAVE_FORMAT_EXTENSIBLE) takes 40 bytes.
constexpr qint64 LongestFormat = 64;

struct Chunk
{
    qint64 body = 0;
    qint64 size = 0;
};

QByteArray littleEndian32(qint64 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian<quint32>(static_cast<quint32>(value), bytes.data());
    return bytes;
}

// Appends the chunk `id` with the body of `chunk`, read straight into its place. Chunks
// start on even offsets, so an odd body is followed by one pad byte.
bool appendChunk(QByteArray &out, const char *id, QIODevice &device, const Chunk &chunk)
{
    if (!device.seek(chunk.body))
        return false;
    out += QByteArray(id, 4) + littleEndian32(chunk.size);
    const qsizetype at = out.size();
    out.resize(at + chunk.size);
    if (device.read(out.data() + at, chunk.size) != chunk.size)
        return false;
    if (chunk.size & 1)
        out.append('\0');
    return true;
}

// The plain file in one buffer of its final size: a cue's loader then holds one copy of
// the sound at a time, not one per step of putting the file together.
std::optional<QByteArray> plainWav(QIODevice &device, const Chunk &format, const Chunk &sound)
{
    const qint64 formatBytes = 8 + format.size + (format.size & 1);
    const qint64 soundBytes = 8 + sound.size + (sound.size & 1);
    QByteArray plain;
    plain.reserve(12 + formatBytes + soundBytes);
    plain += QByteArray("RIFF") + littleEndian32(4 + formatBytes + soundBytes) + QByteArray("WAVE");
    if (!appendChunk(plain, "fmt ", device, format) || !appendChunk(plain, "data", device, sound))
        return std::nullopt;
    return plain;
}

} // namespace

std::optional<QByteArray> PlainWav(QIODevice &device)
{
    const qint64 end = device.size();
    if (end > LargestWav)
        return std::nullopt;
    const QByteArray riff = device.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8) != "WAVE")
        return std::nullopt;

    std::optional<Chunk> format;
    qint64 at = 12;
    for (int chunks = 0; chunks < MostWavChunks && at + 8 <= end; ++chunks) {
        if (!device.seek(at))
            return std::nullopt;
        const QByteArray header = device.read(8);
        if (header.size() != 8)
            return std::nullopt;
        const Chunk chunk{at + 8, qFromLittleEndian<quint32>(header.constData() + 4)};
        if (chunk.body + chunk.size > end)
            return std::nullopt;
        const QByteArray id = header.left(4);
        if (id == "fmt ") {
            // The shortest PCM format description is 16 bytes.
            if (chunk.size < 16 || chunk.size > LongestFormat)
                return std::nullopt;
            format = chunk;
        } else if (id == "data") {
            if (!format)
                return std::nullopt;
            return plainWav(device, *format, chunk);
        }
        at = chunk.body + chunk.size + (chunk.size & 1);
    }
    return std::nullopt;
}
