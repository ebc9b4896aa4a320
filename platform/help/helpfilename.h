// Which help file the game opens: the one named after the program, in the language the windows speak.
#pragma once

#include <QString>

// Far above our own help file; a larger file is not the one the build made.
inline constexpr qint64 LargestHelpFile = 64 * 1024 * 1024;

// The help file of an executable in a language: its full path with the extension changed to
// ".chm" for English, or to ".<language>.chm" for another.
QString HelpFileFor(const QString &executablePath, const QString &language = QStringLiteral("en"));
