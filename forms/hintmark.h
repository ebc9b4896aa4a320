// A hint on the main window itself: best play's next move marked for a moment over the dice or
// the score sheet, without the advisor's window.
#pragma once

#include "sheetrows.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <vector>

class DieImage;
class GameSession;
class Label;

// It lies over the whole window without taking a click or the focus, and draws only marks of
// its own, in the style of the keyboard focus mark: the labels below keep their colour, text
// and place. What it marks is said in its accessible name, so a screen reader hears it.
class HintMark : public QWidget
{
    Q_OBJECT

public:
    using Dice = std::array<DieImage *, DiceCount + 1>;
    using Lines = std::array<Label *, Row::BonusQuorbel + 1>;

    // Dice and rows by number, 1 up; `rollButton` is where a roll is hinted.
    HintMark(QWidget *window, GameSession &session, const Dice &dice, const Lines &captions, const Lines &values,
             QWidget *rollButton);

    // Marks best play's move for ShownFor milliseconds, or until the game changes: the dice to
    // keep, the row to score, or, for a roll, only the words. Says why there is none when
    // the advice is unavailable or the game is over.
    void showHint();

    static constexpr int ShownFor = 2500;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void say(const QString &words);
    void clear();
    QRect around(const QWidget *widget) const;

    GameSession &m_session;
    Dice m_dice;
    Lines m_captions;
    Lines m_values;
    QWidget *m_rollButton;
    QTimer m_timer;
    std::vector<QRect> m_marks;
    QString m_said;
};
