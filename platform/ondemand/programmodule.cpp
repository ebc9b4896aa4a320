// The game's own modules: libraries in the folder "modules" beside the program, loaded when first needed.
#include "programmodule.h"

#include <QCoreApplication>
#include <QLibrary>

QFunctionPointer ResolveProgramModule(const char *moduleName, const char *function)
{
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/modules/")
                    + ProgramModuleFile(moduleName));
    // Windows and effects made by a module may outlive any one caller.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    const QFunctionPointer resolved = module.resolve(function);
    if (!resolved)
        qWarning("%s", qPrintable(module.errorString()));
    return resolved;
}

QString ProgramModuleFile(const char *moduleName)
{
    return QLatin1String(moduleName) + QLatin1String(QUORBEL_MODULE_SUFFIX);
}
