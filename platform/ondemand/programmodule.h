// The game's own modules: libraries in the folder "modules" beside the program, loaded when first needed.
#pragma once

#include <QtGlobal>

// The named function of the module file (such as "quorbel-sound.so") in the "modules" folder
// beside the program, or nullptr when the module is missing, cannot be loaded or lacks the function.
// A module stays loaded for the rest of the program's life.
QFunctionPointer ResolveProgramModule(const char *moduleFile, const char *function);
