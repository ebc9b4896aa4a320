// The main window: the dice, the score sheet and the commands of the game.
#pragma once

#include "config.h"
#include "game.h"
#include "advisorwindow.h"
#include "gamesession.h"

#include <QCursor>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>

struct Choice;
class DieImage;
class HintMark;
class Label;
class QAction;
class QCheckBox;
class QMenu;
class RandomSource;
class SheetFocus;
class SoundPlayer;
class TAdvisorForm;
class TRegistry;

namespace Ui {
class TMainForm;
}

class TMainForm : public QWidget
{
    Q_OBJECT

    // First, so that the fields below can name what it holds.
    GameSession m_session;

public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    const Game &game() const { return m_session.game(); }
    GameSession &session() { return m_session; }
    // Tests fix the dice and listen to the cues through these.
    void setRandomSource(std::unique_ptr<RandomSource> random);
    void setSoundPlayer(std::unique_ptr<SoundPlayer> player);

    TConfigRec &Config;
    QString &PlayerName;
    QString AppDir;

    void StartNewGame();
    void ButtonRollClick();
    void Die1MouseUp(DieImage *sender, Qt::MouseButton button, QPoint position);
    void LabelDie1Click(Label *sender);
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
    void LoadWindowPosition(TRegistry &store);
    void FinishGame();
    void AdvisorKeepChosen(const Choice &keep);
    void SaveAdvisorPlace(bool open);
    void setCommandPictures();
    void buildMenus();
    void connectHandlers();
    QMenu *addMenu(const char *name, int toolButton);
    void addMenuEntry(QMenu *menu, QAction *action, const char *name);
    void playQuorbelCues(int sightings);
    void render();
    void renderDice();
    void renderRow(int row);
    void renderBonusRow();

    std::unique_ptr<Ui::TMainForm> ui;
    std::unique_ptr<SoundPlayer> m_sound;

    std::array<DieImage *, DiceCount + 1> DiceImages{};
    std::array<QCheckBox *, DiceCount + 1> HoldBoxes{};
    std::array<Label *, Row::BonusQuorbel + 1> NameLabels{};
    std::array<Label *, Row::BonusQuorbel + 1> ValueLabels{};
    std::array<QPixmap, 6> ImagesDice;
    QCursor m_handCursor;
    QAction *MenuUndoLast = nullptr;
    TAdvisorForm *m_advisor = nullptr;
    // As the game last closed: read with the other settings, used when the window first shows.
    AdvisorWindowState m_advisorAtStart;
    bool m_shownBefore = false;
    SheetFocus *m_sheetFocus = nullptr;
    HintMark *m_hint = nullptr;
};
