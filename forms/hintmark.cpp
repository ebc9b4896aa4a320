// A hint on the main window itself: best play's next move marked for a moment over the dice or
// the score sheet, without the advisor's window.
#include "hintmark.h"

#include "bestmoves.h"
#include "coach.h"
#include "dieimage.h"
#include "focusmark.h"
#include "gamesession.h"
#include "label.h"

#include <QAccessible>
#include <QPainter>
#include <QToolTip>

HintMark::HintMark(QWidget *window, GameSession &session, const Dice &dice, const Lines &captions,
                   const Lines &values, QWidget *rollButton)
    : QWidget(window)
    , m_session(session)
    , m_dice(dice)
    , m_captions(captions)
    , m_values(values)
    , m_rollButton(rollButton)
{
    setObjectName(QStringLiteral("HintMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Hint"));
    setGeometry(window->rect());
    hide();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HintMark::clear);
    // A move played, or a hold changed, makes the hint stale.
    connect(&session, &GameSession::changed, this, &HintMark::clear);
}

void HintMark::showHint()
{
    m_marks.clear();
    const Coach *coach = m_session.coach();
    const Sheet &game = m_session.sheet();
    if (!coach) {
        say(tr("No hint: advice is unavailable"));
    } else if (game.IsOver()) {
        say(tr("No hint: the game is over"));
    } else {
        const Moment now = coach->moment(game);
        if (now.choices.empty()) {
            say(tr("Roll"));
            QToolTip::showText(m_rollButton->mapToGlobal(QPoint(0, m_rollButton->height())), m_said, m_rollButton,
                               {}, ShownFor);
        } else if (const Choice &best = now.choices.front(); best.kind == Choice::Kind::Score) {
            m_marks.push_back(around(m_captions[best.row]) | around(m_values[best.row]));
            say(tr("Score %1").arg(m_captions[best.row]->text()));
        } else {
            const std::array<bool, DiceCount> hold = HoldsForKeep(game, best);
            QStringList dice;
            QStringList faces;
            for (int die = 1; die <= DiceCount; ++die) {
                if (hold[std::size_t(die - 1)]) {
                    m_marks.push_back(around(m_dice[die]));
                    dice << QString::number(die);
                    faces << QString::number(game.Die(die));
                }
            }
            say(dice.isEmpty() ? tr("Keep none, roll all five")
                               : tr("Keep %1, dice %2").arg(faces.join(QLatin1Char(' ')), dice.join(QStringLiteral(", "))));
        }
    }
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
    m_timer.start(ShownFor);
}

void HintMark::say(const QString &words)
{
    m_said = words;
    // Qt tells the screen reader of the new name; the alert asks for it to be read now.
    setAccessibleName(tr("Hint: %1").arg(words));
    QAccessibleEvent event(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void HintMark::clear()
{
    m_timer.stop();
    if (!isVisible())
        return;
    m_marks.clear();
    m_said.clear();
    setAccessibleName(tr("Hint"));
    hide();
}

// The mark sits just outside what it marks, as the sheet's focus mark does.
QRect HintMark::around(const QWidget *widget) const
{
    return FocusMarkAround(QRect(widget->mapTo(parentWidget(), QPoint(0, 0)), widget->size()));
}

void HintMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const QRect &mark : m_marks)
        DrawFocusMark(painter, palette(), mark);
}
