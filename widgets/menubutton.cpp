// A tool button that draws no arrow for its menu.
#include "menubutton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

MenuButton::MenuButton(QWidget *parent)
    : QToolButton(parent)
{
}

// Drawn as the style draws a tool button without a menu, rather than through a style sheet,
// which would bring Qt's style sheet machinery into every start.
void MenuButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.features &= ~(QStyleOptionToolButton::Menu | QStyleOptionToolButton::HasMenu);
    option.subControls &= ~QStyle::SC_ToolButtonMenu;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}
