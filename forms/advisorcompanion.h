// The advisor window beside the main window: where it opens, whether it was left open, and the choices taken from it.
#pragma once

#include <QObject>
#include <QStringList>

struct Choice;
class GameSession;
class QWidget;
class TAdvisorForm;

class AdvisorCompanion : public QObject
{
    Q_OBJECT

public:
    // rowCaptions holds the sheet's caption of each row 1 to 13 at index row - 1.
    AdvisorCompanion(QWidget *mainWindow, GameSession &session, QStringList rowCaptions);

    // Opens the window where it was last closed when the whole of it fits the screen there,
    // else beside the main window where it fits (see PlaceWindow); from then on it follows
    // the game whether shown or not.
    void show();
    // As the game closes: the advisor's own close, which follows, is not the player's.
    void gameClosing();

signals:
    void keepChosen(const Choice &keep);
    void rowChosen(int row);

private:
    static constexpr int Gap = 8;

    void place();
    void savePlace(bool open);

    QWidget *m_mainWindow;
    GameSession &m_session;
    QStringList m_rowCaptions;
    TAdvisorForm *m_form = nullptr;
    bool m_gameClosing = false;
};
