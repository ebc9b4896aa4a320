// The advisor's figures of a game played as the windows and the export write them.
#pragma once

#include <QString>

// Two decimals with a point. The history keeps the figures in thousandths, so a figure
// halfway between two hundredths was itself rounded once: it goes to the even hundredth,
// which gives back what the advisor showed for an exact value on either side as often as not
// (and exactly for a new game's worth, 255.3647, kept as 255.365 and shown as 255.36).
QString FigureText(double points);
