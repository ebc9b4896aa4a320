// Walks the chunks of a RIFF/WAVE file without reading the sound itself.
#include "wavfile.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

bool IsCompleteWav(QIODevice &device)
{
    const QByteArray riff = device.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8) != "WAVE")
        return false;

    const qint64 end = device.size();
    qint64 at = 12;
    bool hasFormat = false;
    while (at + 8 <= end) {
        if (!device.seek(at))
            return false;
        const QByteArray header = device.read(8);
        if (header.size() != 8)
            return false;
        const qint64 size = qFromLittleEndian<quint32>(header.constData() + 4);
        const qint64 body = at + 8;
        if (body + size > end)
            return false;
        const QByteArray id = header.left(4);
        if (id == "fmt ") {
            // The shortest PCM format description is 16 bytes.
            if (size < 16)
                return false;
            hasFormat = true;
        } else if (id == "data") {
            return hasFormat;
        }
        // Chunks start on even offsets.
        at = body + size + (size & 1);
    }
    return false;
}
