// The strip of flat caption buttons that serves the main window as its menu bar.
#include "toolbar.h"

#include <QMouseEvent>

ToolBar::ToolBar(QWidget *parent)
    : QWidget(parent)
{
    // Caption buttons drop their menus without the usual arrow.
    setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
}

void ToolBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}
