// The player's language, chosen the way the system's programs choose theirs.
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString English = QStringLiteral("en");

// "de_AT.UTF-8@euro" -> "de"; "C" and "POSIX" stay as they are.
QString LanguageOf(const QByteArray &locale)
{
    QString name = QString::fromLatin1(locale);
    for (const QChar end : {u'.', u'@', u'_', u'-'}) {
        const qsizetype at = name.indexOf(end);
        if (at >= 0)
            name.truncate(at);
    }
    return name.toLower();
}

bool IsPlainLocale(const QString &language)
{
    return language.isEmpty() || language == QLatin1String("c") || language == QLatin1String("posix");
}

} // namespace

QStringList WantedLanguages(const std::function<QByteArray(const char *)> &environment)
{
    // The locale for messages, as the C library finds it.
    QByteArray locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        if (!locale.isEmpty())
            break;
    }
    const QString localeLanguage = LanguageOf(locale);
    // Like gettext, the list in LANGUAGE counts only when a real locale is set.
    if (IsPlainLocale(localeLanguage))
        return {English};

    QStringList wanted;
    const QByteArray list = environment("LANGUAGE");
    for (const QByteArray &entry : list.split(':')) {
        const QString language = LanguageOf(entry);
        if (!IsPlainLocale(language) && !wanted.contains(language))
            wanted << language;
    }
    if (!wanted.contains(localeLanguage))
        wanted << localeLanguage;
    return wanted;
}

QStringList WantedLanguagesOf(const QStringList &displayLanguages)
{
    QStringList wanted;
    for (const QString &name : displayLanguages) {
        const QString language = LanguageOf(name.toLatin1());
        if (IsPlainLocale(language) || wanted.contains(language))
            continue;
        wanted << language;
        if (language == English)
            break;
    }
    return wanted.isEmpty() ? QStringList{English} : wanted;
}

QString ChooseLanguage(const QStringList &wanted, const QStringList &offered)
{
    for (const QString &language : wanted) {
        if (language == English || offered.contains(language))
            return language;
    }
    return English;
}

QStringList OfferedLanguages(const QString &translationsFolder)
{
    QStringList languages;
    const QStringList catalogues = QDir(translationsFolder).entryList({QStringLiteral("quorbel_*.qm")}, QDir::Files);
    for (const QString &catalogue : catalogues)
        languages << catalogue.mid(8, catalogue.size() - 8 - 3);
    return languages;
}

void InstallTranslations(QCoreApplication &app, const QString &translationsFolder)
{
    const QStringList wanted = WantedLanguages();
    // English is the texts as written: no folder is read and no catalogue loaded.
    if (wanted.value(0) == English)
        return;
    const QString language = ChooseLanguage(wanted, OfferedLanguages(translationsFolder));
    if (language == English)
        return;

    auto *game = new QTranslator(&app);
    if (game->load(QStringLiteral("quorbel_") + language, translationsFolder))
        QCoreApplication::installTranslator(game);
    // The standard buttons of message boxes and the input dialog.
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

QString TranslationsFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}
