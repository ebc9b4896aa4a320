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
        // AT-SPI carries no text value, so screen readers there hear the state as the description.
        case QAccessible::Value:
        case QAccessible::Description:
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

// Qt keeps the first face it made for an object: one asked for before the object joined the
// sheet (a screen reader asks early) is dropped, so the next question gets the sheet's face.
template<typename Face>
void dropPlainFace(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    if (face && !dynamic_cast<Face *>(face))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

void adopt(Label *label)
{
    if (label->property(OnSheet).toBool())
        return;
    label->setProperty(OnSheet, true);
    dropPlainFace<SheetLabelFace>(label);
}

} // namespace

namespace SheetAccessible {

void Install(SheetFocus *sheet)
{
    static const bool installed = [] {
        QAccessible::installFactory(faceFor);
        return true;
    }();
    Q_UNUSED(installed);
    dropPlainFace<SheetFocusFace>(sheet);
}

void SetValue(Label *caption, const QString &value)
{
    adopt(caption);
    if (caption->property(Value) == QVariant(value))
        return;
    caption->setProperty(Value, value);
    QAccessibleValueChangeEvent valueChanged(caption, value);
    QAccessible::updateAccessibility(&valueChanged);
    QAccessibleEvent descriptionChanged(caption, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&descriptionChanged);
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
