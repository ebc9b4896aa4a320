// The check a help file passes before chmlib is let near it.
#pragma once

#include <QString>

enum class HelpFileState { Missing, Damaged, Intact };

// chmlib crashes on a damaged file, so it only ever sees the file the build made: a
// regular file whose SHA-256 is the one the build recorded beside it, under the same name
// with ".sha256" added. Anything else in its place is damaged. The check never blocks on
// a pipe or device and reads a bounded number of bytes.
HelpFileState CheckHelpFile(const QString &chmFile);

QString HelpDigestFileFor(const QString &chmFile);
