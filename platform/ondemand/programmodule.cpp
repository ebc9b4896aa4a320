// The game's own modules: libraries in the folder "modules" beside the program, loaded when first needed.
#include "programmodule.h"

#include "builtfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>

namespace {

// Far above our own modules, sanitizer builds included.
constexpr qint64 LargestModule = 512 * 1024 * 1024;

} // namespace

QString ProgramModulePath(const QString &executablePath, const char *moduleName)
{
    return QFileInfo(executablePath).absolutePath() + QStringLiteral("/modules/") + ProgramModuleFile(moduleName);
}

QFunctionPointer ResolveProgramModule(const char *moduleName, const char *function)
{
    return ResolveModule(ProgramModulePath(QCoreApplication::applicationFilePath(), moduleName), function);
}

QFunctionPointer ResolveModule(const QString &path, const char *function)
{
    // A module once loaded stays, whatever becomes of its file.
    static QHash<QString, QFunctionPointer> resolved;
    const QString key = path + u'#' + QLatin1String(function);
    if (const auto found = resolved.constFind(key); found != resolved.cend())
        return *found;

    const BuiltFileState state = CheckBuiltFile(path, LargestModule);
    if (state != BuiltFileState::Intact) {
        qWarning("%s: %s", qPrintable(path),
                 state == BuiltFileState::Missing ? "missing" : "not the module the build made");
        return nullptr;
    }
    QLibrary module(path);
    // Windows and effects made by a module may outlive any one caller.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    const QFunctionPointer entry = module.resolve(function);
    if (!entry) {
        qWarning("%s", qPrintable(module.errorString()));
        return nullptr;
    }
    resolved.insert(key, entry);
    return entry;
}

QString ProgramModuleFile(const char *moduleName)
{
    return QLatin1String(moduleName) + QLatin1String(QUORBEL_MODULE_SUFFIX);
}
