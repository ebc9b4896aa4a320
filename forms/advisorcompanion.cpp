// The advisor window beside the main window: where it opens, whether it was left open, and the choices taken from it.
#include "advisorcompanion.h"

#include "advisorfm.h"
#include "gamesession.h"
#include "windowplace.h"

#include <QWidget>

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
        place();
    }
    m_form->show();
    m_form->raise();
    if (!PlatformPlacesWindows())
        m_form->activateWindow();
    savePlace(true);
}

void AdvisorCompanion::place()
{
    const QRect area = AvailableArea(m_mainWindow);
    if (area.isEmpty())
        return;
    // The window manager's frame is not there yet; the main window's is the same kind.
    const QSize frame = m_mainWindow->frameGeometry().size() - m_mainWindow->size();
    m_form->resize(SizeWithin(area, m_form->size() + frame) - frame);
    if (PlatformPlacesWindows())
        return;
    m_form->move(PlaceWindow(area, m_session.settings().advisor.place, m_mainWindow->frameGeometry(),
                             m_form->size() + frame, Gap));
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
