// The game's fixed text colours as they read on the palette in use: exact on a light palette,
// a lighter counterpart of the same meaning on a dark one.
#pragma once

#include <QColor>
#include <QPalette>

// The gray of what cannot be chosen: dimmed rows and frames, and the colour forms give them.
inline const QColor DimmedGray(128, 128, 128);

// A dark palette draws its windows darker than its text.
bool IsDarkPalette(const QPalette &palette);

// The contrast ratio of two colours as the web's accessibility guidelines define it, 1 to 21.
double ContrastRatio(const QColor &a, const QColor &b);

// The colour to draw `specified` text in on `palette`'s window background. On a light palette
// that is `specified` itself. On a dark one black becomes the palette's own text colour, and
// every other colour is lightened toward white, keeping its hue, until it stands at 4.5:1
// against the background; DimmedGray at 3:1.
QColor ReadableColor(const QColor &specified, const QPalette &palette);
