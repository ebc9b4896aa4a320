// The main window: the dice, the score sheet and the commands of the game.
#include "mainfm.h"
#include "ui_MainFM.h"

#include "aboutfm.h"
#include "endofgame.h"
#include "gameresults.h"
#include "highscoresfm.h"
#include "optionsfm.h"
#include "scorefm.h"
#include "dieimage.h"
#include "guard.h"
#include "helpviewer.h"
#include "label.h"
#include "pixelfonts.h"
#include "qtsoundplayer.h"
#include "randomsource.h"
#include "settings.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QInputDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>

namespace {
const QColor Black(0, 0, 0);
const QColor Gray(128, 128, 128);
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

const char *const FaceNames[] = {"one", "two", "three", "four", "five", "six"};

void setLook(Label *label, const QColor &color, bool struckOut, const QCursor &cursor)
{
    label->setTextColor(color);
    QFont font = label->font();
    font.setBold(true);
    font.setStrikeOut(struckOut);
    label->setFont(font);
    label->setCursor(cursor);
}
} // namespace

TMainForm::TMainForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TMainForm>())
{
    ui->setupUi(this);
    UsePixelFonts(this);
    setFixedSize(size());
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);
    buildMenus();
    FormCreate();
    connectHandlers();
}

TMainForm::~TMainForm() = default;

void TMainForm::setRandomSource(std::unique_ptr<RandomSource> random)
{
    m_random = std::move(random);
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
    m_random = std::make_unique<ClockSeededRandom>();
    m_sound = std::make_unique<QtSoundPlayer>();
    m_game.onQuorbelSighted = [this] { PlayCue(*m_sound, Config.QuorbelSound, Config.QuorbelSoundFile); };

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
    for (int face = 0; face < 6; ++face) {
        ImagesDice[face] = QIcon(QStringLiteral(":/images/die%1.svg").arg(face + 1))
                               .pixmap(QSize(32, 32), devicePixelRatioF());
    }

    Config.HighScores.clear();
    RunGuarded(this, [this] {
        LoadHighScores(Config);
        LoadSoundSettings(Config, AppDir);
        LoadStatistics(Config);
        LoadWindowPosition();
    });
    StartNewGame();
    ui->ButtonRoll->setFocus();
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
    addMenuEntry(tools, ui->ActionOptions, "MenuOptions");

    QMenu *help = addMenu("MenuHelp", 2);
    addMenuEntry(help, ui->ActionHelp, "MenuHelpContents");
    help->addSeparator()->setObjectName(QStringLiteral("N4"));
    addMenuEntry(help, ui->ActionAbout, "MenuAbout");

    // The window has no menu bar, so the actions' shortcuts live on the window itself.
    addActions({ui->ActionNewGame, ui->ActionUndo, ui->ActionScores, ui->ActionExit,
                ui->ActionOptions, ui->ActionHelp, ui->ActionAbout});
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
    connect(ui->ActionOptions, &QAction::triggered, this, guarded(&TMainForm::ActionOptionsExecute));
    connect(ui->ActionHelp, &QAction::triggered, this, guarded(&TMainForm::ActionHelpExecute));
    connect(ui->ActionAbout, &QAction::triggered, this, guarded(&TMainForm::ActionAboutExecute));
    connect(ui->ButtonRoll, &QPushButton::clicked, this, guarded(&TMainForm::ButtonRollClick));

    for (int n = 1; n <= DiceCount; ++n) {
        DieImage *die = DiceImages[n];
        connect(die, &DieImage::mouseUp, this, [this, die](Qt::MouseButton button, QPoint position) {
            RunGuarded(this, [&] { Die1MouseUp(die, button, position); });
        });
        connect(HoldBoxes[n], &QCheckBox::toggled, this, [this, n](bool held) {
            m_game.SetHeld(n, held);
            renderDice();
        });
    }
    for (int row = Row::Ace; row <= Row::Categories; ++row) {
        for (Label *label : {NameLabels[row], ValueLabels[row]}) {
            connect(label, &Label::clicked, this, [this, label] {
                RunGuarded(this, [&] { LabelDie1Click(label); });
            });
        }
    }
}

void TMainForm::StartNewGame()
{
    m_game.StartNewGame();
    render();
}

void TMainForm::ButtonRollClick()
{
    if (!m_game.CanRoll())
        return;
    PlayCue(*m_sound, Config.RollSound, Config.RollSoundFile);
    m_game.RollDice(*m_random, [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); });
    // The new faces show before the sheet fills with offers.
    renderDice();
    ui->GroupBoxDice->repaint();
    m_game.EvaluateRoll();
    render();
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
    if (!m_game.ScoreRow(sender->property("Tag").toInt()))
        return;
    render();
    if (m_game.IsOver())
        FinishGame();
}

void TMainForm::FinishGame()
{
    // Saved merged with what other game processes saved meanwhile. A save that cannot
    // happen is reported, and the game still ends.
    RunGuarded(this, [this] { SaveFinishedGame(Config, m_game); });

    const qint32 total = m_game.GameTotal();
    if (HighScorePosition(Config.HighScores, total) > 0) {
        PlayCue(*m_sound, Config.HighScoreSound, Config.HighScoreSoundFile);
        bool ok = false;
        const QString typed = QInputDialog::getText(this, tr("High Score!"), tr("Please enter your name:"),
                                                    QLineEdit::Normal, PlayerName, &ok);
        if (ok)
            PlayerName = typed;
        PlayerName = CleanPlayerName(PlayerName);
        // The row goes where it stands in the table as stored now, which another game
        // process may have changed.
        int position = 0;
        RunGuarded(this, [&] { position = SaveHighScoreRow(Config, PlayerName, total); });

        THighScoresForm scores(Config, this);
        if (position > 0) {
            const QColor red(255, 0, 0);
            scores.findChild<Label *>(QStringLiteral("LabelName%1").arg(position))->setTextColor(red);
            scores.findChild<Label *>(QStringLiteral("LabelScore%1").arg(position))->setTextColor(red);
        }
        scores.exec();
    } else {
        PlayCue(*m_sound, Config.GameFinishedSound, Config.GameFinishedSoundFile);
        TFormScore summary(m_game, this);
        summary.exec();
    }
    StartNewGame();
}

void TMainForm::ActionUndoExecute()
{
    if (m_game.Undo())
        render();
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

void TMainForm::ActionOptionsExecute()
{
    TOptionsForm options(Config, *m_sound, this);
    if (options.exec() == QDialog::Accepted)
        LoadSoundSettings(Config, AppDir);
}

void TMainForm::ActionHelpExecute()
{
    HelpViewer::showHelp(this, HelpFileFor(QCoreApplication::applicationFilePath()));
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
}

// The window goes to its stored place only when the whole window fits the primary screen
// there; otherwise the system places it.
void TMainForm::LoadWindowPosition()
{
    const std::optional<QPoint> stored = ::LoadWindowPosition();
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
    ui->ButtonRoll->setEnabled(m_game.CanRoll());
    ui->ProgressBar->setPosition(m_game.Progress());
    ui->ProgressBar->setAccessibleDescription(tr("%1 of %2 turns played").arg(m_game.Progress()).arg(Row::Categories));
    for (int row = Row::Ace; row <= Row::Categories; ++row)
        renderRow(row);
    renderBonusRow();

    const int leftSum = m_game.LeftSum();
    ui->LabelTotalValue->setCaption(QString::number(m_game.LeftTotal()));
    ui->LabelBonus->setText(leftSum < LeftBonusThreshold
                                ? QStringLiteral("Bonus (%1)").arg(leftSum - LeftBonusThreshold)
                                : QStringLiteral("Bonus"));
    ui->LabelBonusValue->setCaption(QString::number(m_game.LeftBonus()));
    ui->LabelGameTotalValue->setCaption(QString::number(m_game.GameTotal()));
    ui->LabelRollNumValue->setCaption(QString::number(m_game.RollNumber()));
    MenuUndoLast->setEnabled(m_game.UndoEnabled());
}

void TMainForm::renderDice()
{
    for (int n = 1; n <= DiceCount; ++n) {
        const int face = m_game.Die(n);
        const bool held = m_game.IsHeld(n);
        DiceImages[n]->setFace(ImagesDice[face - 1]);
        DiceImages[n]->setEnabled(m_game.DiceEnabled());
        DiceImages[n]->setAccessibleName(held ? tr("Die %1 shows %2, held").arg(n).arg(FaceNames[face - 1])
                                              : tr("Die %1 shows %2").arg(n).arg(FaceNames[face - 1]));
        const QSignalBlocker blocker(HoldBoxes[n]);
        HoldBoxes[n]->setChecked(held);
        HoldBoxes[n]->setEnabled(m_game.DiceEnabled());
    }
}

void TMainForm::renderRow(int row)
{
    Label *caption = NameLabels[row];
    Label *value = ValueLabels[row];
    const QCursor arrow(Qt::ArrowCursor);
    switch (m_game.Look(row)) {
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
    value->setCaption(QString::number(m_game.Value(row)));
}

void TMainForm::renderBonusRow()
{
    Label *caption = NameLabels[Row::BonusQuorbel];
    Label *value = ValueLabels[Row::BonusQuorbel];
    const QCursor arrow(Qt::ArrowCursor);
    const BonusLook look = m_game.BonusRowLook();
    const QColor color = look == BonusLook::Active ? Red : Gray;
    setLook(caption, color, look == BonusLook::CrossedOut, arrow);
    setLook(value, color, false, arrow);
    value->setCaption(QString::number(m_game.BonusQuorbel()));
}
