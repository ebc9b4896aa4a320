// The game's own modules: libraries in the folder "modules" beside the program, loaded when first needed.
#pragma once

#include <QString>

// The named function of the module (such as "quorbel-sound", in the file quorbel-sound.so on
// Linux and quorbel-sound.dll on Windows) in the "modules" folder beside the program, or
// nullptr when the module is missing, is not the file the build made (see CheckBuiltFile: a
// damaged, truncated or swapped file would crash or block the loader), cannot be loaded or
// lacks the function; the reason goes to the log. A module stays loaded for the rest of the
// program's life.
QFunctionPointer ResolveProgramModule(const char *moduleName, const char *function);

// The same for the module at `path`.
QFunctionPointer ResolveModule(const QString &path, const char *function);

// The path of the named module's file in the "modules" folder of the program at `executablePath`.
QString ProgramModulePath(const QString &executablePath, const char *moduleName);

// The module's file name, as the player would look for it in the "modules" folder.
QString ProgramModuleFile(const char *moduleName);
