// The five dice of the main window: their pictures and hold boxes, and how they look on a sheet.
#include "diceview.h"

#include "dieimage.h"
#include "startuppictures.h"

#include <QCheckBox>

namespace {
const char *const FaceNames[] = {QT_TRANSLATE_NOOP("DiceView", "one"),  QT_TRANSLATE_NOOP("DiceView", "two"),
                                 QT_TRANSLATE_NOOP("DiceView", "three"), QT_TRANSLATE_NOOP("DiceView", "four"),
                                 QT_TRANSLATE_NOOP("DiceView", "five"), QT_TRANSLATE_NOOP("DiceView", "six")};
} // namespace

DiceView::DiceView(QWidget *form)
{
    for (int n = 1; n <= DiceCount; ++n) {
        DiceImages[n] = form->findChild<DieImage *>(QStringLiteral("Die%1").arg(n));
        HoldBoxes[n] = form->findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(n));
    }
    // Drawn from the SVG pictures at build time, so start-up needs no SVG renderer.
    for (int face = 0; face < 6; ++face) {
        ImagesDice[face] = StartupIcon(QStringLiteral("die%1").arg(face + 1))
                               .pixmap(QSize(32, 32), form->devicePixelRatioF());
    }
}

void DiceView::render(const Sheet &sheet)
{
    for (int n = 1; n <= DiceCount; ++n) {
        const int face = sheet.Die(n);
        const bool held = sheet.IsHeld(n);
        DiceImages[n]->setFace(ImagesDice[face - 1]);
        DiceImages[n]->setEnabled(sheet.DiceEnabled());
        const QString faceName = tr(FaceNames[face - 1]);
        DiceImages[n]->setAccessibleName(held ? tr("Die %1 shows %2, held").arg(n).arg(faceName)
                                              : tr("Die %1 shows %2").arg(n).arg(faceName));
        const QSignalBlocker blocker(HoldBoxes[n]);
        HoldBoxes[n]->setChecked(held);
        HoldBoxes[n]->setEnabled(sheet.DiceEnabled());
    }
}
