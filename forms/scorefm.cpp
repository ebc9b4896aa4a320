// The summary shown at the end of a game that does not enter the high-score table.
#include "scorefm.h"
#include "formpicture.h"
#include "ui_ScoreFM.h"

#include "sheet.h"
#include "pixelfonts.h"

#include <QIcon>
#include <QShortcut>

TFormScore::TFormScore(const Sheet &game, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TFormScore>())
{
    ui->setupUi(this);
    UsePixelFonts(this);
    ui->btnOK->setIcon(FormPicture(QStringLiteral("ok")));
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // Esc presses OK, as OK is also the dialog's cancel button.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, ui->btnOK, &QPushButton::click);
    FormCreate(game);
    ui->btnOK->setFocus();
}

TFormScore::~TFormScore() = default;

void TFormScore::FormCreate(const Sheet &game)
{
    ui->lblLeftTotal->setCaption(QString::number(game.LeftTotal()));
    ui->lblRightTotal->setCaption(QString::number(game.RightSum()));
    ui->lblBonusQuorbel->setCaption(QString::number(game.BonusQuorbel()));
    // The bonus line is gray unless the game won a bonus.
    if (game.BonusQuorbel() != 0) {
        const QColor red(255, 0, 0);
        ui->LabelBonusQuorbel->setTextColor(red);
        ui->lblBonusQuorbel->setTextColor(red);
    }
    ui->lblGameTotal->setCaption(QString::number(game.GameTotal()));
}
