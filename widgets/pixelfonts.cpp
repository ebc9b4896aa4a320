// Forms are laid out for 96 dots per inch: their point sizes become those pixel heights.
#include "pixelfonts.h"

#include <QFont>
#include <QWidget>

#include <cmath>

// Fits text to fixed layouts in two independent ways: by registering substitute font families with
// Qt, and by rewriting the point sizes found on a form and its descendants as pixel sizes.
void InstallFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans"));
}

namespace {
void usePixelFont(QWidget *widget)
{
    // Widgets that merely inherit their font are left to follow their parent.
    if (!widget->testAttribute(Qt::WA_SetFont))
        return;
    QFont font = widget->font();
    // A font already sized in pixels reports -1 here, so a second pass changes nothing.
    if (font.pointSizeF() <= 0)
        return;
    // For example, 9 points become 12 pixels.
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
