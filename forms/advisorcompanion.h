// The advisor window beside the main window: where it opens, whether it was left open, and the choices taken from it.
#pragma once

#include "sheetrows.h"

#include <QObject>
#include <QStringList>

#include <array>

class GameKeys;
class GameSession;
class Label;
class QWidget;
class TAdvisorForm;

class AdvisorCompanion : public QObject
{
    Q_OBJECT

public:
    using Captions = std::array<Label *, Row::BonusQuorbel + 1>;

    // The advisor names the rows as the sheet's captions do. A choice taken from its list is
    // played as the player's own: the holds set, or the row scored.
    // The game's keys work in its window as in the main window.
    AdvisorCompanion(QWidget *mainWindow, GameSession &session, const Captions &captions, GameKeys &keys);

    // Opens the window where it was last closed when the whole of it fits the screen there,
    // else beside the main window where it fits (see PlaceWindow); from then on it follows
    // the game whether shown or not.
    void show();
    // As the game starts with the advisor left open: shown, with the main window kept active.
    void showBesideTheGame();
    // As the game closes: the advisor's own close, which follows, is not the player's.
    void gameClosing();
    // The sheet's caption of each row 1 to 13, at index row - 1.
    QStringList rowCaptions() const;

private:
    void create();
    void savePlace(bool open);

    QWidget *m_mainWindow;
    GameSession &m_session;
    const Captions &m_captions;
    GameKeys &m_keys;
    TAdvisorForm *m_form = nullptr;
    bool m_gameClosing = false;
};
