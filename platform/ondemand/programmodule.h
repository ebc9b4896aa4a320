// The game's own modules: libraries in the folder "modules" beside the program, loaded when first needed.
#pragma once

#include <QString>

// The named function of the module (such as "quorbel-sound", in the file quorbel-sound.so on
// Linux and quorbel-sound.dll on Windows) in the "modules" folder
// beside the program, or nullptr when the module is missing, cannot be loaded or lacks the function.
// A module stays loaded for the rest of the program's life.
QFunctionPointer ResolveProgramModule(const char *moduleName, const char *function);

// The module's file name, as the player would look for it in the "modules" folder.
QString ProgramModuleFile(const char *moduleName);
