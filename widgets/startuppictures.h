// The pictures the main window shows from its first frame, drawn at build time.
#pragma once

#include <QIcon>
#include <QString>

// The game's icon, for its windows and the about box, drawn ahead at the sizes window
// managers ask for.
QIcon ApplicationIcon();

// The picture named (as its SVG file is named, without ".svg"), with its form for
// high-density screens when the screen is one; with disabledName, that picture stands for
// the disabled state. Empty for a name that was not drawn ahead.
QIcon StartupIcon(const QString &name, const QString &disabledName = QString());
