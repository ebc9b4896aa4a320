// The help a compiled help file shows, in the viewer of the system the tests run on.
#pragma once

#include <QString>

// The first topic of the file's contents as the viewer lists them, once it has opened the file
// without an owner; the viewer is closed again. Empty when it showed nothing or stayed open.
QString FirstTopicShown(const QString &chmFile);
