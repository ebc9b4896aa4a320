// Which help file the game opens: the one named after the program, in the player's language where there is one.
#pragma once

#include "language.h"

#include <QString>
#include <QStringList>

// The help file of an executable: its full path with the extension changed to ".chm", or to
// ".<language>.chm" for the first wanted language that has one.
QString HelpFileFor(const QString &executablePath, const QStringList &wantedLanguages = WantedLanguages());
