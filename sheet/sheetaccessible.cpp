// What a screen reader is told about the score sheet's labels: rows and totals as name and value.
#include "sheetaccessible.h"

#include "label.h"
#include "sheetfocus.h"

#include <QAccessibleWidget>

namespace {

// The sheet's wishes ride on the labels themselves, so they live exactly as long as the labels.
constexpr char OnSheet[] = "sheetLine";
constexpr char Value[] = "sheetValue";
constexpr char ScoringRow[] = "sheetScoringRow";
constexpr char Focused[] = "sheetFocused";
constexpr char SpokenByCaption[] = "sheetSpokenByCaption";

// A label of the sheet: its text as the name, the line's state as the value.
class SheetLabelFace : public QAccessibleWidget
{
public:
    explicit SheetLabelFace(Label *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QAccessible::Role role() const override
    {
        return object()->property(ScoringRow).toBool() ? QAccessible::ListItem : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return static_cast<const Label *>(object())->text();
        case QAccessible::Value:
            return object()->property(Value).toString();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (object()->property(ScoringRow).toBool()) {
            s.focusable = true;
            s.focused = object()->property(Focused).toBool();
        }
        if (object()->property(SpokenByCaption).toBool())
            s.invisible = true;
        return s;
    }
};

// The sheet's keyboard stop: a list whose current item is the row under the focus mark.
class SheetFocusFace : public QAccessibleWidget
{
public:
    explicit SheetFocusFace(SheetFocus *sheet)
        : QAccessibleWidget(sheet, QAccessible::List)
    {
    }

    QAccessibleInterface *focusChild() const override
    {
        const auto *sheet = static_cast<const SheetFocus *>(object());
        if (!sheet->hasFocus())
            return nullptr;
        return QAccessible::queryAccessibleInterface(sheet->markedCaption());
    }
};

QAccessibleInterface *faceFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("Label") && object->property(OnSheet).toBool())
        return new SheetLabelFace(static_cast<Label *>(object));
    if (className == QLatin1String("SheetFocus"))
        return new SheetFocusFace(static_cast<SheetFocus *>(object));
    return nullptr;
}

void adopt(Label *label)
{
    if (label->property(OnSheet).toBool())
        return;
    label->setProperty(OnSheet, true);
    // A label asked about before it joined the sheet would keep the plain face it got then.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label);
    if (face && !dynamic_cast<SheetLabelFace *>(face))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

} // namespace

namespace SheetAccessible {

void Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(faceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

void SetValue(Label *caption, const QString &value)
{
    adopt(caption);
    if (caption->property(Value) == QVariant(value))
        return;
    caption->setProperty(Value, value);
    QAccessibleValueChangeEvent event(caption, value);
    QAccessible::updateAccessibility(&event);
}

void SetScoringRow(Label *caption)
{
    adopt(caption);
    caption->setProperty(ScoringRow, true);
}

void SetFocused(Label *caption, bool focused)
{
    caption->setProperty(Focused, focused);
}

void SetSpokenByCaption(Label *value)
{
    adopt(value);
    value->setProperty(SpokenByCaption, true);
}

void AnnounceFocus(Label *caption)
{
    QAccessibleEvent event(caption, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

} // namespace SheetAccessible
