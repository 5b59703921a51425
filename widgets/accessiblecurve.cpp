// SPDX-License-Identifier: MIT
// The curve editor for assistive tools.
#include "widgets/accessiblecurve.h"

#include "device/scale.h"
#include "widgets/curveeditor.h"
#include "widgets/keysteps.h"

namespace {
// Presents a curve editor to assistive tools with one child per knot, whose rectangle and value
// are read straight from the editor's knobs. The editable flag decides the rest. When it is set,
// the knots are sliders and a new value goes to moveKnob; when it is not, they are static text and
// the whole reads as a chart.
QAccessibleInterface *curveFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("CurveEditor") && object && object->isWidgetType())
        return new AccessibleCurve(static_cast<CurveEditor *>(object));
    return nullptr;
}
} // namespace

AccessibleCurve::AccessibleCurve(CurveEditor *editor) : AccessibleParts(editor, QAccessible::Grouping, CURVE_KNOTS)
{
}

void AccessibleCurve::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(curveFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

CurveEditor *AccessibleCurve::editor() const
{
    return static_cast<CurveEditor *>(widget());
}

QString AccessibleCurve::text(QAccessible::Text t) const
{
    // The window names each editor for the curve it shows.
    if (t == QAccessible::Name && editor()->accessibleName().isEmpty())
        return CurveEditor::tr("Кривая");
    return AccessibleParts::text(t);
}

QAccessible::Role AccessibleCurve::role() const
{
    // A preview only shows its curve.
    return editor()->editable ? QAccessible::Grouping : QAccessible::Chart;
}

QAccessible::Role AccessibleCurve::partRole(int part) const
{
    return partIsSlider(part) ? QAccessible::Slider : QAccessible::StaticText;
}

QString AccessibleCurve::partText(int part, QAccessible::Text t) const
{
    // Parts count from 0 but are named from 1, so part 0 is read as point 1.
    if (t == QAccessible::Name)
        return CurveEditor::tr("Точка %1").arg(part + 1);
    if (t == QAccessible::Value)
        return QString::number(partValue(part));
    return QString();
}

QRect AccessibleCurve::partRect(int part) const
{
    // The index is not checked here: it must lie from 0 to CURVE_KNOTS - 1, as it does for the
    // children the base class makes.
    return editor()->knobs[part].rect;
}

bool AccessibleCurve::partIsSlider(int) const
{
    return editor()->editable;
}

int AccessibleCurve::partValue(int part) const
{
    return editor()->knobs[part].value;
}

void AccessibleCurve::setPartValue(int part, int value)
{
    if (!partIsSlider(part))
        return;
    // The target becomes a relative step: from 300 to 250 is a move By -50.
    editor()->moveKnob(part, KeySteps::Move{KeySteps::Move::By, value - partValue(part)});
}

int AccessibleCurve::selectedPart() const
{
    // With -1 for a preview, focusChild finds no child to report.
    return editor()->editable ? editor()->selectedKnob : -1;
}
