// A menu behind one of the main window's tool buttons, its entries mirroring the window's actions.
#include "commandmenu.h"

#include "startuppictures.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

// Builds a button's menu from a list of lines, where a line without an action becomes a separator
// and any other becomes an entry that triggers its action.
QMenu *AddCommandMenu(QWidget *window, QToolButton *button, const char *name, std::initializer_list<MenuLine> lines)
{
    auto *menu = new QMenu(window);
    menu->setObjectName(QLatin1String(name));
    button->setMenu(menu);
    for (const MenuLine &line : lines) {
        if (!line.action) {
            menu->addSeparator()->setObjectName(QLatin1String(line.name));
            continue;
        }
        // Comes before the entry is added, because the entry copies icon and text once.
        line.action->setIcon(StartupIcon(QLatin1String(line.picture)));
        QString text = line.action->text();
        // The tab puts the shortcut in the menu's shortcut column without binding it to the entry.
        if (!line.action->shortcut().isEmpty())
            text += QLatin1Char('\t') + line.action->shortcut().toString(QKeySequence::NativeText);
        QAction *entry = menu->addAction(line.action->icon(), text);
        entry->setObjectName(QLatin1String(line.name));
        QObject::connect(entry, &QAction::triggered, line.action, &QAction::trigger);
        window->addAction(line.action);
    }
    return menu;
}
