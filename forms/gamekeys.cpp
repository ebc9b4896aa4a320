// The game's keys in the windows beside it: its commands, the Roll button's letter and the digits that hold dice.
#include "gamekeys.h"

#include "sheetrows.h"

#include <QAbstractButton>
#include <QAction>
#include <QShortcut>
#include <QWidget>

GameKeys::GameKeys(QWidget *mainWindow, QList<QAction *> commands, QAbstractButton *roll,
                   std::function<void(int)> hold)
    : QObject(mainWindow)
    , m_commands(std::move(commands))
    , m_roll(roll)
    , m_hold(std::move(hold))
{}

void GameKeys::shareWith(QWidget *companion)
{
    m_sharing.removeAll(nullptr);
    if (!companion || m_sharing.contains(companion))
        return;
    m_sharing.append(companion);
    // An action's shortcut works in every window it is added to, and only while no dialog
    // of the game is open over it.
    companion->addActions(m_commands);
    // The button's letter belongs to the main window; here it is a shortcut of the window's own.
    const QKeySequence letter = QKeySequence::mnemonic(m_roll->text());
    if (!letter.isEmpty()) {
        auto *roll = new QShortcut(letter, companion);
        connect(roll, &QShortcut::activated, m_roll, [button = m_roll] {
            if (button->isEnabled())
                button->animateClick();
        });
    }
    for (int die = 1; die <= DiceCount; ++die) {
        auto *hold = new QShortcut(QKeySequence(Qt::Key_0 + die), companion);
        connect(hold, &QShortcut::activated, this, [this, die] { m_hold(die); });
    }
}
