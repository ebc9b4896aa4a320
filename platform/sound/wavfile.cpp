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

// Chunks start on even offsets, so an odd body is followed by one pad byte.
QByteArray chunkBytes(const char *id, const QByteArray &body)
{
    QByteArray bytes = QByteArray(id, 4) + littleEndian32(body.size()) + body;
    if (body.size() & 1)
        bytes.append('\0');
    return bytes;
}

std::optional<QByteArray> readBody(QIODevice &device, const Chunk &chunk)
{
    if (!device.seek(chunk.body))
        return std::nullopt;
    QByteArray body = device.read(chunk.size);
    if (body.size() != chunk.size)
        return std::nullopt;
    return body;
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
            const std::optional<QByteArray> description = readBody(device, *format);
            const std::optional<QByteArray> sound = readBody(device, chunk);
            if (!description || !sound)
                return std::nullopt;
            const QByteArray chunksBytes = chunkBytes("fmt ", *description) + chunkBytes("data", *sound);
            return QByteArray("RIFF") + littleEndian32(4 + chunksBytes.size()) + QByteArray("WAVE") + chunksBytes;
        }
        at = chunk.body + chunk.size + (chunk.size & 1);
    }
    return std::nullopt;
}
