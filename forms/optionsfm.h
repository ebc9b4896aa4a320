// The sound options dialog: each cue switched on or off and pointed at a WAV file.
#pragma once

#include "soundcues.h"

#include <QDialog>
#include <QRect>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class SoundPlayer;

namespace Ui {
class TOptionsForm;
}

class TOptionsForm : public QDialog
{
    Q_OBJECT

public:
    // Saves the cues as the player leaves them; a save that throws keeps the dialog open.
    using SaveCues = std::function<void(const TConfigRec &cues)>;

    // Shows the cues of the configuration; OK hands the player's choice to `save` and closes
    // with Accepted.
    TOptionsForm(const TConfigRec &config, SoundPlayer &player, SaveCues save, QWidget *parent);
    ~TOptionsForm() override;

    // What the player does here, whichever control does it: browse for a cue's file, play the
    // file a cue's line names (whether or not its switch is on), and keep the lines as they
    // stand. The buttons' handlers forward to these.
    void chooseCueFile(SoundCue cue);
    void tryCueFile(SoundCue cue);
    void keepCues();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // One line of the dialog: a cue's switch, its file and the buttons that choose and play it.
    struct CueLine
    {
        QCheckBox *check;
        QLineEdit *edit;
        QPushButton *select;
        QPushButton *play;
    };

    // A control that keeps its distances to the right edge (and the bottom edge) of the
    // dialog as laid out, or stretches with its width.
    struct Anchor
    {
        enum Kind { Stretch, Right, RightBottom };
        QWidget *widget;
        Kind kind;
        QRect laidOut;
    };

    void FormCreate(const TConfigRec &config);
    void btnRollClick(const QPushButton *sender);
    void btnRollWavClick(const QPushButton *sender);
    void btnOKClick();
    SoundCue cueOf(const QPushButton *sender) const;

    SoundPlayer &m_player;
    SaveCues m_save;
    std::unique_ptr<Ui::TOptionsForm> ui;
    std::array<CueLine, SoundCues.size()> m_lines{};
    QList<Anchor> m_anchors;
};
