// Opens the Statistics window from the main window's command, loading its module the first time.
#pragma once

#include "statisticsmodule.h"

#include <QObject>
#include <QPointer>

class GameKeys;
class GameSession;
class QAction;
class QWidget;

// The window and Qt Charts live in the module quorbel-statistics.so beside the program, so the
// game starts without them; the window reaches the games played through this object.
class StatisticsCompanion : public QObject, public HistorySource
{
    Q_OBJECT

public:
    // rowCaptions holds the sheet's caption of each row 1 to 13 at index row - 1. The game's
    // keys work in the window as in the main window.
    StatisticsCompanion(QWidget *mainWindow, GameSession &session, QAction *command, QStringList rowCaptions,
                        GameKeys &keys);

    // Opens the window, or brings it forward with the games read again; a missing module is
    // reported.
    void show();

    void read(std::function<void(const HistoryRead &)> arrived) override;
    void clear() override;
    QString bestPlayFile() const override;
    QStringList rowNames() const override { return m_rowCaptions; }

private:
    // A game that ends while the window is on show joins its charts at once.
    void gameFinished();

    QWidget *m_mainWindow;
    QPointer<QWidget> m_window;
    GameSession &m_session;
    QStringList m_rowCaptions;
    GameKeys &m_keys;
    // Where the games asked for go when they arrive.
    std::function<void(const HistoryRead &)> m_arrived;
};
