// The five dice of the main window: their pictures and hold boxes, and how they look on a sheet.
#pragma once

#include "sheet.h"

#include <QCoreApplication>
#include <QPixmap>

#include <array>

class DieImage;
class QCheckBox;
class QWidget;

class DiceView
{
    Q_DECLARE_TR_FUNCTIONS(DiceView)

public:
    // Finds the dice of the main window's layout by their names.
    explicit DiceView(QWidget *form);

    // Faces, holds, what a screen reader hears of each die, and whether they take clicks.
    void render(const Sheet &sheet);

    // Die 1 to 5, index 0 unused.
    std::array<DieImage *, DiceCount + 1> DiceImages{};
    std::array<QCheckBox *, DiceCount + 1> HoldBoxes{};

private:
    std::array<QPixmap, 6> ImagesDice;
};
