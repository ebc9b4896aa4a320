// The first-frame probe a benchmark loads into each program it starts (firstframeprobe.cpp).
#pragma once

class QObject;

// Watches the application's events from now on, as the environment asks; the caller sees that
// the probe is deleted with the application. Null, and nothing watched, when no benchmark
// started the program.
QObject *InstallFirstFrameProbe();
