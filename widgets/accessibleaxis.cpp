// SPDX-License-Identifier: MIT
// The axis widget for assistive tools.
#include "widgets/accessibleaxis.h"

#include "widgets/axiscalibrationwidget.h"
#include "widgets/axisgeometry.h"
#include "widgets/keysteps.h"

using namespace AxisGeometry;

namespace {
// Presents an axis widget to assistive tools as a group of four children: two pins they can set
// and two live numbers they can only read. Qt hands the factory a class name and an object, and
// the interface it returns reads the widget's own fields at each question, so no value is copied
// here. The base class makes the children, which call back into the part methods with a Part
// number. A new pin value goes the other way, through movePin, as a key press does.
QAccessibleInterface *axisFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("AxisCalibrationWidget") && object && object->isWidgetType())
        return new AccessibleAxis(static_cast<AxisCalibrationWidget *>(object));
    return nullptr;
}

// Anything but the low pin comes out as the high pin, so the caller must rule out the two shown
// values first, as setPartValue does.
char pinOf(int part)
{
    return part == AccessibleAxis::LowPinPart ? LowPin : HighPin;
}
} // namespace

AccessibleAxis::AccessibleAxis(AxisCalibrationWidget *axis) : AccessibleParts(axis, QAccessible::Grouping, PartCount)
{
}

void AccessibleAxis::install()
{
    // The static's initialiser runs on the first call only, so every axis widget's constructor can
    // call this.
    static const bool installed = [] {
        QAccessible::installFactory(axisFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

AxisCalibrationWidget *AccessibleAxis::axis() const
{
    return static_cast<AxisCalibrationWidget *>(widget());
}

QString AccessibleAxis::text(QAccessible::Text t) const
{
    // Named by its pedal, as its caption reads.
    if (t == QAccessible::Name && axis()->accessibleName().isEmpty())
        return axis()->title;
    return AccessibleParts::text(t);
}

QAccessible::Role AccessibleAxis::partRole(int part) const
{
    return partIsSlider(part) ? QAccessible::Slider : QAccessible::StaticText;
}

QString AccessibleAxis::partText(int part, QAccessible::Text t) const
{
    const AxisCalibrationWidget *w = axis();
    if (t == QAccessible::Name) {
        switch (part) {
        case LowPinPart:
            return AxisCalibrationWidget::tr("Нижняя точка");
        case HighPinPart:
            return AxisCalibrationWidget::tr("Верхняя точка");
        case SensorPart:
            return w->sensorTitle;
        default:
            return AxisCalibrationWidget::tr("Выход");
        }
    }
    // The output is read as the percentage the widget draws, such as 50%, though partValue gives
    // its raw number.
    if (t == QAccessible::Value)
        return part == OutputPart ? QString::number(w->percent) + QLatin1Char('%') : QString::number(partValue(part));
    return QString();
}

QRect AccessibleAxis::partRect(int part) const
{
    const AxisCalibrationWidget *w = axis();
    const PaintLayout layout = w->paintLayout();
    switch (part) {
    case LowPinPart:
        return layout.pinArea(LowPin, w->lowPinPos);
    case HighPinPart:
        return layout.pinArea(HighPin, w->highPinPos);
    case SensorPart:
        return layout.sensorTextRect(w->sensorTextOffset);
    default:
        return layout.percentTextRect(w->percentTextOffset);
    }
}

bool AccessibleAxis::partIsSlider(int part) const
{
    return part == LowPinPart || part == HighPinPart;
}

int AccessibleAxis::partValue(int part) const
{
    const AxisCalibrationWidget *w = axis();
    switch (part) {
    case LowPinPart:
        return w->lowPinValue;
    case HighPinPart:
        return w->highPinValue;
    case SensorPart:
        return w->sensorValue;
    default:
        return w->outputValue;
    }
}

void AccessibleAxis::setPartValue(int part, int value)
{
    if (!partIsSlider(part))
        return;
    AxisCalibrationWidget *w = axis();
    // movePin takes a step, not a target: going from 1000 to 1200 is a move By 200.
    w->movePin(pinOf(part), KeySteps::Move{KeySteps::Move::By, value - partValue(part)});
}

int AccessibleAxis::selectedPart() const
{
    // One pin is always selected, so this never answers -1.
    return axis()->selectedPin == LowPin ? LowPinPart : HighPinPart;
}
