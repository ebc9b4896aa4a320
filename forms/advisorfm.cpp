// The advisor window: what the game stands to make under best play, and what each choice is worth.
#include "advisorfm.h"
#include "ui_AdvisorFM.h"

#include "coach.h"
#include "gamesession.h"
#include "pixelfonts.h"

#include <QCloseEvent>

namespace {

QString points(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

TAdvisorForm::TAdvisorForm(GameSession &session, QStringList rowCaptions, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::TAdvisorForm>())
    , m_session(session)
    , m_rowCaptions(std::move(rowCaptions))
{
    ui->setupUi(this);
    UsePixelFonts(this);
    connect(&session, &GameSession::changed, this, [this] {
        if (isVisible())
            refresh();
    });
    connect(ui->ListChoices, &QListWidget::activated, this,
            [this](const QModelIndex &index) { ListChoicesActivated(index.row()); });
}

TAdvisorForm::~TAdvisorForm() = default;

QString TAdvisorForm::describe(const Choice &choice) const
{
    if (choice.kind == Choice::Kind::Score)
        return tr("Score %1").arg(m_rowCaptions.value(choice.row - 1));
    if (choice.keepCount == 0)
        return tr("Keep none");
    QStringList faces;
    for (int i = 0; i < choice.keepCount; ++i)
        faces << QString::number(choice.keep[i]);
    return tr("Keep %1").arg(faces.join(QLatin1Char(' ')));
}

void TAdvisorForm::showEvent(QShowEvent *event)
{
    refresh();
    QWidget::showEvent(event);
}

void TAdvisorForm::closeEvent(QCloseEvent *event)
{
    emit closed();
    QWidget::closeEvent(event);
}

void TAdvisorForm::refresh()
{
    const Coach *coach = m_session.coach();
    ui->ListChoices->clear();
    if (!coach) {
        ui->LabelExpected->setText(tr("Advice is unavailable: %1").arg(m_session.adviceUnavailable()));
        for (QWidget *part : {static_cast<QWidget *>(ui->LabelBestMove), static_cast<QWidget *>(ui->LabelChoices),
                              static_cast<QWidget *>(ui->ListChoices), static_cast<QWidget *>(ui->LabelVerdict),
                              static_cast<QWidget *>(ui->GroupBoxReview)})
            part->hide();
        return;
    }

    const Moment now = coach->moment(m_session.sheet());
    ui->LabelExpected->setText(tr("Expected final total with best play: %1").arg(points(now.expectedFinal)));
    ui->LabelBestMove->setText(now.choices.empty() ? tr("Best move: Roll")
                                                   : tr("Best move: %1").arg(describe(now.choices.front())));
    for (std::size_t i = 0; i < now.choices.size(); ++i) {
        QString line = tr("%1: %2").arg(describe(now.choices[i]), points(now.choices[i].value));
        if (int(i) == now.currentHolds)
            line += tr(" (your holds)");
        ui->ListChoices->addItem(line);
    }
    ui->ListChoices->setCurrentRow(now.currentHolds >= 0 ? now.currentHolds : 0);
    ui->LabelChoices->setVisible(!now.choices.empty());
    ui->ListChoices->setVisible(!now.choices.empty());

    const std::optional<Verdict> &verdict = coach->lastVerdict();
    ui->LabelVerdict->setVisible(verdict.has_value());
    if (verdict) {
        ui->LabelVerdict->setText(tr("You scored %1; the best choice was %2; it cost %3 points.")
                                      .arg(m_rowCaptions.value(verdict->chosenRow - 1),
                                           describe(verdict->best), points(verdict->cost)));
    }

    const std::optional<Review> &review = coach->review();
    ui->GroupBoxReview->setVisible(review.has_value());
    if (review) {
        ui->LabelReviewTotal->setText(tr("Final total: %1").arg(review->finalTotal));
        ui->LabelReviewCost->setText(tr("Cost of your choices: %1 points").arg(points(review->choicesCost)));
        ui->LabelReviewLuck->setText(tr("Luck: %1%2 points")
                                         .arg(review->luck >= 0 ? QStringLiteral("+") : QString(),
                                              points(review->luck)));
        ui->ChartExpected->setValues(review->expectedAfterTurn);
    }
    // The parts shown change with the moment; lay them out before anything is painted.
    layout()->activate();
}

void TAdvisorForm::ListChoicesActivated(int index)
{
    const Coach *coach = m_session.coach();
    if (!coach)
        return;
    const Moment now = coach->moment(m_session.sheet());
    if (index < 0 || index >= int(now.choices.size()))
        return;
    const Choice &choice = now.choices[index];
    if (choice.kind == Choice::Kind::Score) {
        emit rowChosen(choice.row);
        return;
    }
    emit keepChosen(choice);
}
