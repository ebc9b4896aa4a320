// The sound options dialog: each cue switched on or off and pointed at a WAV file.
#include "optionsfm.h"
#include "ui_OptionsFM.h"

#include "blanks.h"
#include "formpicture.h"
#include "guard.h"
#include "pixelfonts.h"
#include "plainmessage.h"
#include "soundcues.h"
#include "soundplayer.h"

#include <QFileDialog>
#include <QIcon>
#include <QResizeEvent>

namespace {

// The window, frame included, and its smallest size.
const QSize WindowSize(500, 230);
const QSize MinimumWindowSize(320, 230);
// The client area the controls are laid out for: the window above less a frame of 4-pixel
// borders and a 19-pixel caption.
const QSize LaidOutClientSize(492, 203);

// The frame the dialog will get: the one its parent window has, as a dialog's frame is only
// known once it shows.
QSize expectedFrame(const QWidget *parent)
{
    if (!parent || !parent->window()->isVisible())
        return QSize(0, 0);
    const QWidget *window = parent->window();
    return window->frameGeometry().size() - window->size();
}

} // namespace

TOptionsForm::TOptionsForm(const TConfigRec &config, SoundPlayer &player, SaveCues save, QWidget *parent)
    : QDialog(parent)
    , m_player(player)
    , m_save(std::move(save))
    , ui(std::make_unique<Ui::TOptionsForm>())
{
    ui->setupUi(this);
    UsePixelFonts(this);

    m_lines = {{
        {ui->CheckBoxRoll, ui->EditRollWav, ui->btnRoll, ui->btnRollWav},
        {ui->CheckBoxQuorbel, ui->EditQuorbelWav, ui->btnQuorbel, ui->btnQuorbelWav},
        {ui->CheckBoxHighScore, ui->EditHighScoreWav, ui->btnHighScore, ui->btnHighScoreWav},
        {ui->CheckBoxGameFinished, ui->EditGameFinishedWav, ui->btnGameFinished, ui->btnGameFinishedWav},
    }};
    const QIcon selectIcon = FormPicture(QStringLiteral("select-file"));
    const QIcon playIcon = FormPicture(QStringLiteral("play-file"));
    for (const CueLine &line : m_lines) {
        line.select->setIcon(selectIcon);
        line.play->setIcon(playIcon);
        connect(line.select, &QPushButton::clicked, this, [this, button = line.select] { btnRollClick(button); });
        connect(line.play, &QPushButton::clicked, this, [this, button = line.play] { btnRollWavClick(button); });
        m_anchors.append({line.edit, Anchor::Stretch, line.edit->geometry()});
        m_anchors.append({line.select, Anchor::Right, line.select->geometry()});
        m_anchors.append({line.play, Anchor::Right, line.play->geometry()});
    }
    m_anchors.append({ui->GroupBoxSounds, Anchor::Stretch, ui->GroupBoxSounds->geometry()});
    m_anchors.append({ui->btnOK, Anchor::RightBottom, ui->btnOK->geometry()});
    m_anchors.append({ui->btnCancel, Anchor::RightBottom, ui->btnCancel->geometry()});

    ui->btnOK->setIcon(FormPicture(QStringLiteral("ok")));
    ui->btnCancel->setIcon(FormPicture(QStringLiteral("cancel")));
    connect(ui->btnOK, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { btnOKClick(); }); });
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    const QSize frame = expectedFrame(parent);
    setMinimumSize(MinimumWindowSize - frame);
    resize(WindowSize - frame);

    FormCreate(config);
    ui->btnOK->setFocus();
}

TOptionsForm::~TOptionsForm() = default;

void TOptionsForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Inside the group box the controls move by as much as the box widens.
    const QSize grown = event->size() - LaidOutClientSize;
    for (const Anchor &anchor : std::as_const(m_anchors)) {
        QRect place = anchor.laidOut;
        switch (anchor.kind) {
        case Anchor::Stretch:
            place.setWidth(place.width() + grown.width());
            break;
        case Anchor::Right:
            place.translate(grown.width(), 0);
            break;
        case Anchor::RightBottom:
            place.translate(grown.width(), grown.height());
            break;
        }
        anchor.widget->setGeometry(place);
    }
}

void TOptionsForm::FormCreate(const TConfigRec &config)
{
    for (size_t i = 0; i < SoundCues.size(); ++i) {
        m_lines[i].check->setChecked(config.*SoundCues[i].on);
        m_lines[i].edit->setText(config.*SoundCues[i].file);
    }
}

SoundCue TOptionsForm::cueOf(const QPushButton *sender) const
{
    for (size_t i = 0; i < SoundCues.size(); ++i) {
        if (m_lines[i].select == sender || m_lines[i].play == sender)
            return SoundCues[i].cue;
    }
    Q_UNREACHABLE();
}

void TOptionsForm::btnRollClick(const QPushButton *sender)
{
    chooseCueFile(cueOf(sender));
}

void TOptionsForm::btnRollWavClick(const QPushButton *sender)
{
    tryCueFile(cueOf(sender));
}

void TOptionsForm::btnOKClick()
{
    keepCues();
}

void TOptionsForm::chooseCueFile(SoundCue cue)
{
    QFileDialog openWavDialog(this, tr("Select Sound File"));
    openWavDialog.setObjectName(QStringLiteral("OpenWavDialog"));
    openWavDialog.setNameFilter(tr("Wave Files (*.wav)"));
    openWavDialog.setDefaultSuffix(QStringLiteral("wav"));
    openWavDialog.setAcceptMode(QFileDialog::AcceptOpen);
    openWavDialog.setFileMode(QFileDialog::ExistingFile);
    openWavDialog.setSizeGripEnabled(true);
    if (openWavDialog.exec() != QDialog::Accepted || openWavDialog.selectedFiles().isEmpty())
        return;
    m_lines[static_cast<size_t>(cue)].edit->setText(openWavDialog.selectedFiles().constFirst());
}

void TOptionsForm::tryCueFile(SoundCue cue)
{
    const QString name = TrimBlanks(m_lines[static_cast<size_t>(cue)].edit->text());
    if (name.isEmpty())
        return;
    // The line's switch is not asked: the button is there to try the file.
    if (!PlayCue(m_player, true, name))
        ShowPlainMessage(this, QMessageBox::Information, tr("Information"), tr("Sound file does not exist: ") + name);
}

void TOptionsForm::keepCues()
{
    TConfigRec cues;
    for (size_t i = 0; i < SoundCues.size(); ++i) {
        cues.*SoundCues[i].on = m_lines[i].check->isChecked();
        cues.*SoundCues[i].file = TrimBlanks(m_lines[i].edit->text());
    }
    // A save that cannot happen (refused, or a store that cannot be opened or written)
    // throws past accept(): the dialog stays open and the store keeps the old values, as
    // the eight are written together or not at all.
    m_save(cues);
    accept();
}
