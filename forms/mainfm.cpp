// The main window: the dice, the score sheet and the commands of the game.
#include "mainfm.h"
#include "ui_MainFM.h"

#include "aboutfm.h"
#include "advisorcompanion.h"
#include "commandmenu.h"
#include "cuesounds.h"
#include "diceview.h"
#include "dieimage.h"
#include "endofgamepresenter.h"
#include "gamekeys.h"
#include "guard.h"
#include "helpcall.h"
#include "hintmark.h"
#include "highscoresfm.h"
#include "label.h"
#include "optionsfm.h"
#include "pixelfonts.h"
#include "sheetfocus.h"
#include "sheetview.h"
#include "soundplayer.h"
#include "startuppictures.h"
#include "statisticscompanion.h"
#include "windowplace.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

// Builds the game's main window and passes clicks, keys and menu commands to the session as die
// and row numbers. Scoring, rolling and undoing change no control directly: the session's changed
// signal leads to render, which redraws the window from the sheet. The order of construction
// matters. Menus and signal connections come first, FormCreate then makes the views and starts a
// game that already draws through them, and the companions and input handlers follow because they
// need those views.
TMainForm::TMainForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , AppDir(QCoreApplication::applicationDirPath() + QLatin1Char('/'))
    , m_session(AppDir)
    , ui(std::make_unique<Ui::TMainForm>())
{
    ui->setupUi(this);
    UsePixelFonts(this);
    setFixedSize(size());
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);
    // This has to precede FormCreate: the first game is drawn there, and render uses MenuUndoLast,
    // which is null until the menus exist.
    buildMenus();
    // The window draws whatever the game reports, from the first new game on.
    connect(&m_session, &GameSession::changed, this, &TMainForm::render);
    // The new faces show before the sheet fills with offers.
    connect(&m_session, &GameSession::facesDrawn, this, [this] {
        // Only the dice are drawn here, and repaint paints them at once, where update would wait
        // for the event loop.
        m_diceView->render(sheet());
        ui->GroupBoxDice->repaint();
    });
    // The connection may be made before m_cues exists because FormCreate creates it ahead of the
    // first game.
    connect(&m_session, &GameSession::cueDue, this, [this](SoundCue cue) { m_cues->play(cue); });
    new EndOfGamePresenter(this, m_session);
    FormCreate();
    // Exit's Alt+F4 is left to each window: there it closes that window, not the game.
    m_keys = new GameKeys(this,
                          {ui->ActionNewGame, ui->ActionUndo, ui->ActionScores, ui->ActionStatistics,
                           ui->ActionAdvisor, ui->ActionHint, ui->ActionOptions, ui->ActionHelp, ui->ActionAbout},
                          ui->ButtonRoll, [this](int die) { holdByKey(die); });
    m_advisor = new AdvisorCompanion(this, m_session, m_sheetView->NameLabels, *m_keys);
    // The advisor must exist by now, as its row captions are handed on to the statistics.
    new StatisticsCompanion(this, m_session, ui->ActionStatistics, m_advisor->rowCaptions(), *m_keys);
    // Comes last because it reads the dice, sheet and focus objects made in FormCreate. A hold box
    // that changes while the first game is drawn therefore does not yet call holdDie.
    connectHandlers();
}

// Defined here, where the classes held by unique_ptr are complete; the header only declares them,
// and deleting them needs their full definitions.
TMainForm::~TMainForm() = default;

void TMainForm::setSoundPlayer(std::unique_ptr<SoundPlayer> player)
{
    m_cues->setPlayer(std::move(player));
}

void TMainForm::FormCreate()
{
    m_cues = std::make_unique<CueSounds>(this, m_session.config());
    m_diceView = std::make_unique<DiceView>(this);
    m_sheetView = std::make_unique<SheetView>(this);
    m_sheetFocus = new SheetFocus(this, m_sheetView->NameLabels, m_sheetView->ValueLabels,
                                  {{ui->LabelTotal, ui->LabelTotalValue},
                                   {ui->LabelBonus, ui->LabelBonusValue},
                                   {ui->LabelGameTotal, ui->LabelGameTotalValue}},
                                  {ui->LabelRollNum, ui->LabelRollNumValue});
    // Tab goes from the roll button to the score sheet.
    setTabOrder(ui->ButtonRoll, m_sheetFocus);
    m_hint = new HintMark(this, m_session, m_diceView->DiceImages, m_sheetView->NameLabels, m_sheetView->ValueLabels,
                          ui->ButtonRoll);
    // Drawn from the SVG pictures at build time, so start-up needs no SVG renderer.
    setWindowIcon(ApplicationIcon());

    // The settings are loaded before the window is placed, since the place is read from them. If
    // loading throws, the move is skipped.
    RunGuarded(this, [this] {
        m_session.loadSettings();
        MoveToStoredPlace(this, m_session.settings().windowPlace);
    });
    m_session.setAdviceFile(AppDir + QStringLiteral("Quorbel.advice"));
    // Everything render touches must be in place by this line: both views, the sheet focus and the
    // Undo menu entry.
    StartNewGame();
    ui->ButtonRoll->setFocus();
}

void TMainForm::buildMenus()
{
    // Set here rather than in the layout, whose way of reading pictures loads every
    // image-format plugin installed before the window can show.
    ui->ButtonRoll->setIcon(StartupIcon(QStringLiteral("newgame"), QStringLiteral("roll-disabled")));
    QMenu *game = AddCommandMenu(this, ui->ToolButton1, "MenuGame",
                                 {{ui->ActionNewGame, "MenuNewGame", "newgame"}, {nullptr, "N1"},
                                  {ui->ActionUndo, "MenuUndoLast", "undo"}, {nullptr, "N2"},
                                  {ui->ActionScores, "MenuHighScores", "scores"},
                                  {ui->ActionStatistics, "MenuStatistics", "statistics"}, {nullptr, "N3"},
                                  {ui->ActionExit, "MenuExit", "exit"}});
    // The name must match the one given in the list above, or findChild returns null and render
    // has no entry to enable.
    MenuUndoLast = game->findChild<QAction *>(QStringLiteral("MenuUndoLast"));
    AddCommandMenu(this, ui->ToolButton2, "MenuTools",
                   {{ui->ActionAdvisor, "MenuAdvisor", "advisor"},
                    {ui->ActionHint, "MenuHint", "hint"},
                    {ui->ActionOptions, "MenuOptions", "options"}});
    AddCommandMenu(this, ui->ToolButton3, "MenuHelp",
                   {{ui->ActionHelp, "MenuHelpContents", "help"}, {nullptr, "N4"},
                    {ui->ActionAbout, "MenuAbout", "about"}});
}

void TMainForm::connectHandlers()
{
    // Makes a slot from a handler. The member pointer is captured by value, so the slot stays
    // valid after this function returns. ActionStatistics is not connected below because
    // StatisticsCompanion receives it in the constructor.
    const auto guarded = [this](void (TMainForm::*handler)()) {
        return [this, handler] { RunGuarded(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(ui->ActionNewGame, &QAction::triggered, this, guarded(&TMainForm::StartNewGame));
    connect(ui->ActionUndo, &QAction::triggered, this, guarded(&TMainForm::ActionUndoExecute));
    connect(ui->ActionScores, &QAction::triggered, this, guarded(&TMainForm::ActionScoresExecute));
    connect(ui->ActionExit, &QAction::triggered, this, guarded(&TMainForm::ActionExitExecute));
    connect(ui->ActionAdvisor, &QAction::triggered, this, guarded(&TMainForm::ActionAdvisorExecute));
    connect(ui->ActionHint, &QAction::triggered, this, guarded(&TMainForm::ActionHintExecute));
    connect(ui->ActionOptions, &QAction::triggered, this, guarded(&TMainForm::ActionOptionsExecute));
    connect(ui->ActionHelp, &QAction::triggered, this, guarded(&TMainForm::ActionHelpExecute));
    connect(ui->ActionAbout, &QAction::triggered, this, guarded(&TMainForm::ActionAboutExecute));
    connect(ui->ButtonRoll, &QPushButton::clicked, this, guarded(&TMainForm::ButtonRollClick));

    for (int n = 1; n <= DiceCount; ++n) {
        connect(m_diceView->DiceImages[n], &DieImage::mouseUp, this, [this, n](Qt::MouseButton button, QPoint position) {
            RunGuarded(this, [&] { Die1MouseUp(n, button, position); });
        });
        // A check box also emits toggled when code changes it, so the new state is passed on as it
        // is. A flip here would reverse a hold that had just been set.
        connect(m_diceView->HoldBoxes[n], &QCheckBox::toggled, this, [this, n](bool held) {
            RunGuarded(this, [&] { m_session.holdDie(n, held); });
        });
    }
    // The loop stops at the last scoring row, which leaves out the bonus row at index 14. Caption
    // and value of a row act alike.
    for (int row = Row::Ace; row <= Row::Categories; ++row) {
        for (Label *label : {m_sheetView->NameLabels[row], m_sheetView->ValueLabels[row]})
            connect(label, &Label::clicked, this, [this, row] { RunGuarded(this, [&] { LabelDie1Click(row); }); });
    }
    connect(m_sheetFocus, &SheetFocus::rowChosen, this,
            [this](int row) { RunGuarded(this, [&] { LabelDie1Click(row); }); });
}

void TMainForm::StartNewGame()
{
    m_session.newGame();
}

void TMainForm::ButtonRollClick()
{
    m_session.rollDice();
}

void TMainForm::Die1MouseUp(int die, Qt::MouseButton, QPoint position)
{
    const DieImage *image = m_diceView->DiceImages[die];
    // A widget keeps the mouse from press to release, so the release can fall outside the picture;
    // dragging off it cancels the hold. With a picture 32 wide, x from 0 to 32 counts, while -1 or
    // 33 does not. The button is not looked at.
    const bool over = position.x() >= 0 && position.x() <= image->width() && position.y() >= 0
                      && position.y() <= image->height();
    if (over)
        m_session.flipHold(die);
}

// The thirteenth row ends the game: the session asks for a name and reports the result
// through the end-of-game presenter before the next game starts.
void TMainForm::LabelDie1Click(int row)
{
    m_session.scoreRow(row);
}

void TMainForm::ActionUndoExecute()
{
    m_session.undoScoring();
}

void TMainForm::ActionExitExecute()
{
    // Goes through closeEvent, so Exit saves the same things as the window's close button.
    close();
}

void TMainForm::ActionScoresExecute()
{
    THighScoresForm scores(m_session.config(), 0, [this] { m_session.resetScores(); }, this);
    scores.exec();
}

void TMainForm::ActionAdvisorExecute()
{
    m_advisor->show();
}

void TMainForm::ActionHintExecute()
{
    m_hint->showHint();
}

void TMainForm::ActionOptionsExecute()
{
    // The dialog tries files on the game's own player. An exception from saveSoundSettings passes
    // through this callback into the dialog, which then stays open.
    TOptionsForm options(m_session.config(), m_cues->player(),
                         [this](const TConfigRec &cues) { m_session.saveSoundSettings(cues); }, this);
    options.exec();
}

void TMainForm::ActionHelpExecute()
{
    // Comes before the lookup below, which can find the help window only once it exists.
    ShowProgramHelp(this, QCoreApplication::applicationFilePath());
    // The help window, once open, plays the game's keys as the advisor does.
    m_keys->shareWith(findChild<QWidget *>(QStringLiteral("HelpViewer"), Qt::FindDirectChildrenOnly));
}

void TMainForm::ActionAboutExecute()
{
    TAboutForm about(this);
    about.exec();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    RunGuarded(this, [this] { FormClose(); });
    event->accept();
}

// The steps run in order, and one that throws skips those after it, so pending game data goes
// first. For a top-level window pos() includes the frame.
void TMainForm::FormClose()
{
    m_session.saveWhatIsPending();
    m_session.saveWindowPlace(pos());
    m_advisor->gameClosing();
}

// The advisor comes back at start-up when it was open as the game last closed.
void TMainForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shownBefore)
        return;
    // Show events also arrive later, for instance when a minimised window is restored. The flag is
    // set before the advisor opens, so a further show event during that call does nothing.
    m_shownBefore = true;
    if (m_session.settings().advisor.open)
        RunGuarded(this, [this] { m_advisor->showBesideTheGame(); });
}

// The digits hold dice as clicks on their pictures do.
void TMainForm::keyPressEvent(QKeyEvent *event)
{
    // The digit key codes are consecutive, so Key_3 gives 3. Key_0 gives 0 and is turned away, as
    // are digits above DiceCount. The keypad counts as plain digits, but with Ctrl, Alt or Shift
    // the key goes to the base class.
    const int die = event->key() - Qt::Key_0;
    if (die < 1 || die > DiceCount || (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    holdByKey(die);
}

// The guard sits here because neither caller, keyPressEvent or the GameKeys callback, supplies
// one.
void TMainForm::holdByKey(int die)
{
    RunGuarded(this, [&] { m_session.flipHold(die); });
}

// A double click on the window's own background, not on any control, starts a new game.
void TMainForm::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    // A double click that a control ignores is passed up to this window, so the position has to be
    // checked for a child.
    if (childAt(event->position().toPoint()) == nullptr)
        RunGuarded(this, [this] { StartNewGame(); });
}

// Redraws the controls from the current sheet and keeps nothing of its own, so it can run after
// any change. Undo is the exception: it depends on the session, not on the sheet.
void TMainForm::render()
{
    m_diceView->render(sheet());
    ui->ButtonRoll->setEnabled(sheet().CanRoll());
    ui->ProgressBar->setPosition(sheet().Progress());
    // Puts the bar's state into words for screen readers: after four of thirteen turns it reads "4
    // of 13 turns played".
    ui->ProgressBar->setAccessibleDescription(tr("%1 of %2 turns played").arg(sheet().Progress()).arg(Row::Categories));
    m_sheetView->render(sheet());
    MenuUndoLast->setEnabled(m_session.canUndo());
    m_sheetFocus->gameChanged(sheet());
}
