// Where the game's default cue files lie beside the test program, as they lie beside the game.
#pragma once

#include "soundcues.h"

#include <QCoreApplication>
#include <QStringList>

inline QString defaultCueFile(SoundCue cue)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(DeclarationOf(cue).defaultFile);
}

// In the order the cues are declared.
inline QStringList defaultCueFiles()
{
    QStringList files;
    for (const CueDeclaration &declaration : SoundCues)
        files << defaultCueFile(declaration.cue);
    return files;
}
