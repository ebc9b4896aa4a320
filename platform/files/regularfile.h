// Opening a file for reading only when it is a regular file.
#pragma once

#include <QString>

class QFile;

// A pipe or device put where a file of the game is expected would block open() or read()
// for good; such a name, a folder, and a missing file all give false, and `whyNot` then
// says which. The check is made on the opened file itself, so nothing can be swapped in
// between.
bool OpenRegularFile(QFile &file, const QString &path, QString *whyNot = nullptr);
