// A menu behind one of the main window's tool buttons, its entries mirroring the window's actions.
#pragma once

#include <initializer_list>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

// One line of a menu: an entry for the action with its picture, or a separator where there is
// no action. Each line carries the object name it is known by.
struct MenuLine
{
    QAction *action;
    const char *name;
    const char *picture = nullptr;
};

// The action takes its picture from those compiled in (the layout's way of reading pictures
// would load every image-format plugin before the window can show). An entry mirrors its
// action's caption, image and shortcut but is a command of its own: its
// enabled state can differ from the action's, and the shortcut is only shown, since the
// action (on the window, which has no menu bar) already answers it.
QMenu *AddCommandMenu(QWidget *window, QToolButton *button, const char *name, std::initializer_list<MenuLine> lines);
