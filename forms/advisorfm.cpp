// The advisor window: what the game stands to make under best play, and what each choice costs.
#include "advisorfm.h"
#include "ui_AdvisorFM.h"

#include "advisorwindow.h"
#include "coach.h"
#include "gamesession.h"
#include "pixelfonts.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QScrollBar>

namespace {

QString points(double value)
{
    return QString::number(value, 'f', 2);
}

// What a choice costs against the best, as a loss: "−3.41", or "0.00" for one as good.
QString loss(double cost)
{
    return cost < 0.005 ? points(0) : QStringLiteral("\u2212") + points(cost);
}

void fitColumns(QTreeWidget *tree, int stretching)
{
    QHeaderView *header = tree->header();
    header->setStretchLastSection(false);
    for (int column = 0; column < tree->columnCount(); ++column)
        header->setSectionResizeMode(column, column == stretching ? QHeaderView::Stretch
                                                                   : QHeaderView::ResizeToContents);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// A list is never narrower than its widest line in every column, so no text is cut.
void widenToLines(QTreeWidget *tree)
{
    const QAbstractItemView *view = tree;
    int width = 2 * tree->frameWidth() + tree->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < tree->columnCount(); ++column)
        width += std::max(view->sizeHintForColumn(column), tree->header()->sectionSizeHint(column));
    tree->setMinimumWidth(width);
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
    fitColumns(ui->TreeChoices, 0);
    fitColumns(ui->TreeTurns, 3);
    ui->TreeChoices->headerItem()->setTextAlignment(1, Qt::AlignRight);
    ui->TreeTurns->headerItem()->setTextAlignment(2, Qt::AlignRight);
    {
        const QSignalBlocker blocker(ui->CheckBoxShowAll);
        ui->CheckBoxShowAll->setChecked(LoadAdvisorShowAll());
    }
    connect(&session, &GameSession::changed, this, [this] {
        if (isVisible())
            refresh();
    });
    connect(ui->TreeChoices, &QTreeWidget::activated, this,
            [this](const QModelIndex &index) { TreeChoicesActivated(index.data(Qt::UserRole).toInt()); });
    connect(ui->CheckBoxShowAll, &QCheckBox::toggled, this, &TAdvisorForm::CheckBoxShowAllToggled);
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

QString TAdvisorForm::describeDecision(const Decision &decision) const
{
    return tr("After roll %1: %2, best %3 (%4)")
        .arg(decision.rollNumber)
        .arg(describe(decision.taken), describe(decision.best), loss(decision.cost));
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

// A height the player gives the window while a list is on show sets the list's room. The
// heights the window asked for itself may arrive later, one after another.
void TAdvisorForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const auto asked = std::find(m_askedHeights.begin(), m_askedHeights.end(), height());
    if (asked != m_askedHeights.end()) {
        m_askedHeights.erase(m_askedHeights.begin(), asked + 1);
        return;
    }
    // The layout raises the window to its minimum by itself as lines are added.
    if (m_listShown && isVisible() && event->oldSize().height() != height() && height() > minimumHeight())
        m_extraRoom = height() - m_contentHeight;
}

void TAdvisorForm::refresh()
{
    const Coach *coach = m_session.coach();
    if (!coach) {
        ui->LabelExpected->setText(tr("Advice is unavailable: %1").arg(m_session.adviceUnavailable()));
        for (QWidget *part : {static_cast<QWidget *>(ui->LabelBestMove), static_cast<QWidget *>(ui->LabelChoices),
                              static_cast<QWidget *>(ui->TreeChoices), static_cast<QWidget *>(ui->CheckBoxShowAll),
                              static_cast<QWidget *>(ui->LabelVerdict), static_cast<QWidget *>(ui->GroupBoxReview)})
            part->hide();
        fitToContent();
        return;
    }

    const Game &game = m_session.game();
    const Moment now = coach->moment(game);
    ui->LabelExpected->setText(tr("Expected final total with best play: %1").arg(points(now.expectedFinal)));
    // A finished sheet has no move left: the review below takes over.
    ui->LabelBestMove->setVisible(!game.IsOver());
    ui->LabelBestMove->setText(now.choices.empty() ? tr("Best move: Roll")
                                                   : tr("Best move: %1").arg(describe(now.choices.front())));
    showChoices(now.choices, now.currentHolds);

    const std::optional<Verdict> &verdict = coach->lastVerdict();
    ui->LabelVerdict->setVisible(verdict.has_value());
    if (verdict) {
        ui->LabelVerdict->setText(tr("You scored %1; the best choice was %2; it cost %3 points.")
                                      .arg(m_rowCaptions.value(verdict->chosenRow - 1),
                                           describe(verdict->best), points(verdict->cost)));
    }

    const std::optional<Review> &review = coach->review();
    ui->GroupBoxReview->setVisible(review.has_value());
    if (review)
        showReview(*review);
    fitToContent();
}

// The best few and the player's holds, or every choice, each with its loss against the best.
void TAdvisorForm::showChoices(const std::vector<Choice> &choices, int currentHolds)
{
    QTreeWidget *tree = ui->TreeChoices;
    tree->clear();
    const bool any = !choices.empty();
    ui->LabelChoices->setVisible(any);
    tree->setVisible(any);
    ui->CheckBoxShowAll->setVisible(any);
    if (!any)
        return;
    const bool showAll = ui->CheckBoxShowAll->isChecked();
    const double best = choices.front().value;
    QTreeWidgetItem *current = nullptr;
    for (int i = 0; i < int(choices.size()); ++i) {
        if (!showAll && i >= ShortList && i != currentHolds)
            continue;
        const double cost = best - choices[std::size_t(i)].value;
        QStringList notes;
        if (i > 0 && cost < EquallyGood)
            notes << tr("equally good");
        if (i == currentHolds)
            notes << tr("your holds");
        auto *item = new QTreeWidgetItem(tree, {describe(choices[std::size_t(i)]), i == 0 ? tr("best") : loss(cost),
                                                notes.join(QStringLiteral(", "))});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(0, Qt::UserRole, i);
        if (i == currentHolds || !current)
            current = item;
    }
    tree->setCurrentItem(current);
    widenToLines(tree);
}

void TAdvisorForm::showReview(const Review &review)
{
    ui->LabelReviewTotal->setText(tr("Final total: %1").arg(review.finalTotal));
    ui->LabelReviewCost->setText(tr("Cost of your choices: %1 points").arg(points(review.choicesCost)));
    ui->LabelReviewLuck->setText(tr("Luck: %1%2 points")
                                     .arg(review.luck >= 0 ? QStringLiteral("+") : QString(), points(review.luck)));
    ui->ChartExpected->setValues(review.expectedAfterTurn);

    QTreeWidget *tree = ui->TreeTurns;
    tree->clear();
    for (std::size_t turn = 0; turn < review.turns.size(); ++turn) {
        const TurnReview &played = review.turns[turn];
        const Decision *costliest = played.costliest();
        auto *item = new QTreeWidgetItem(tree, {QString::number(turn + 1),
                                                tr("%1 %2").arg(m_rowCaptions.value(played.row - 1)).arg(played.points),
                                                loss(played.cost()),
                                                costliest ? describeDecision(*costliest) : tr("all best")});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        if (int(turn) == review.costliestTurn) {
            QFont bold = tree->font();
            bold.setBold(true);
            for (int column = 0; column < tree->columnCount(); ++column)
                item->setFont(column, bold);
        }
    }
    widenToLines(tree);
    if (review.costliestTurn < 0) {
        ui->LabelCostliest->setText(tr("Every choice was the best one."));
    } else {
        const TurnReview &worst = review.turns[std::size_t(review.costliestTurn)];
        ui->LabelCostliest->setText(tr("The costliest turn was turn %1 (%2): %3.")
                                        .arg(review.costliestTurn + 1)
                                        .arg(m_rowCaptions.value(worst.row - 1), loss(worst.cost())));
    }
}

void TAdvisorForm::fitToContent()
{
    layout()->activate();
    m_listShown = ui->TreeChoices->isVisibleTo(this) || ui->GroupBoxReview->isVisibleTo(this);
    m_contentHeight = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                    : layout()->totalSizeHint().height();
    // Without a list nothing can use more room than it needs.
    setMaximumHeight(m_listShown ? QWIDGETSIZE_MAX : m_contentHeight);
    const int wanted = std::max(m_listShown ? m_contentHeight + m_extraRoom : m_contentHeight, minimumHeight());
    if (wanted != height()) {
        m_askedHeights.push_back(wanted);
        resize(width(), wanted);
    }
}

void TAdvisorForm::TreeChoicesActivated(int index)
{
    const Coach *coach = m_session.coach();
    if (!coach)
        return;
    const Moment now = coach->moment(m_session.game());
    if (index < 0 || index >= int(now.choices.size()))
        return;
    const Choice &choice = now.choices[std::size_t(index)];
    if (choice.kind == Choice::Kind::Score) {
        emit rowChosen(choice.row);
        return;
    }
    emit keepChosen(choice);
}

void TAdvisorForm::CheckBoxShowAllToggled(bool showAll)
{
    SaveAdvisorShowAll(showAll);
    refresh();
}
