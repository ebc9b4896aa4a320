// The scores dialog: the five best games, the running statistics, and a reset of both.
#include "highscoresfm.h"
#include "ui_HighScoresFM.h"

#include "endofgame.h"
#include "formpicture.h"
#include "guard.h"
#include "label.h"
#include "pixelfonts.h"

#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QShortcut>

#include <array>
#include <cstdlib>

namespace {

// The average number of five of a kinds a game, with at most two decimals, rounded half away
// from zero, without trailing zeros and without a separator for a whole number; the
// separator is the user's own. Worked out in whole hundredths, so no binary fraction can
// tip the rounding.
QString averageQuorbels(qint32 sightings, qint32 games)
{
    const qint64 scaled = std::llabs(static_cast<qint64>(sightings) * 100);
    const qint64 hundredths = (2 * scaled + games) / (2 * static_cast<qint64>(games));
    QString text = sightings < 0 && hundredths != 0 ? QStringLiteral("-") : QString();
    text += QString::number(hundredths / 100);
    const qint64 fraction = hundredths % 100;
    if (fraction != 0) {
        text += QLocale::system().decimalPoint();
        text += fraction % 10 == 0 ? QString::number(fraction / 10)
                                   : QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
    }
    return text;
}

} // namespace

THighScoresForm::THighScoresForm(const TConfigRec &config, int markedRow, ResetScores reset, QWidget *parent)
    : QDialog(parent)
    , m_config(config)
    , m_reset(std::move(reset))
    , ui(std::make_unique<Ui::THighScoresForm>())
{
    ui->setupUi(this);
    UsePixelFonts(this);

    // The first row shows the red sphere, whose picture sits in Image2.
    const std::array<QLabel *, HighScoreRows> rowImages{ui->Image2, ui->Image1, ui->Image3, ui->Image4,
                                                        ui->Image5};
    for (int row = 1; row <= HighScoreRows; ++row) {
        rowImages[row - 1]->setPixmap(FormPicture(QStringLiteral("score-row%1").arg(row))
                                          .pixmap(QSize(14, 14), devicePixelRatioF()));
    }
    ui->btnReset->setIcon(FormPicture(QStringLiteral("reset")));
    ui->btnOK->setIcon(FormPicture(QStringLiteral("ok")));

    connect(ui->btnReset, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { btnResetClick(); }); });
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // Esc presses OK, as OK is also the dialog's cancel button.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, ui->btnOK, &QPushButton::click);
    ui->btnOK->setFocus();

    if (markedRow >= 1 && markedRow <= HighScoreRows) {
        const QColor red(255, 0, 0);
        findChild<Label *>(QStringLiteral("LabelName%1").arg(markedRow))->setTextColor(red);
        findChild<Label *>(QStringLiteral("LabelScore%1").arg(markedRow))->setTextColor(red);
    }
}

THighScoresForm::~THighScoresForm() = default;

void THighScoresForm::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void THighScoresForm::FormShow()
{
    // The store always holds five rows; a shorter table leaves the rows it lacks empty.
    for (int n = 1; n <= HighScoreRows; ++n) {
        auto *name = findChild<Label *>(QStringLiteral("LabelName%1").arg(n));
        auto *score = findChild<Label *>(QStringLiteral("LabelScore%1").arg(n));
        const bool present = n <= m_config.HighScores.size();
        name->setText(present ? m_config.HighScores.at(n - 1).name : QString());
        name->resize(name->sizeHint().width(), name->height());
        score->setCaption(present ? QString::number(m_config.HighScores.at(n - 1).score) : QString());
    }

    const qint32 games = m_config.GamesPlayed;
    ui->LabelGamesPlayedValue->setCaption(QString::number(games));
    ui->LabelAvgScoreValue->setCaption(games <= 0 ? QStringLiteral("0") : QString::number(m_config.TotalScore / games));
    ui->LabelAvgQuorbelValue->setCaption(games <= 0 ? QStringLiteral("0") : averageQuorbels(m_config.TotalQuorbel, games));
    ui->LabelHighestLeftTotalValue->setCaption(QString::number(m_config.HighestLeftTotal));
    ui->LabelHighestRightTotalValue->setCaption(QString::number(m_config.HighestRightTotal));
    ui->LabelHighestBonusQuorbelValue->setCaption(QString::number(m_config.HighestBonusQuorbel));
    ui->LabelOneRollQuorbelValue->setCaption(QString::number(m_config.OneRollQuorbels));
}

void THighScoresForm::btnResetClick()
{
    // No is the default: one key must not wipe the table and the statistics.
    if (QMessageBox::question(this, tr("Confirmation"), tr("Reset all scores and statistics?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;

    m_reset();
    FormShow();
}
