// Checks that a WAV file is whole before it is handed to the audio decoder.
#pragma once

class QIODevice;

// True when the device holds a RIFF/WAVE header, a format chunk and a data chunk with all
// the bytes it announces. Qt's sample loader waits for ever on a file cut short, and the
// wait surfaces as a hang when its effect is destroyed, so such files must never reach it.
bool IsCompleteWav(QIODevice &device);
