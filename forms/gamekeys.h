// The game's keys in the windows beside it: its commands, the Roll button's letter and the digits that hold dice.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QAction;
class QWidget;

// A player who keeps the advisor or the Statistics window in front plays on with the same keys
// as in the main window, without a click back into it.
class GameKeys : public QObject
{
    Q_OBJECT

public:
    // `commands` carry their own shortcuts; `roll` its letter; `hold` holds or releases a die 1 to 5.
    GameKeys(QWidget *mainWindow, QList<QAction *> commands, QAbstractButton *roll, std::function<void(int)> hold);

    // From now on the keys work while `companion` is the active window; once for each window.
    void shareWith(QWidget *companion);

private:
    QList<QAction *> m_commands;
    QAbstractButton *m_roll;
    std::function<void(int)> m_hold;
    QList<QPointer<QWidget>> m_sharing;
};
