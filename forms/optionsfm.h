// The sound options dialog: each cue switched on or off and pointed at a WAV file.
#pragma once

#include "config.h"

#include <QDialog>
#include <QRect>

#include <array>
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
    // Shows the cues of the configuration; OK writes all eight values to the store and
    // closes with Accepted, so the caller reloads them from there.
    TOptionsForm(const TConfigRec &config, SoundPlayer &player, QWidget *parent);
    ~TOptionsForm() override;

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
    const CueLine &lineOf(const QPushButton *sender) const;

    SoundPlayer &m_player;
    std::unique_ptr<Ui::TOptionsForm> ui;
    std::array<CueLine, 4> m_lines{};
    QList<Anchor> m_anchors;
};
