// The score sheet's labels: which label shows which row, and how each row looks on a sheet.
#include "sheetview.h"

#include "label.h"
#include "readablecolor.h"

#include <QWidget>

namespace {
const QColor Black(0, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

// Sets every attribute on each call, so nothing of an earlier look stays behind: a struck-out
// caption loses its line as soon as its row is drawn with another look.
void setLook(Label *label, const QColor &color, bool struckOut, const QCursor &cursor)
{
    label->setTextColor(color);
    QFont font = label->font();
    font.setBold(true);
    font.setStrikeOut(struckOut);
    label->setFont(font);
    label->setCursor(cursor);
}

Label *labelNamed(QWidget *form, const QString &name)
{
    // Searches nested children too and gives null when no Label has the name. The names must match
    // the layout's, as the render methods use the pointers unchecked.
    return form->findChild<Label *>(name);
}

} // namespace

// The form's layout must be set up before this runs: the labels are looked up once and kept as
// plain pointers, still owned by the form.
SheetView::SheetView(QWidget *form)
    : m_leftTotal(labelNamed(form, QStringLiteral("LabelTotalValue")))
    , m_bonusCaption(labelNamed(form, QStringLiteral("LabelBonus")))
    , m_bonus(labelNamed(form, QStringLiteral("LabelBonusValue")))
    , m_gameTotal(labelNamed(form, QStringLiteral("LabelGameTotalValue")))
    , m_rollNumber(labelNamed(form, QStringLiteral("LabelRollNumValue")))
    // Qt's pointing hand is the platform's own hand cursor wherever the platform has one.
    , m_handCursor(Qt::PointingHandCursor)
{
    for (int row = Row::Ace; row <= Row::Six; ++row) {
        ValueLabels[row] = labelNamed(form, QStringLiteral("Label%1").arg(row));
        NameLabels[row] = labelNamed(form, QStringLiteral("LabelDie%1").arg(row));
    }
    // The order matters: entry i goes to row ThreeOfAKind + i, which puts the last one on the
    // bonus row. Each entry names the caption label, and "Value" added to it names the number's
    // label, as in Label3Kind and Label3KindValue.
    const std::array<const char *, 8> rightRows{"Label3Kind",   "Label4Kind", "LabelFullHouse", "LabelSmStraight",
                                                "LabelLgStraight", "LabelQuorbel", "LabelChance", "LabelBonusQuorbel"};
    for (size_t i = 0; i < rightRows.size(); ++i) {
        const QString caption = QLatin1String(rightRows[i]);
        NameLabels[Row::ThreeOfAKind + i] = labelNamed(form, caption);
        ValueLabels[Row::ThreeOfAKind + i] = labelNamed(form, caption + QStringLiteral("Value"));
    }
}

void SheetView::render(const Sheet &sheet)
{
    for (int row = Row::Ace; row <= Row::Categories; ++row)
        renderRow(sheet, row);
    renderBonusRow(sheet);

    const int32_t shortOfBonus = sheet.PointsShortOfLeftBonus();
    m_leftTotal->setCaption(QString::number(sheet.LeftTotal()));
    // With 12 points missing the caption reads "Bonus (-12)"; at zero or below the number is
    // dropped.
    m_bonusCaption->setText(shortOfBonus > 0 ? tr("Bonus (%1)").arg(-shortOfBonus) : tr("Bonus"));
    m_bonus->setCaption(QString::number(sheet.LeftBonus()));
    m_gameTotal->setCaption(QString::number(sheet.GameTotal()));
    m_rollNumber->setCaption(QString::number(sheet.RollNumber()));
}

void SheetView::renderRow(const Sheet &sheet, int row)
{
    Label *caption = NameLabels[row];
    Label *value = ValueLabels[row];
    const QCursor arrow(Qt::ArrowCursor);
    switch (sheet.Look(row)) {
    case RowLook::Idle:
        setLook(caption, DimmedGray, false, arrow);
        setLook(value, DimmedGray, false, arrow);
        break;
    case RowLook::Offer:
        // Only an offered row gets the hand cursor, on caption and number alike.
        setLook(caption, row == Row::Quorbel ? Red : Black, false, m_handCursor);
        setLook(value, row == Row::Quorbel ? Red : Blue, false, m_handCursor);
        break;
    case RowLook::Used:
        // Only the caption is struck out, which leaves the points readable.
        setLook(caption, DimmedGray, true, arrow);
        setLook(value, DimmedGray, false, arrow);
        break;
    }
    value->setCaption(QString::number(sheet.Value(row)));
}

// Drawn apart from the other rows because its state is a BonusLook, not a RowLook. It keeps the
// arrow cursor in every state.
void SheetView::renderBonusRow(const Sheet &sheet)
{
    Label *caption = NameLabels[Row::BonusQuorbel];
    Label *value = ValueLabels[Row::BonusQuorbel];
    const QCursor arrow(Qt::ArrowCursor);
    const BonusLook look = sheet.BonusRowLook();
    const QColor color = look == BonusLook::Active ? Red : DimmedGray;
    setLook(caption, color, look == BonusLook::CrossedOut, arrow);
    setLook(value, color, false, arrow);
    value->setCaption(QString::number(sheet.BonusQuorbel()));
}
