// The score sheet's keyboard stop: arrow keys move a focus mark over the rows, Enter scores.
#pragma once

#include "sheet.h"

#include <QWidget>

#include <array>
#include <utility>
#include <vector>

class Label;

// It lies over the sheet without taking a single click, and draws the focus mark only while
// it has the keyboard focus.
class SheetFocus : public QWidget
{
    Q_OBJECT

public:
    using Lines = std::array<Label *, Row::BonusQuorbel + 1>;
    using Line = std::pair<Label *, Label *>;

    // Rows by number, caption and value; the totals read their value off their value label;
    // the roll counter says which roll of the turn it is.
    SheetFocus(QWidget *window, const Lines &captions, const Lines &values, const std::vector<Line> &totals,
               Line rollCounter);

    // Brings what a screen reader hears up to date, after the labels show the game.
    void gameChanged(const Sheet &game);
    Label *markedCaption() const { return m_captions[m_mark]; }

signals:
    // The player asked to score row 1 to 13.
    void rowChosen(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void moveMark(int row);
    void announceMark();
    QRect markRect() const;

    Lines m_captions;
    Lines m_values;
    std::vector<Line> m_totals;
    Line m_rollCounter;
    int m_mark = Row::Ace;
    uint32_t m_rollNumber = 0;
    int m_bestOffer = Row::Ace;
    bool m_bestOfferDue = false;
};
