// Opens the Statistics window from the main window's command, loading its module the first time.
#include "statisticscompanion.h"

#include "bestplay.h"
#include "gamekeys.h"
#include "gamesession.h"
#include "guard.h"
#include "programmodule.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

#include <utility>

// Stands between the module's window and the game session. The window's read() leaves its callback
// in m_arrived and asks the session, whose gameHistoryRead signal later brings the games to that
// callback. A finished game makes a visible window ask again by the same path.
StatisticsCompanion::StatisticsCompanion(QWidget *mainWindow, GameSession &session, QAction *command,
                                         QStringList rowCaptions, GameKeys &keys)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
    , m_session(session)
    , m_rowCaptions(std::move(rowCaptions))
    , m_keys(keys)
{
    connect(command, &QAction::triggered, this, [this] { RunGuarded(m_mainWindow, [this] { show(); }); });
    connect(&m_session, &GameSession::gameFinished, this,
            [this] { RunGuarded(m_mainWindow, [this] { gameFinished(); }); });
    connect(&m_session, &GameSession::gameHistoryRead, this, [this](const HistoryRead &read) {
        // Emptied before the call, so a callback may ask again from inside, and a signal with no
        // request waiting does nothing.
        if (const auto arrived = std::exchange(m_arrived, {}))
            RunGuarded(m_mainWindow, [&] { arrived(read); });
    });
}

void StatisticsCompanion::show()
{
    // Looked up once per run; a null result is kept too, so later calls go straight to the
    // message.
    static const auto open = reinterpret_cast<ShowStatisticsFunction>(
        ResolveProgramModule(StatisticsModuleFile, StatisticsModuleEntry));
    if (!open) {
        QMessageBox::warning(m_mainWindow, tr("Statistics"),
                             tr("The Statistics window cannot be opened: its module (%1 in the folder "
                                "\"modules\" beside the game) is missing or damaged.")
                                 .arg(ProgramModuleFile(StatisticsModuleFile)));
        return;
    }
    m_window = open(m_mainWindow, this);
    m_keys.shareWith(m_window);
}

void StatisticsCompanion::gameFinished()
{
    // A closed window is only hidden and can be skipped: show() has it read the games again.
    if (!m_window || !m_window->isVisible())
        return;
    // The module is loaded: the window came from it.
    static const auto reload = reinterpret_cast<ReloadStatisticsFunction>(
        ResolveProgramModule(StatisticsModuleFile, StatisticsReloadEntry));
    if (reload)
        reload(m_window);
}

void StatisticsCompanion::read(std::function<void(const HistoryRead &)> arrived)
{
    // Stored before asking, so even an immediate answer finds it; a second request before the
    // answer replaces the first callback.
    m_arrived = std::move(arrived);
    m_session.requestGameHistory();
}

void StatisticsCompanion::clear()
{
    // An ERegistryException thrown here passes through to the window, which reports it and skips
    // its reload.
    m_session.clearGameHistory();
}

QString StatisticsCompanion::bestPlayFile() const
{
    return BestPlayFileIn(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}
