// Which help file the game opens: the one named after the program, in the language the windows speak.
#include "helpfilename.h"

QString HelpFileFor(const QString &executablePath, const QString &language)
{
    const qsizetype nameStart = executablePath.lastIndexOf(u'/') + 1;
    const qsizetype dot = executablePath.lastIndexOf(u'.');
    const QString stem = dot >= nameStart ? executablePath.left(dot) : executablePath;
    // English is the help file without a language.
    return stem + (language == u"en" ? QString() : u'.' + language) + QStringLiteral(".chm");
}
