// Forms are laid out for 96 dots per inch in the game's face: their fonts become that face at those pixel heights.
#include "pixelfonts.h"

#include "gamefont.h"

#include <QFont>
#include <QWidget>

#include <cmath>

namespace {
void usePixelFont(QWidget *widget)
{
    if (!widget->testAttribute(Qt::WA_SetFont))
        return;
    QFont font = widget->font();
    font.setFamilies({GameFontFamily()});
    if (font.pointSizeF() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0)));
    widget->setFont(font);
}
} // namespace

void UsePixelFonts(QWidget *form)
{
    usePixelFont(form);
    const auto children = form->findChildren<QWidget *>();
    for (QWidget *child : children)
        usePixelFont(child);
}
