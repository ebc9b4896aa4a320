// The pixels of the pictures the main window shows from its first frame, drawn at build time.
#pragma once

#include <span>

struct StartupPictureData
{
    const char *name;
    int size;  // in device-independent pixels, width and height alike
    double ratio; // the device pixel ratio it is drawn for: 1, or 1.25 to 2 for denser screens
    int pixelSize;
    const unsigned char *pixels; // premultiplied 32-bit ARGB in native byte order, row by row
};

// Every picture, each at every size and ratio drawn.
std::span<const StartupPictureData> StartupPictureTable();
