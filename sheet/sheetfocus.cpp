// The score sheet's keyboard stop: arrow keys move a focus mark over the rows, Enter scores.
#include "sheetfocus.h"

#include "focusmark.h"

#include "label.h"
#include "sheetaccessible.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
constexpr int LeftRows = Row::Six;

// Goes through mapTo because a label may sit several parents deep, where its own geometry() is
// relative to its direct parent only. `ancestor` has to be above `widget` in the parent chain.
QRect geometryIn(const QWidget *widget, const QWidget *ancestor)
{
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

// The open row with the highest offer, the first of equals; none before a roll.
int bestOffer(const Sheet &game)
{
    // 0 stands for no row yet, which lets even an offer worth 0 be taken first. The strict
    // comparison keeps the earlier of equals: with 20 offered on rows 3 and 9, row 3 wins.
    int best = 0;
    for (int row = Row::Ace; row <= Row::Categories; ++row) {
        if (game.Look(row) == RowLook::Offer && (best == 0 || game.Value(row) > game.Value(best)))
            best = row;
    }
    return best;
}
} // namespace

SheetFocus::SheetFocus(QWidget *window, const Lines &captions, const Lines &values,
                       const std::vector<Line> &totals, Line rollCounter)
    : QWidget(window)
    , m_captions(captions)
    , m_values(values)
    , m_totals(totals)
    , m_rollCounter(rollCounter)
{
    setObjectName(QStringLiteral("SheetFocus"));
    setAccessibleName(tr("Score sheet"));
    // Comes before the labels are marked below: the factory has to be in place when their plain
    // faces are dropped, so that the next query builds the sheet's own.
    SheetAccessible::Install(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
    // The union of the captions' parent widgets, in window coordinates. A null QRect adds nothing
    // to a union, so it can start empty.
    QRect sheet;
    for (int row = Row::Ace; row <= Row::Categories; ++row)
        sheet |= geometryIn(m_captions[row]->parentWidget(), window);
    setGeometry(sheet);
    // On top of its siblings, or the labels' containers could paint over the mark.
    raise();

    // Runs past the scoring rows to the bonus row: its number is spoken by its caption too, but it
    // can't be scored and so is no keyboard stop.
    for (int row = Row::Ace; row <= Row::BonusQuorbel; ++row) {
        if (row <= Row::Categories)
            SheetAccessible::SetScoringRow(m_captions[row]);
        SheetAccessible::SetSpokenByCaption(m_values[row]);
    }
    for (const Line &line : m_totals)
        SheetAccessible::SetSpokenByCaption(line.second);
    SheetAccessible::SetSpokenByCaption(m_rollCounter.second);
}

void SheetFocus::gameChanged(const Sheet &game)
{
    for (int row = Row::Ace; row <= Row::Categories; ++row) {
        const int value = game.Value(row);
        switch (game.Look(row)) {
        case RowLook::Idle:
            SheetAccessible::SetValue(m_captions[row], tr("open"));
            break;
        case RowLook::Offer:
            SheetAccessible::SetValue(m_captions[row], tr("offers %1").arg(value));
            break;
        case RowLook::Used:
            SheetAccessible::SetValue(m_captions[row], value == 0 ? tr("crossed out") : tr("scored %1").arg(value));
            break;
        }
    }
    SheetAccessible::SetValue(m_captions[Row::BonusQuorbel], game.BonusRowLook() == BonusLook::CrossedOut
                                                                 ? tr("crossed out")
                                                                 : QString::number(game.BonusQuorbel()));
    for (const Line &line : m_totals)
        SheetAccessible::SetValue(line.first, line.second->text());
    SheetAccessible::SetValue(m_rollCounter.first, tr("Roll %1 of %2").arg(game.RollNumber()).arg(MaxRolls));

    // Each new roll brings the mark to the likeliest choice, at once or when the sheet is next entered.
    if (game.RollNumber() != m_rollNumber) {
        m_rollNumber = game.RollNumber();
        m_bestOffer = bestOffer(game);
        m_bestOfferDue = m_bestOffer != 0;
        if (m_bestOfferDue && hasFocus()) {
            m_bestOfferDue = false;
            moveMark(m_bestOffer);
        }
    }
    // Self-sizing numbers change the row's width.
    update();
}

void SheetFocus::keyPressEvent(QKeyEvent *event)
{
    // Keypad keys carry a modifier of their own and must still work. Any other modifier leaves the
    // key to QWidget, which ignores it so that the parent can have it.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        moveMark(std::max(m_mark - 1, Row::Ace));
        break;
    case Qt::Key_Down:
        moveMark(std::min(m_mark + 1, Row::Categories));
        break;
    case Qt::Key_Left:
        // The right column has one row more than the left, so its last row has no partner: from
        // row 13, 13 - 6 = 7 is cut to 6, while row 9 goes to 3.
        if (m_mark > LeftRows)
            moveMark(std::min(m_mark - LeftRows, LeftRows));
        break;
    case Qt::Key_Right:
        if (m_mark <= LeftRows)
            moveMark(m_mark + LeftRows);
        break;
    case Qt::Key_Home:
        moveMark(Row::Ace);
        break;
    case Qt::Key_End:
        moveMark(Row::Categories);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A key held down scores once; its repeats are swallowed, or they could go on to score in
        // the next turn.
        if (!event->isAutoRepeat())
            emit rowChosen(m_mark);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SheetFocus::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (m_bestOfferDue) {
        m_bestOfferDue = false;
        // Set directly, since moveMark would announce the row at once, ahead of the queued
        // announcement below. The old row needs no clearing: focusOutEvent did that.
        m_mark = m_bestOffer;
    }
    SheetAccessible::SetFocused(markedCaption(), true);
    update();
    // After Qt has told the screen reader about the sheet itself, so the row is heard last.
    QMetaObject::invokeMethod(this, &SheetFocus::announceMark, Qt::QueuedConnection);
}

void SheetFocus::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    SheetAccessible::SetFocused(markedCaption(), false);
    update();
}

void SheetFocus::moveMark(int row)
{
    if (row == m_mark)
        return;
    // Must precede the change of m_mark, because markedCaption() reads it; otherwise the old row
    // would keep its focused state.
    SheetAccessible::SetFocused(markedCaption(), false);
    m_mark = row;
    update();
    if (!hasFocus())
        return;
    SheetAccessible::SetFocused(markedCaption(), true);
    announceMark();
}

void SheetFocus::announceMark()
{
    // Asked again here because the queued call from focusInEvent may run after the focus has moved
    // on.
    if (hasFocus())
        SheetAccessible::AnnounceFocus(markedCaption());
}

QRect SheetFocus::markRect() const
{
    const QWidget *window = parentWidget();
    // Worked out at each paint, as the value label's width follows its number. Subtracting pos()
    // turns window coordinates into this widget's: with the sheet at (10, 40), a 100 by 16 row at
    // (15, 60) becomes (5, 20), and its mark 104 by 18 at (3, 19).
    const QRect row = geometryIn(m_captions[m_mark], window) | geometryIn(m_values[m_mark], window);
    return FocusMarkAround(row.translated(-pos()));
}

void SheetFocus::paintEvent(QPaintEvent *)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    DrawFocusMark(painter, palette(), markRect());
}
