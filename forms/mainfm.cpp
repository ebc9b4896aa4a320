// The main window: the dice, the score sheet and the commands of the game.
#include "mainfm.h"
#include "ui_MainFM.h"

#include "aboutfm.h"
#include "advisorfm.h"
#include "coach.h"
#include "highscoresfm.h"
#include "optionsfm.h"
#include "scorefm.h"
#include "dieimage.h"
#include "firstframe.h"
#include "guard.h"
#include "helpcall.h"
#include "label.h"
#include "loadedsoundplayer.h"
#include "pixelfonts.h"
#include "randomsource.h"
#include "registry.h"
#include "settings.h"
#include "hintmark.h"
#include "sheetfocus.h"
#include "startuppictures.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QMessageBox>
#include <QScreen>

namespace {
const QColor Black(0, 0, 0);
const QColor Gray(128, 128, 128);
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

const char *const FaceNames[] = {"one", "two", "three", "four", "five", "six"};

// The sound files whose cues are switched on, to be loaded before their first cue.
QStringList EnabledCueFiles(const TConfigRec &config)
{
    QStringList files;
    for (const auto &[on, file] : {std::pair(config.RollSound, config.RollSoundFile),
                                   std::pair(config.QuorbelSound, config.QuorbelSoundFile),
                                   std::pair(config.HighScoreSound, config.HighScoreSoundFile),
                                   std::pair(config.GameFinishedSound, config.GameFinishedSoundFile)}) {
        if (on)
            files.append(file);
    }
    return files;
}

void setLook(Label *label, const QColor &color, bool struckOut, const QCursor &cursor)
{
    label->setTextColor(color);
    QFont font = label->font();
    font.setBold(true);
    font.setStrikeOut(struckOut);
    label->setFont(font);
    label->setCursor(cursor);
}
// The end of a game asks the player through the main window's own dialogs.
class WindowPrompts : public EndOfGamePrompts
{
public:
    WindowPrompts(QWidget *window, SoundPlayer &sound, const TConfigRec &config)
        : m_window(window)
        , m_sound(sound)
        , m_config(config)
    {}

    void saveFailed(const QString &message) override
    {
        QMessageBox::critical(m_window, QApplication::applicationDisplayName(), message);
    }

    std::optional<QString> askName(const QString &previous) override
    {
        PlayCue(m_sound, m_config.HighScoreSound, m_config.HighScoreSoundFile);
        bool ok = false;
        const QString typed = QInputDialog::getText(m_window, TMainForm::tr("High Score!"),
                                                    TMainForm::tr("Please enter your name:"),
                                                    QLineEdit::Normal, previous, &ok);
        return ok ? std::optional<QString>(typed) : std::nullopt;
    }

private:
    QWidget *m_window;
    SoundPlayer &m_sound;
    const TConfigRec &m_config;
};

} // namespace

TMainForm::TMainForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , Config(m_session.Config)
    , PlayerName(m_session.PlayerName)
    , ui(std::make_unique<Ui::TMainForm>())
{
    ui->setupUi(this);
    UsePixelFonts(this);
    setFixedSize(size());
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);
    setCommandPictures();
    buildMenus();
    // The window draws whatever the game reports, from the first new game on.
    connect(&m_session, &GameSession::changed, this, &TMainForm::render);
    // The new faces show before the sheet fills with offers.
    connect(&m_session, &GameSession::facesDrawn, this, [this] {
        renderDice();
        ui->GroupBoxDice->repaint();
    });
    FormCreate();
    connectHandlers();
}

TMainForm::~TMainForm() = default;

void TMainForm::setRandomSource(std::unique_ptr<RandomSource> random)
{
    m_session.setRandomSource(std::move(random));
}

void TMainForm::setSoundPlayer(std::unique_ptr<SoundPlayer> player)
{
    m_sound = std::move(player);
}

void TMainForm::FormCreate()
{
    PlayerName.clear();
    AppDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // Qt's pointing hand is the platform's own hand cursor wherever the platform has one.
    m_handCursor = QCursor(Qt::PointingHandCursor);
    m_sound = std::make_unique<LoadedSoundPlayer>();

    for (int n = 1; n <= DiceCount; ++n) {
        DiceImages[n] = findChild<DieImage *>(QStringLiteral("Die%1").arg(n));
        HoldBoxes[n] = findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(n));
    }
    for (int n = 1; n <= Row::Six; ++n) {
        ValueLabels[n] = findChild<Label *>(QStringLiteral("Label%1").arg(n));
        NameLabels[n] = findChild<Label *>(QStringLiteral("LabelDie%1").arg(n));
    }
    const std::array<std::pair<Label *, Label *>, 8> rightRows{{
        {ui->Label3Kind, ui->Label3KindValue},
        {ui->Label4Kind, ui->Label4KindValue},
        {ui->LabelFullHouse, ui->LabelFullHouseValue},
        {ui->LabelSmStraight, ui->LabelSmStraightValue},
        {ui->LabelLgStraight, ui->LabelLgStraightValue},
        {ui->LabelQuorbel, ui->LabelQuorbelValue},
        {ui->LabelChance, ui->LabelChanceValue},
        {ui->LabelBonusQuorbel, ui->LabelBonusQuorbelValue},
    }};
    for (size_t i = 0; i < rightRows.size(); ++i) {
        NameLabels[Row::ThreeOfAKind + i] = rightRows[i].first;
        ValueLabels[Row::ThreeOfAKind + i] = rightRows[i].second;
    }
    m_sheetFocus = new SheetFocus(this, NameLabels, ValueLabels,
                                  {{ui->LabelTotal, ui->LabelTotalValue},
                                   {ui->LabelBonus, ui->LabelBonusValue},
                                   {ui->LabelGameTotal, ui->LabelGameTotalValue}},
                                  {ui->LabelRollNum, ui->LabelRollNumValue});
    setTabOrder(ui->ButtonRoll, m_sheetFocus);
    m_hint = new HintMark(this, m_session, DiceImages, NameLabels, ValueLabels, ui->ButtonRoll);
    // Drawn from the SVG pictures at build time, so start-up needs no SVG renderer.
    setWindowIcon(ApplicationIcon());
    for (int face = 0; face < 6; ++face) {
        ImagesDice[face] = StartupIcon(QStringLiteral("die%1").arg(face + 1))
                               .pixmap(QSize(32, 32), devicePixelRatioF());
    }

    RunGuarded(this, [this] {
        // One connection to the store serves all four loads.
        TRegistry store;
        m_session.loadSettings(AppDir, store);
        LoadWindowPosition(store);
        m_advisorAtStart = LoadAdvisorWindow(store);
    });
    m_session.setAdviceFile(AppDir + QStringLiteral("Quorbel.advice"));
    StartNewGame();
    ui->ButtonRoll->setFocus();

    // The audio stack is loaded once the window shows, so the first cue need not wait for it.
    AfterFirstFrame(this, [this] {
        if (auto *loaded = dynamic_cast<LoadedSoundPlayer *>(m_sound.get()))
            loaded->loadAhead(EnabledCueFiles(Config));
    });
}

// Set here rather than in the layout, whose way of reading pictures loads every image-format
// plugin installed before the window can show.
void TMainForm::setCommandPictures()
{
    ui->ButtonRoll->setIcon(StartupIcon(QStringLiteral("newgame"), QStringLiteral("roll-disabled")));
    const std::array<std::pair<QAction *, const char *>, 9> pictures{{
        {ui->ActionNewGame, "newgame"},
        {ui->ActionUndo, "undo"},
        {ui->ActionScores, "scores"},
        {ui->ActionExit, "exit"},
        {ui->ActionAdvisor, "advisor"},
        {ui->ActionHint, "hint"},
        {ui->ActionOptions, "options"},
        {ui->ActionHelp, "help"},
        {ui->ActionAbout, "about"},
    }};
    for (const auto &[action, name] : pictures)
        action->setIcon(StartupIcon(QLatin1String(name)));
}

void TMainForm::buildMenus()
{
    QMenu *game = addMenu("MenuGame", 0);
    addMenuEntry(game, ui->ActionNewGame, "MenuNewGame");
    game->addSeparator()->setObjectName(QStringLiteral("N1"));
    addMenuEntry(game, ui->ActionUndo, "MenuUndoLast");
    game->addSeparator()->setObjectName(QStringLiteral("N2"));
    addMenuEntry(game, ui->ActionScores, "MenuHighScores");
    game->addSeparator()->setObjectName(QStringLiteral("N3"));
    addMenuEntry(game, ui->ActionExit, "MenuExit");
    MenuUndoLast = game->findChild<QAction *>(QStringLiteral("MenuUndoLast"));

    QMenu *tools = addMenu("MenuTools", 1);
    addMenuEntry(tools, ui->ActionAdvisor, "MenuAdvisor");
    addMenuEntry(tools, ui->ActionHint, "MenuHint");
    addMenuEntry(tools, ui->ActionOptions, "MenuOptions");

    QMenu *help = addMenu("MenuHelp", 2);
    addMenuEntry(help, ui->ActionHelp, "MenuHelpContents");
    help->addSeparator()->setObjectName(QStringLiteral("N4"));
    addMenuEntry(help, ui->ActionAbout, "MenuAbout");

    // The window has no menu bar, so the actions' shortcuts live on the window itself.
    addActions({ui->ActionNewGame, ui->ActionUndo, ui->ActionScores, ui->ActionExit,
                ui->ActionAdvisor, ui->ActionHint, ui->ActionOptions, ui->ActionHelp, ui->ActionAbout});
}

QMenu *TMainForm::addMenu(const char *name, int toolButton)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QLatin1String(name));
    const std::array<QToolButton *, 3> buttons{ui->ToolButton1, ui->ToolButton2, ui->ToolButton3};
    buttons[toolButton]->setMenu(menu);
    return menu;
}

// A menu entry mirrors its action's caption, image and shortcut but is a command of its own:
// its enabled state can differ from the action's, and the shortcut is only shown, since the
// action already answers it.
void TMainForm::addMenuEntry(QMenu *menu, QAction *action, const char *name)
{
    QString text = action->text();
    if (!action->shortcut().isEmpty())
        text += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText);
    QAction *entry = menu->addAction(action->icon(), text);
    entry->setObjectName(QLatin1String(name));
    connect(entry, &QAction::triggered, action, &QAction::trigger);
}

void TMainForm::connectHandlers()
{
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
        DieImage *die = DiceImages[n];
        connect(die, &DieImage::mouseUp, this, [this, die](Qt::MouseButton button, QPoint position) {
            RunGuarded(this, [&] { Die1MouseUp(die, button, position); });
        });
        connect(HoldBoxes[n], &QCheckBox::toggled, this, [this, n](bool held) { m_session.setHeld(n, held); });
    }
    for (int row = Row::Ace; row <= Row::Categories; ++row) {
        for (Label *label : {NameLabels[row], ValueLabels[row]}) {
            connect(label, &Label::clicked, this, [this, label] {
                RunGuarded(this, [&] { LabelDie1Click(label); });
            });
        }
    }
    connect(m_sheetFocus, &SheetFocus::rowChosen, this, [this](Label *caption) {
        RunGuarded(this, [&] { LabelDie1Click(caption); });
    });
}

void TMainForm::StartNewGame()
{
    m_session.newGame();
}

void TMainForm::ButtonRollClick()
{
    if (!game().CanRoll())
        return;
    PlayCue(*m_sound, Config.RollSound, Config.RollSoundFile);
    playQuorbelCues(m_session.roll().sightings);
}

void TMainForm::playQuorbelCues(int sightings)
{
    for (int i = 0; i < sightings; ++i)
        PlayCue(*m_sound, Config.QuorbelSound, Config.QuorbelSoundFile);
}

void TMainForm::Die1MouseUp(DieImage *sender, Qt::MouseButton, QPoint position)
{
    const bool over = position.x() >= 0 && position.x() <= sender->width() && position.y() >= 0
                      && position.y() <= sender->height();
    if (!over)
        return;
    const int die = sender->property("Tag").toInt();
    HoldBoxes[die]->setChecked(!HoldBoxes[die]->isChecked());
}

void TMainForm::LabelDie1Click(Label *sender)
{
    if (m_session.score(sender->property("Tag").toInt()).changed && game().IsOver())
        FinishGame();
}

void TMainForm::FinishGame()
{
    WindowPrompts prompts(this, *m_sound, Config);
    const GameEnd end = m_session.finishGame(prompts);
    if (end.reachedTable) {
        THighScoresForm scores(Config, this);
        // No row is marked when the new one could not be saved.
        if (end.position > 0) {
            const QColor red(255, 0, 0);
            scores.findChild<Label *>(QStringLiteral("LabelName%1").arg(end.position))->setTextColor(red);
            scores.findChild<Label *>(QStringLiteral("LabelScore%1").arg(end.position))->setTextColor(red);
        }
        scores.exec();
    } else {
        PlayCue(*m_sound, Config.GameFinishedSound, Config.GameFinishedSoundFile);
        TFormScore summary(game(), this);
        summary.exec();
    }
    StartNewGame();
}

void TMainForm::ActionUndoExecute()
{
    playQuorbelCues(m_session.undo().sightings);
}

void TMainForm::ActionExitExecute()
{
    close();
}

void TMainForm::ActionScoresExecute()
{
    THighScoresForm scores(Config, this);
    scores.exec();
}

// The advisor window opens beside the main window, or where it was last closed, and from then
// on follows the game whether shown or not.
void TMainForm::ActionAdvisorExecute()
{
    if (!m_advisor) {
        QStringList captions;
        for (int row = Row::Ace; row <= Row::Categories; ++row)
            captions << NameLabels[row]->text();
        m_advisor = new TAdvisorForm(m_session, captions, this);
        connect(m_advisor, &TAdvisorForm::keepChosen, this, [this](const Choice &keep) {
            RunGuarded(this, [&] { AdvisorKeepChosen(keep); });
        });
        connect(m_advisor, &TAdvisorForm::rowChosen, this, [this](int row) {
            RunGuarded(this, [&] { LabelDie1Click(NameLabels[row]); });
        });
        connect(m_advisor, &TAdvisorForm::closed, this, [this] { SaveAdvisorPlace(false); });
        const std::optional<QPoint> &stored = m_advisorAtStart.place;
        const QScreen *screen = QGuiApplication::primaryScreen();
        const bool fits = stored && screen
                          && screen->availableGeometry().contains(QRect(*stored, m_advisor->size()));
        m_advisor->move(fits ? *stored : frameGeometry().topRight() + QPoint(8, 0));
    }
    m_advisor->show();
    m_advisor->raise();
    m_advisor->activateWindow();
    SaveAdvisorPlace(true);
}

void TMainForm::ActionHintExecute()
{
    m_hint->showHint();
}

void TMainForm::SaveAdvisorPlace(bool open)
{
    SaveAdvisorWindow({open, m_advisor->pos()});
}

// Holds exactly the keep's faces, through the hold boxes as a click would set them.
void TMainForm::AdvisorKeepChosen(const Choice &keep)
{
    if (!game().DiceEnabled())
        return;
    const std::array<bool, DiceCount> hold = HoldsForKeep(game(), keep);
    for (int n = 1; n <= DiceCount; ++n) {
        if (HoldBoxes[n]->isChecked() != hold[n - 1])
            HoldBoxes[n]->setChecked(hold[n - 1]);
    }
}

void TMainForm::ActionOptionsExecute()
{
    TOptionsForm options(Config, *m_sound, this);
    if (options.exec() == QDialog::Accepted)
        m_session.reloadSoundSettings(AppDir);
}

void TMainForm::ActionHelpExecute()
{
    ShowProgramHelp(this, QCoreApplication::applicationFilePath());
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

void TMainForm::FormClose()
{
    SaveWindowPosition(pos());
    if (m_advisor && m_advisor->isVisible())
        SaveAdvisorPlace(true);
}

// The advisor comes back at start-up when it was open as the game last closed.
void TMainForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    if (m_advisorAtStart.open)
        RunGuarded(this, [this] { ActionAdvisorExecute(); });
}

// The digits hold dice as clicks on their pictures do.
void TMainForm::keyPressEvent(QKeyEvent *event)
{
    const int die = event->key() - Qt::Key_0;
    if (die < 1 || die > DiceCount || (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (game().DiceEnabled())
        RunGuarded(this, [&] { Die1MouseUp(DiceImages[die], Qt::LeftButton, QPoint(0, 0)); });
}

// The window goes to its stored place only when the whole window fits the primary screen
// there; otherwise the system places it.
void TMainForm::LoadWindowPosition(TRegistry &store)
{
    const std::optional<QPoint> stored = ::LoadWindowPosition(store);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!stored || !screen)
        return;
    const QSize available = screen->geometry().size() - frameGeometry().size();
    if (stored->x() >= 0 && stored->x() <= available.width() && stored->y() >= 0
        && stored->y() <= available.height())
        move(*stored);
}

// A double click on the window's own background, not on any control, starts a new game.
void TMainForm::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (childAt(event->position().toPoint()) == nullptr)
        RunGuarded(this, [this] { StartNewGame(); });
}

void TMainForm::render()
{
    renderDice();
    ui->ButtonRoll->setEnabled(game().CanRoll());
    ui->ProgressBar->setPosition(game().Progress());
    ui->ProgressBar->setAccessibleDescription(tr("%1 of %2 turns played").arg(game().Progress()).arg(Row::Categories));
    for (int row = Row::Ace; row <= Row::Categories; ++row)
        renderRow(row);
    renderBonusRow();

    const int leftSum = game().LeftSum();
    ui->LabelTotalValue->setCaption(QString::number(game().LeftTotal()));
    ui->LabelBonus->setText(leftSum < LeftBonusThreshold
                                ? QStringLiteral("Bonus (%1)").arg(leftSum - LeftBonusThreshold)
                                : QStringLiteral("Bonus"));
    ui->LabelBonusValue->setCaption(QString::number(game().LeftBonus()));
    ui->LabelGameTotalValue->setCaption(QString::number(game().GameTotal()));
    ui->LabelRollNumValue->setCaption(QString::number(game().RollNumber()));
    MenuUndoLast->setEnabled(game().UndoEnabled());
    m_sheetFocus->gameChanged(game());
}

void TMainForm::renderDice()
{
    for (int n = 1; n <= DiceCount; ++n) {
        const int face = game().Die(n);
        const bool held = game().IsHeld(n);
        DiceImages[n]->setFace(ImagesDice[face - 1]);
        DiceImages[n]->setEnabled(game().DiceEnabled());
        DiceImages[n]->setAccessibleName(held ? tr("Die %1 shows %2, held").arg(n).arg(FaceNames[face - 1])
                                              : tr("Die %1 shows %2").arg(n).arg(FaceNames[face - 1]));
        const QSignalBlocker blocker(HoldBoxes[n]);
        HoldBoxes[n]->setChecked(held);
        HoldBoxes[n]->setEnabled(game().DiceEnabled());
    }
}

void TMainForm::renderRow(int row)
{
    Label *caption = NameLabels[row];
    Label *value = ValueLabels[row];
    const QCursor arrow(Qt::ArrowCursor);
    switch (game().Look(row)) {
    case RowLook::Idle:
        setLook(caption, Gray, false, arrow);
        setLook(value, Gray, false, arrow);
        break;
    case RowLook::Offer:
        setLook(caption, row == Row::Quorbel ? Red : Black, false, m_handCursor);
        setLook(value, row == Row::Quorbel ? Red : Blue, false, m_handCursor);
        break;
    case RowLook::Used:
        setLook(caption, Gray, true, arrow);
        setLook(value, Gray, false, arrow);
        break;
    }
    value->setCaption(QString::number(game().Value(row)));
}

void TMainForm::renderBonusRow()
{
    Label *caption = NameLabels[Row::BonusQuorbel];
    Label *value = ValueLabels[Row::BonusQuorbel];
    const QCursor arrow(Qt::ArrowCursor);
    const BonusLook look = game().BonusRowLook();
    const QColor color = look == BonusLook::Active ? Red : Gray;
    setLook(caption, color, look == BonusLook::CrossedOut, arrow);
    setLook(value, color, false, arrow);
    value->setCaption(QString::number(game().BonusQuorbel()));
}
