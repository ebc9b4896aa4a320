// Which help file the game opens: the one named after the program, in the player's language where there is one.
#include "helpfilename.h"

#include <QFileInfo>

QString HelpFileFor(const QString &executablePath, const QStringList &wantedLanguages)
{
    const qsizetype nameStart = executablePath.lastIndexOf(u'/') + 1;
    const qsizetype dot = executablePath.lastIndexOf(u'.');
    const QString stem = dot >= nameStart ? executablePath.left(dot) : executablePath;
    // The first wanted language that has a help file, as the interface chooses; English
    // is the help file without a language.
    for (const QString &language : wantedLanguages) {
        if (language == u"en")
            break;
        const QString translated = stem + u'.' + language + QStringLiteral(".chm");
        if (QFileInfo::exists(translated))
            return translated;
    }
    return stem + QStringLiteral(".chm");
}
