// The game's icon, for its windows and the about box.
#include "applicationicon.h"

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 64, 128})
        icon.addFile(QStringLiteral(":/images/appicon-%1.png").arg(size), QSize(size, size));
    return icon;
}
