// Fuzz target: the check a sound file passes, and the plain copy made of one that passes it.
#include "wavfile.h"

#include <QBuffer>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::optional<QByteArray> plain = PlainWav(buffer);
    if (!plain)
        return 0;
    // A plain copy is itself a whole WAV, and is its own plain copy.
    QBuffer again(&*plain);
    again.open(QIODevice::ReadOnly);
    if (PlainWav(again) != plain)
        std::abort();
    return 0;
}
