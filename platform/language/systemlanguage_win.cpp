// The player's languages on Windows: the display languages of the player's account.
#include "language.h"

#include <QLocale>

QStringList WantedLanguages()
{
    return WantedLanguagesOf(QLocale::system().uiLanguages());
}
