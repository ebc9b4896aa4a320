// The score sheet's labels: which label shows which row, and how each row looks on a sheet.
#pragma once

#include "sheet.h"

#include <QCoreApplication>
#include <QCursor>

#include <array>

class Label;
class QWidget;

class SheetView
{
    Q_DECLARE_TR_FUNCTIONS(SheetView)

public:
    // Finds the labels of the main window's layout by their names.
    explicit SheetView(QWidget *form);

    // Colours, strike-out, cursors and numbers of every row and total as the sheet stands.
    void render(const Sheet &sheet);

    // Caption and value label of each row 1 to 14 (the bonus row), index 0 unused.
    std::array<Label *, Row::BonusQuorbel + 1> NameLabels{};
    std::array<Label *, Row::BonusQuorbel + 1> ValueLabels{};

private:
    void renderRow(const Sheet &sheet, int row);
    void renderBonusRow(const Sheet &sheet);

    Label *m_leftTotal;
    Label *m_bonusCaption;
    Label *m_bonus;
    Label *m_gameTotal;
    Label *m_rollNumber;
    QCursor m_handCursor;
};
