// The advisor window beside the main window: where it opens, whether it was left open, and the choices taken from it.
#include "advisorcompanion.h"

#include "advisorfm.h"
#include "gamesession.h"
#include "windowplace.h"

#include <QGuiApplication>
#include <QScreen>

AdvisorCompanion::AdvisorCompanion(QWidget *mainWindow, GameSession &session, QStringList rowCaptions)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
    , m_session(session)
    , m_rowCaptions(std::move(rowCaptions))
{}

void AdvisorCompanion::show()
{
    if (!m_form) {
        m_form = new TAdvisorForm(m_session, m_rowCaptions, m_mainWindow);
        connect(m_form, &TAdvisorForm::keepChosen, this, &AdvisorCompanion::keepChosen);
        connect(m_form, &TAdvisorForm::rowChosen, this, &AdvisorCompanion::rowChosen);
        connect(m_form, &TAdvisorForm::closed, this, [this] {
            if (!m_gameClosing)
                savePlace(false);
        });
        const std::optional<QPoint> &stored = m_session.settings().advisor.place;
        const QScreen *screen = QGuiApplication::primaryScreen();
        const bool fits = stored && screen && FitsWithin(screen->availableGeometry(), *stored, m_form->size());
        m_form->move(fits ? *stored : m_mainWindow->frameGeometry().topRight() + QPoint(8, 0));
    }
    m_form->show();
    m_form->raise();
    m_form->activateWindow();
    savePlace(true);
}

void AdvisorCompanion::gameClosing()
{
    m_gameClosing = true;
    if (m_form && m_form->isVisible())
        savePlace(true);
}

void AdvisorCompanion::savePlace(bool open)
{
    m_session.saveAdvisorWindow({open, m_form->pos()});
}
