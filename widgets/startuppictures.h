// The pictures the main window shows from its first frame: drawn into PNG files at build time.
#pragma once

#include <QIcon>
#include <QString>

// The game's icon, for its windows and the about box, drawn ahead at the sizes window
// managers ask for.
QIcon ApplicationIcon();

// The picture named (":/images/<name>.png", with its "@2x" form on a high-density screen);
// with disabledName, that picture stands for the disabled state.
QIcon StartupIcon(const QString &name, const QString &disabledName = QString());
