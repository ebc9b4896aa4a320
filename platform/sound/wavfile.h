// Checks that a WAV file is whole, and gives its sound in the plainest WAV form, before the audio decoder sees it.
#pragma once

#include <QByteArray>

#include <optional>

class QIODevice;

// A WAV with a format chunk, then the data chunk, and no other chunk. Only such files go
// to Qt's sample loader: on a file cut short, or one made of many chunks, it works for
// seconds or waits for ever, and the effect's destruction, and so the program's exit,
// waits with it.
//
// nullopt unless the device holds a RIFF/WAVE header, a format chunk and a data chunk with
// all the bytes it announces. The work is bounded: at most MostWavChunks chunk headers are
// read, and a device of more than LargestWav bytes is refused unread.
std::optional<QByteArray> PlainWav(QIODevice &device);

inline constexpr int MostWavChunks = 64;
// A few minutes of CD-quality sound; no cue needs more.
inline constexpr qint64 LargestWav = 32 * 1024 * 1024;
