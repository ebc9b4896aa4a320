// The game's own modules: libraries in the folder "modules" beside the program, loaded when first needed.
#pragma once

#include <QString>

// The named function of the module file (such as "quorbel-sound.so") in the "modules" folder
// beside the program, or nullptr when the module is missing, is not the file the build made
// (see CheckBuiltFile: a damaged, truncated or swapped file would crash or block the loader),
// cannot be loaded or lacks the function; the reason goes to the log. A module stays loaded
// for the rest of the program's life.
QFunctionPointer ResolveProgramModule(const char *moduleFile, const char *function);

// The same for the module at `path`.
QFunctionPointer ResolveModule(const QString &path, const char *function);

// The path of the module file in the "modules" folder of the program at `executablePath`.
QString ProgramModulePath(const QString &executablePath, const char *moduleFile);
