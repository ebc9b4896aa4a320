// The one face the game draws its text in, whatever else the machine has installed.
#include "gamefont.h"

#include <QFont>
#include <QGuiApplication>

QString GameFontFamily()
{
    return QStringLiteral("Liberation Sans");
}

void InstallGameFont()
{
    QFont font = QGuiApplication::font();
    font.setFamilies({GameFontFamily()});
    QGuiApplication::setFont(font);
}
