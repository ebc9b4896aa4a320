// The pictures of the dialogs' buttons and rows, by name.
#pragma once

#include <QIcon>
#include <QString>

// The picture named as its SVG file is named, without ".svg". Linux draws it from the SVG
// when it is shown; Windows, which has no SVG renderer here, takes the pixels drawn from it
// at build time.
QIcon FormPicture(const QString &name);
