// The player's language, chosen the way the system's programs choose theirs.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QCoreApplication;

// The languages the environment asks for, most wanted first, as two-letter codes; a list that
// reaches English ends with "en", and a C or POSIX locale asks for English alone.
QStringList WantedLanguages(const std::function<QByteArray(const char *)> &environment);
// The same from the display languages a system names, most wanted first ("de-DE", "en-US").
QStringList WantedLanguagesOf(const QStringList &displayLanguages);
// The player's: on Windows the display languages of the player's account, elsewhere the
// environment's LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
QStringList WantedLanguages();

// The first of the wanted languages that is English or one of the offered ones; English when
// none is.
QString ChooseLanguage(const QStringList &wanted, const QStringList &offered);

// The languages the game's translations folder holds a catalogue for.
QStringList OfferedLanguages(const QString &translationsFolder);

// Loads the game's catalogue and Qt's own for the language chosen from `wanted` (the player's,
// unless a caller names others) into the application; in English nothing is loaded. A catalogue
// of the game is loaded only when it is the one the build made (see CheckBuiltFile: Qt's
// translator crashes on a damaged one); when it is not, the game speaks English and the text
// returned says so, for the player. Empty when all went well.
[[nodiscard]] QString InstallTranslations(QCoreApplication &app, const QString &translationsFolder,
                                          const QStringList &wanted = WantedLanguages());

// The language the windows speak: the one whose catalogue InstallTranslations loaded, or "en".
// The help follows it.
QString InterfaceLanguage();

// The folder beside the program that holds the game's catalogues.
QString TranslationsFolder();
