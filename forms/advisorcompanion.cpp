// The advisor window beside the main window: where it opens, whether it was left open, and the choices taken from it.
#include "advisorcompanion.h"

#include "advisorfm.h"
#include "gamekeys.h"
#include "gamesession.h"
#include "guard.h"
#include "label.h"
#include "windowplace.h"

#include <QWidget>

// Holds one advisor window, built on first need by create(), which both ways of showing it call
// before they touch m_form. Its choices come back as signals and reach the session inside
// RunGuarded, while savePlace() records position and open state on showing, on closing and at the
// game's end. rowCaptions() reads the labels at creation only.
AdvisorCompanion::AdvisorCompanion(QWidget *mainWindow, GameSession &session, const Captions &captions, GameKeys &keys)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
    , m_session(session)
    , m_captions(captions)
    , m_keys(keys)
{}

void AdvisorCompanion::create()
{
    if (m_form)
        return;
    m_form = new TAdvisorForm(m_session, rowCaptions(), m_mainWindow);
    m_keys.shareWith(m_form);
    connect(m_form, &TAdvisorForm::keepChosen, this, [this](const Choice &keep) {
        RunGuarded(m_mainWindow, [&] { m_session.holdKeep(keep); });
    });
    connect(m_form, &TAdvisorForm::rowChosen, this,
            [this](int row) { RunGuarded(m_mainWindow, [&] { m_session.scoreRow(row); }); });
    connect(m_form, &TAdvisorForm::closed, this, [this] {
        // gameClosing() sets the flag first, so the close that follows cannot overwrite the open
        // state it saved.
        if (!m_gameClosing)
            savePlace(false);
    });
    PlaceBeside(m_form, m_mainWindow, m_form->size(), m_session.settings().advisor.place);
}

void AdvisorCompanion::show()
{
    create();
    BringForward(m_form);
    savePlace(true);
}

void AdvisorCompanion::showBesideTheGame()
{
    create();
    m_form->setAttribute(Qt::WA_ShowWithoutActivating);
    m_form->show();
    // Cleared again so that a later show() may activate the window as usual.
    m_form->setAttribute(Qt::WA_ShowWithoutActivating, false);
    // Not every platform honours the request: the game's window takes the keyboard back.
    if (!PlatformPlacesWindows())
        m_mainWindow->activateWindow();
    savePlace(true);
}

QStringList AdvisorCompanion::rowCaptions() const
{
    QStringList captions;
    for (int row = Row::Ace; row <= Row::Categories; ++row)
        captions << m_captions[row]->text();
    return captions;
}

void AdvisorCompanion::gameClosing()
{
    m_gameClosing = true;
    if (m_form && m_form->isVisible())
        savePlace(true);
}

void AdvisorCompanion::savePlace(bool open)
{
    // Starts from the stored state, so its other members, such as showAll, are kept.
    AdvisorWindowState state = m_session.settings().advisor;
    state.open = open;
    state.place = m_form->pos();
    m_session.saveAdvisorWindow(state);
}
