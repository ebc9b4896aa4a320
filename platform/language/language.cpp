// The player's language, chosen the way the system's programs choose theirs.
#include "language.h"

#include "builtfile.h"
#include "regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include <utility>

namespace {

const QString English = QStringLiteral("en");

// Far above any catalogue, ours or Qt's.
constexpr qint64 LargestCatalogue = 16 * 1024 * 1024;

QString &Installed()
{
    static QString language = English;
    return language;
}

// A translator that reads its catalogue from bytes it keeps for as long as it lives, so what
// it reads is what was checked.
class KeptCatalogue : public QTranslator
{
public:
    KeptCatalogue(QByteArray bytes, QObject *parent)
        : QTranslator(parent)
        , m_bytes(std::move(bytes))
    {
    }

    bool install()
    {
        if (!load(reinterpret_cast<const uchar *>(m_bytes.constData()), static_cast<int>(m_bytes.size())))
            return false;
        return QCoreApplication::installTranslator(this);
    }

private:
    QByteArray m_bytes;
};

// Qt's own catalogue is the system's, with no digest of ours: it is only kept from blocking.
QByteArray ReadQtCatalogue(const QString &language)
{
    QFile file;
    const QString path = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") + language
                         + QStringLiteral(".qm");
    if (!OpenRegularFile(file, path) || file.size() > LargestCatalogue)
        return {};
    return file.read(LargestCatalogue);
}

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

QString InstallTranslations(QCoreApplication &app, const QString &translationsFolder, const QStringList &wanted)
{
    Installed() = English;
    // English is the texts as written: no folder is read and no catalogue loaded.
    if (wanted.value(0) == English)
        return {};
    const QString language = ChooseLanguage(wanted, OfferedLanguages(translationsFolder));
    if (language == English)
        return {};

    const QString catalogue = translationsFolder + QStringLiteral("/quorbel_") + language + QStringLiteral(".qm");
    BuiltFileBytes checked = ReadBuiltFile(catalogue, LargestCatalogue);
    auto *game = new KeptCatalogue(std::move(checked.bytes), &app);
    if (checked.state != BuiltFileState::Intact || !game->install()) {
        delete game;
        return QCoreApplication::translate("Language", "The translation %1 is missing or damaged, so the game "
                                                       "speaks English.")
            .arg(QDir::toNativeSeparators(catalogue));
    }
    Installed() = language;
    // The standard buttons of message boxes and the input dialog.
    auto *qt = new KeptCatalogue(ReadQtCatalogue(language), &app);
    if (!qt->install())
        delete qt;
    return {};
}

QString InterfaceLanguage()
{
    return Installed();
}

QString TranslationsFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}
