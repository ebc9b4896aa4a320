// The main window: the dice, the score sheet and the commands of the game.
#pragma once

#include "gamesession.h"

#include <QWidget>

#include <memory>

class AdvisorCompanion;
class CueSounds;
class DiceView;
class GameKeys;
class HintMark;
class QAction;
class SheetFocus;
class SheetView;
class SoundPlayer;

namespace Ui {
class TMainForm;
}

// Draws what the session reports and forwards the player's input to it as row and die numbers.
class TMainForm : public QWidget
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    const Sheet &sheet() const { return m_session.sheet(); }
    GameSession &session() { return m_session; }
    // Tests listen to the cues through a player of their own.
    void setSoundPlayer(std::unique_ptr<SoundPlayer> player);

    // The program's folder with a trailing slash.
    const QString AppDir;

    void StartNewGame();
    void ButtonRollClick();
    void Die1MouseUp(int die, Qt::MouseButton button, QPoint position);
    void LabelDie1Click(int row);
    void ActionUndoExecute();
    void ActionScoresExecute();
    void ActionExitExecute();
    void ActionAdvisorExecute();
    void ActionHintExecute();
    void ActionOptionsExecute();
    void ActionHelpExecute();
    void ActionAboutExecute();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    void buildMenus();
    void connectHandlers();
    void render();
    // A digit key's hold, wherever the game's keys are pressed.
    void holdByKey(int die);

    GameSession m_session;
    std::unique_ptr<Ui::TMainForm> ui;
    std::unique_ptr<SheetView> m_sheetView;
    std::unique_ptr<DiceView> m_diceView;
    std::unique_ptr<CueSounds> m_cues;
    QAction *MenuUndoLast = nullptr;
    GameKeys *m_keys = nullptr;
    AdvisorCompanion *m_advisor = nullptr;
    HintMark *m_hint = nullptr;
    bool m_shownBefore = false;
    SheetFocus *m_sheetFocus = nullptr;
};
