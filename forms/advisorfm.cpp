// The advisor window: what the game stands to make under best play, and what each choice costs.
#include "advisorfm.h"
#include "ui_AdvisorFM.h"

#include "coach.h"
#include "gamesession.h"
#include "pixelfonts.h"
#include "windowplace.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

// Rebuilds all the advice from the session's coach in refresh(), which runs when the window is
// shown and on each session change while it is visible. The choices are kept in m_choices, best
// first, and column 0 of each list line carries its position there, which the Enter key and
// showReasons() read back. Both paths through refresh() end in fitToContent(), which notes each
// height it asks for, so that resizeEvent() can tell the window's own resizing from the player's.
QString points(double value)
{
    return QString::number(value, 'f', 2);
}

// What a choice costs against the best, as a loss: "−3.41", or "0.00" for one as good.
QString loss(double cost)
{
    // Anything under 0.005 would print as 0.00, so it gets no minus sign: 0.004 gives "0.00",
    // 0.006 gives "−0.01".
    return cost < 0.005 ? points(0) : QStringLiteral("\u2212") + points(cost);
}

// A chance as a whole percentage, never 0 % or 100 % for one that is neither, and never
// broken across lines.
QString percent(double chance)
{
    // Plain rounding would turn 0.003 into 0 %, and below 0.997 into 100 %.
    if (chance > 0 && chance < 0.005)
        return QStringLiteral("<1\u00a0%");
    if (chance < 1 && chance > 0.995)
        return QStringLiteral(">99\u00a0%");
    return QStringLiteral("%1\u00a0%").arg(std::lround(chance * 100));
}

// Rows shown as a turn's likely end.
constexpr double Likely = 0.05;

void fitColumns(QTreeWidget *tree, int stretching)
{
    QHeaderView *header = tree->header();
    // With the last column's own stretching off, only the chosen column takes up spare width; the
    // others follow their contents.
    header->setStretchLastSection(false);
    for (int column = 0; column < tree->columnCount(); ++column)
        header->setSectionResizeMode(column, column == stretching ? QHeaderView::Stretch
                                                                   : QHeaderView::ResizeToContents);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// A list is never narrower than its widest line in every column, so no text is cut, unless
// the screen has no room for that: then it scrolls sideways within the room there is.
void widenToLines(QTreeWidget *tree)
{
    // The base class is used because QTreeView makes sizeHintForColumn() protected while
    // QAbstractItemView has it public.
    const QAbstractItemView *view = tree;
    // Room for the vertical scroll bar is counted even while it is hidden, so its appearing cuts
    // no text.
    int width = 2 * tree->frameWidth() + tree->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < tree->columnCount(); ++column)
        width += std::max(view->sizeHintForColumn(column), tree->header()->sectionSizeHint(column));
    const QWidget *window = tree->window();
    // What the frame and margins take up beside the list. With a screen area 1000 wide, a framed
    // window of 500 and a list of 440, that is 60, which leaves the list room for 940.
    const int besideList = window->frameGeometry().width() - tree->width();
    const int room = std::max(AvailableArea(window).width() - besideList, 0);
    tree->setHorizontalScrollBarPolicy(width > room ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    tree->setMinimumWidth(std::min(width, room));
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
        // The stored setting goes into the box before toggled is connected below, so restoring it
        // neither saves it again nor starts a refresh.
        const QSignalBlocker blocker(ui->CheckBoxShowAll);
        ui->CheckBoxShowAll->setChecked(m_session.settings().advisor.showAll);
    }
    // Changes are passed over while the window is hidden; showEvent() catches up with them.
    connect(&session, &GameSession::changed, this, [this] {
        if (isVisible())
            refresh();
    });
    connect(ui->TreeChoices, &QTreeWidget::activated, this,
            [this](const QModelIndex &index) { TreeChoicesActivated(index.data(Qt::UserRole).toInt()); });
    connect(ui->CheckBoxShowAll, &QCheckBox::toggled, this, &TAdvisorForm::CheckBoxShowAllToggled);
    connect(ui->TreeChoices, &QTreeWidget::currentItemChanged, this, &TAdvisorForm::TreeChoicesCurrentChanged);
}

TAdvisorForm::~TAdvisorForm() = default;

QString TAdvisorForm::describe(const Choice &choice) const
{
    // Rows count from 1 and the captions from index 0, so row 12 reads caption 11. A row without a
    // caption gives an empty name.
    if (choice.kind == Choice::Kind::Score)
        return tr("Score %1").arg(m_rowCaptions.value(choice.row - 1));
    if (choice.keepCount == 0)
        return tr("Keep none");
    QStringList faces;
    // Only the first keepCount entries of keep belong to the choice: a count of 3 over 5 5 5 reads
    // "Keep 5 5 5".
    for (int i = 0; i < choice.keepCount; ++i)
        faces << QString::number(choice.keep[i]);
    return tr("Keep %1").arg(faces.join(QLatin1Char(' ')));
}

QString TAdvisorForm::describeDecision(const Decision &decision) const
{
    // The three texts go in with one arg() call, so a percent sign inside a caption cannot be
    // taken for a later placeholder.
    return tr("After roll %1: %2, best %3 (%4)")
        .arg(decision.rollNumber)
        .arg(describe(decision.taken), describe(decision.best), loss(decision.cost));
}

void TAdvisorForm::showEvent(QShowEvent *event)
{
    refresh();
    QWidget::showEvent(event);
}

// Enter plays the choice the list shows selected, wherever the keyboard is in the window.
void TAdvisorForm::keyPressEvent(QKeyEvent *event)
{
    // A hidden list can still hold lines from an earlier refresh, as when advice becomes
    // unavailable, so Enter acts only while the list is visible.
    const QTreeWidgetItem *current = ui->TreeChoices->currentItem();
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && current
        && ui->TreeChoices->isVisible()) {
        event->accept();
        TreeChoicesActivated(current->data(0, Qt::UserRole).toInt());
        return;
    }
    QWidget::keyPressEvent(event);
}

void TAdvisorForm::closeEvent(QCloseEvent *event)
{
    // Sent before the base class handles the close, so a listener can still read the window's
    // position.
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
        // Drops the height that arrived and all older ones: with 400, 450 and 480 asked for, the
        // arrival of 450 leaves only 480 waiting.
        m_askedHeights.erase(m_askedHeights.begin(), asked + 1);
        return;
    }
    // The layout raises the window to its minimum by itself as lines are added.
    if (m_listShown && isVisible() && event->oldSize().height() != height() && height() > minimumHeight()) {
        // Negative when the player makes the window lower than its content: content of 500 in a
        // window of 420 gives -80, so content of 530 later asks for 450 and the list scrolls.
        m_extraRoom = height() - m_contentHeight;
        m_listHeight = height();
    }
}

void TAdvisorForm::refresh()
{
    const Coach *coach = m_session.coach();
    if (!coach) {
        ui->LabelExpected->setText(tr("Advice is unavailable: %1").arg(m_session.adviceUnavailable()));
        for (QWidget *part : {static_cast<QWidget *>(ui->LabelBestMove), static_cast<QWidget *>(ui->LabelBestWhy),
                              static_cast<QWidget *>(ui->LabelChoices), static_cast<QWidget *>(ui->TreeChoices),
                              static_cast<QWidget *>(ui->CheckBoxShowAll), static_cast<QWidget *>(ui->LabelSelectedWhy),
                              static_cast<QWidget *>(ui->LabelVerdict), static_cast<QWidget *>(ui->GroupBoxReview)})
            part->hide();
        fitToContent();
        return;
    }

    const Sheet &game = m_session.sheet();
    const Moment now = coach->moment(game);
    ui->LabelExpected->setText(tr("Expected final total with best play: %1").arg(points(now.expectedFinal)));
    // A finished sheet has no move left: the review below takes over.
    ui->LabelBestMove->setVisible(!game.IsOver());
    // An empty list of choices means there is nothing to weigh before the next roll. Otherwise the
    // first choice is taken as the best, here and in showChoices(), so the coach's order must be
    // kept.
    ui->LabelBestMove->setText(now.choices.empty() ? tr("Best move: Roll")
                                                   : tr("Best move: %1").arg(describe(now.choices.front())));
    // Set before the list is filled, since its lines refer to positions in this vector.
    m_choices = now.choices;
    showChoices(now.choices, now.currentHolds);
    // showChoices() blocks the signal of the line it selects, so the reasons have to be written
    // from here.
    showReasons();

    const std::optional<Verdict> &verdict = coach->lastVerdict();
    ui->LabelVerdict->setVisible(verdict.has_value());
    if (verdict) {
        const QString scored = m_rowCaptions.value(verdict->chosenRow - 1);
        // A different row counts as best too when its cost would print as 0.00.
        const bool wasBest = (verdict->best.kind == Choice::Kind::Score && verdict->best.row == verdict->chosenRow)
                             || verdict->cost < 0.005;
        ui->LabelVerdict->setText(wasBest ? tr("You scored %1: the best choice.").arg(scored)
                                          : tr("You scored %1; the best choice was %2; it cost %3 points.")
                                                .arg(scored, describe(verdict->best), points(verdict->cost)));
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
    // Read before setVisible() below changes it. isVisibleTo() answers for the list itself, even
    // if the window is not on screen yet.
    const bool wasShown = tree->isVisibleTo(this);
    const bool any = !choices.empty();
    ui->LabelChoices->setVisible(any);
    tree->setVisible(any);
    ui->CheckBoxShowAll->setVisible(any);
    // With no choices there is no front() to read for the best value.
    if (!any)
        return;
    const bool showAll = ui->CheckBoxShowAll->isChecked();
    const double best = choices.front().value;
    QTreeWidgetItem *current = nullptr;
    for (int i = 0; i < int(choices.size()); ++i) {
        // The player's own holds are listed however far down they rank.
        if (!showAll && i >= ShortList && i != currentHolds)
            continue;
        const double cost = best - choices[std::size_t(i)].value;
        QStringList notes;
        if (i > 0 && cost < EquallyGood)
            notes << tr("equally good");
        if (i == currentHolds)
            notes << tr("your holds");
        // Giving the tree as parent adds the line and hands over its ownership; the next clear()
        // deletes it.
        auto *item = new QTreeWidgetItem(tree, {describe(choices[std::size_t(i)]), i == 0 ? tr("best") : loss(cost),
                                                notes.join(QStringLiteral(", "))});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // The position among all choices, not the line number: in the short list, holds ranked at
        // position 17 stand last but still carry 17.
        item->setData(0, Qt::UserRole, i);
        // The first line is selected until the player's holds come up; if currentHolds matches no
        // position, the first line stays selected.
        if (i == currentHolds || !current)
            current = item;
    }
    {
        // The reasons follow once the whole list is there.
        const QSignalBlocker blocker(tree);
        tree->setCurrentItem(current);
    }
    widenToLines(tree);
    // The list has the keyboard whenever it shows, so Enter and the arrows act on it at once;
    // Show all keeps it while the player works it.
    if (!wasShown || focusWidget() != ui->CheckBoxShowAll)
        tree->setFocus(Qt::OtherFocusReason);
}

QString TAdvisorForm::likelyRows(const TurnChances &chances) const
{
    std::vector<std::pair<double, int>> likely;
    // Rows start at 1 because lane[0] holds the chance of the left bonus, which showReasons()
    // reads.
    for (int row = 1; row <= Row::Categories; ++row) {
        if (chances.lane[std::size_t(row)] > Likely)
            likely.emplace_back(chances.lane[std::size_t(row)], row);
    }
    // Most likely first; the stable sort leaves rows of equal chance in sheet order, so 7 comes
    // before 13.
    std::stable_sort(likely.begin(), likely.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList rows;
    for (const auto &[chance, row] : likely)
        rows << tr("%1\u00a0%2").arg(m_rowCaptions.value(row - 1), percent(chance));
    return rows.join(QStringLiteral(", "));
}

void TAdvisorForm::showReasons()
{
    const Coach *coach = m_session.coach();
    const Sheet &game = m_session.sheet();
    ui->LabelBestWhy->setVisible(coach && !game.IsOver());
    ui->LabelSelectedWhy->hide();
    if (!coach || game.IsOver())
        return;
    // Once the bonus is reached or no left row is open, its chance can no longer change and is
    // left out of both texts.
    const bool bonus = game.LeftBonusOpen();
    const TurnChances best = coach->bestOutlook(game);
    const bool bestScores = !m_choices.empty() && m_choices.front().kind == Choice::Kind::Score;
    const QString rows = likelyRows(best);
    // When the best move is to score, the row is already named in the best move, so only the bonus
    // may be worth a word.
    QString why = bestScores || rows.isEmpty() ? QString() : tr("Best play ends this turn in %1").arg(rows);
    if (bonus)
        why = why.isEmpty() ? tr("Bonus %1").arg(percent(best.lane[0]))
                            : tr("%1; bonus %2").arg(why, percent(best.lane[0]));
    ui->LabelBestWhy->setText(why + QLatin1Char('.'));
    // With nothing to say the text would be a lone full stop, so the label is hidden.
    ui->LabelBestWhy->setVisible(!why.isEmpty());

    const QTreeWidgetItem *current = ui->TreeChoices->currentItem();
    const int index = current ? current->data(0, Qt::UserRole).toInt() : 0;
    // Position 0 is the best choice, which the label above explains; no selected line counts as 0
    // too.
    if (index <= 0 || index >= int(m_choices.size()))
        return;
    const Choice &choice = m_choices[std::size_t(index)];
    const TurnChances after = coach->outlook(game, choice);
    // Scoring ends the turn at once, so such a choice is compared by its bonus chance alone.
    QString selected = choice.kind == Choice::Kind::Score
        ? QString()
        : tr("%1 ends this turn in %2").arg(describe(choice), likelyRows(after));
    if (bonus) {
        const QString change = tr("bonus %1 \u2192 %2").arg(percent(best.lane[0]), percent(after.lane[0]));
        selected = selected.isEmpty() ? tr("%1: %2").arg(describe(choice), change) : tr("%1; %2").arg(selected, change);
    }
    ui->LabelSelectedWhy->setText(selected + QLatin1Char('.'));
    ui->LabelSelectedWhy->setVisible(!selected.isEmpty());
}

void TAdvisorForm::showReview(const Review &review)
{
    ui->LabelReviewTotal->setText(tr("Final total: %1").arg(review.finalTotal));
    ui->LabelReviewCost->setText(tr("Cost of your choices: %1 points").arg(points(review.choicesCost)));
    // A negative number brings its own sign, so only the plus is added: 4.2 gives "+4.20", -4.2
    // gives "-4.20".
    ui->LabelReviewLuck->setText(tr("Luck: %1%2 points")
                                     .arg(review.luck >= 0 ? QStringLiteral("+") : QString(), points(review.luck)));
    ui->ChartExpected->setValues(review.expectedAfterTurn);

    QTreeWidget *tree = ui->TreeTurns;
    tree->clear();
    for (std::size_t turn = 0; turn < review.turns.size(); ++turn) {
        const TurnReview &played = review.turns[turn];
        // Null when no decision of the turn cost anything worth naming; the line then reads "all
        // best".
        const Decision *costliest = played.costliest();
        auto *item = new QTreeWidgetItem(tree, {QString::number(turn + 1),
                                                tr("%1 %2").arg(m_rowCaptions.value(played.row - 1)).arg(played.points),
                                                loss(played.cost()),
                                                costliest ? describeDecision(*costliest) : tr("all best")});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // costliestTurn counts from 0 and is negative when there is none, in which case no line
        // turns bold.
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
    // Texts and visibility have just changed; the layout must take them in before its heights are
    // read.
    layout()->activate();
    m_listShown = ui->TreeChoices->isVisibleTo(this) || ui->GroupBoxReview->isVisibleTo(this);
    // Wrapped labels grow taller as the window gets narrower, so the height is asked for the
    // present width where the layout supports it.
    m_contentHeight = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                    : layout()->totalSizeHint().height();
    // Without a list nothing can use more room than it needs.
    setMaximumHeight(m_listShown ? QWIDGETSIZE_MAX : m_contentHeight);
    // A list, the review's too, scrolls rather than take the window off the screen.
    const QRect area = AvailableArea(this);
    const QSize frame = frameGeometry().size() - size();
    // An empty screen area sets no limit.
    const int room = area.isEmpty() ? QWIDGETSIZE_MAX : area.height() - frame.height();
    // From roll to roll a list keeps the height the last one had, growing only for more lines.
    const int needed = m_listShown ? std::max(m_contentHeight + m_extraRoom, m_listHeight) : m_contentHeight;
    // The screen caps the height, but the minimum height wins over both: 700 needed with room for
    // 600 gives 600, and 150 needed with a minimum of 200 gives 200.
    const int wanted = std::min(std::max(needed, minimumHeight()), std::max(room, minimumHeight()));
    // Left alone while no list shows, so the next list comes back at the height the last one had.
    if (m_listShown)
        m_listHeight = wanted;
    if (wanted != height()) {
        // A few are ever on their way; one that never arrives must not stay for good.
        if (m_askedHeights.size() >= 8)
            m_askedHeights.erase(m_askedHeights.begin());
        // Noted before resize(), since the resize event can arrive during that call and would pass
        // for the player's.
        m_askedHeights.push_back(wanted);
        resize(width(), wanted);
    }
    // Comes last, as it has to judge the new size.
    KeepOnScreen(this);
}

void TAdvisorForm::TreeChoicesActivated(int index)
{
    // A position outside the present choices plays nothing.
    if (index < 0 || index >= int(m_choices.size()))
        return;
    const Choice &choice = m_choices[std::size_t(index)];
    if (choice.kind == Choice::Kind::Score) {
        emit rowChosen(choice.row);
        return;
    }
    emit keepChosen(choice);
}

void TAdvisorForm::TreeChoicesCurrentChanged()
{
    // The list itself stays as it is; only the reasons change, and their text may wrap to more
    // lines, hence the new fit.
    showReasons();
    fitToContent();
}

void TAdvisorForm::CheckBoxShowAllToggled(bool showAll)
{
    // The refresh takes the choice from the box itself; saving only keeps it for the next time the
    // window is built.
    m_session.saveAdvisorShowAll(showAll);
    refresh();
}
