// The dialogs' pictures on Windows: drawn from SVG at build time into the program's pixels.
#include "formpicture.h"

#include "startuppictures.h"

QIcon FormPicture(const QString &name)
{
    return StartupIcon(name);
}
