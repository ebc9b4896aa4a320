// The dialogs' pictures, drawn from SVG by Qt's SVG icon engine when first shown.
#include "formpicture.h"

QIcon FormPicture(const QString &name)
{
    return QIcon(QStringLiteral(":/images/") + name + QStringLiteral(".svg"));
}
