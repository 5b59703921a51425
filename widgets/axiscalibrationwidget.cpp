// SPDX-License-Identifier: MIT
#include "axiscalibrationwidget.h"
#include "ui_axiscalibrationwidget.h"

#include "accessibleaxis.h"
#include "axisgeometry.h"
#include "focusring.h"
#include "palette.h"
#include "pointer.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

using namespace AxisGeometry;

namespace {

// Offsets of the one-pixel ring drawn round a text.
const QPoint ringOffsets[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// A number at the top of its strip, on a plate of the background colour that
// hides the fills and frame lines behind it.
void drawPlatedText(QPainter &painter, const QRect &box, const QString &text, const QColor &color)
{
    const QFontMetrics metrics(painter.font());
    const int width = metrics.horizontalAdvance(text) + 2;
    const QRect plate(box.left() + (box.width() - width) / 2, box.top(), width, metrics.height());
    painter.fillRect(plate, haloColor());
    painter.setPen(color);
    painter.drawText(plate, Qt::AlignCenter, text);
}

// A caption laid out once, drawn with a one-pixel ring of the background
// colour round it. The layout is placed by its top; the caption's origin is
// its baseline.
void drawRingedCaption(QPainter &painter, const QTextLayout &caption, const QColor &color)
{
    if (caption.lineCount() == 0)
        return;
    const QPointF top(0, -caption.lineAt(0).ascent());
    painter.setPen(haloColor());
    for (const QPoint &d : ringOffsets)
        caption.draw(&painter, top + d);
    painter.setPen(color);
    caption.draw(&painter, top);
}

} // namespace

AxisCalibrationWidget::AxisCalibrationWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::AxisCalibrationWidget)
    , zoneColor(barFillColor())
    , deadZoneColor(Qt::lightGray)
    , pinHoverColor(Qt::black)
    , pinDragColor(Qt::lightGray)
    , barColor(Qt::lightGray)
{
    AccessibleAxis::install();
    ui->setupUi(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    frameTimer.setSingleShot(true);
    connect(&frameTimer, &QTimer::timeout, this, &AxisCalibrationWidget::flushLiveRepaint);
    liveAnnouncement.setSingleShot(true);
    liveAnnouncement.setInterval(300);
    connect(&liveAnnouncement, &QTimer::timeout, this, [this] {
        AccessibleAxis::announceValue(this, AccessibleAxis::SensorPart, sensorValue);
        AccessibleAxis::announceValue(this, AccessibleAxis::OutputPart, outputValue);
    });
    retranslateKeys();
    lowPinPos = static_cast<quint16>(margin);
    highPinPos = static_cast<quint16>(valueAxisLength() - margin);
    lowPinColor = pinRestColor();
    highPinColor = pinRestColor();
    draggingLow = false;
    draggingHigh = false;
}

AxisCalibrationWidget::~AxisCalibrationWidget()
{
    delete ui;
}

quint16 AxisCalibrationWidget::lowPin() const
{
    return lowPinValue;
}

quint16 AxisCalibrationWidget::highPin() const
{
    return highPinValue;
}

int AxisCalibrationWidget::valueAxisLength() const
{
    return AxisGeometry::valueAxisLength(width(), height(), horizontal);
}

quint16 AxisCalibrationWidget::placedPin(char pin, quint16 value) const
{
    const int length = valueAxisLength();
    const int p = pixelOfValue(value, length, margin, maximum, horizontal);
    const int other = pin == LowPin ? highPinPos : lowPinPos;
    return limitPinPosition(pin, p, other, length, margin, horizontal);
}

void AxisCalibrationWidget::setLowPin(quint16 value)
{
    lowPinPos = placedPin(LowPin, value);
    lowPinValue = value;
    update();
}

void AxisCalibrationWidget::setHighPin(quint16 value)
{
    highPinPos = placedPin(HighPin, value);
    highPinValue = value;
    update();
}

void AxisCalibrationWidget::setPins(quint16 low, quint16 high)
{
    placePins(low, high);
    update();
}

void AxisCalibrationWidget::placePins(quint16 low, quint16 high)
{
    // Both from their values: the low pin is limited against where the high
    // pin goes, not where it was, so a size change in one step keeps both
    // on their values.
    const int length = valueAxisLength();
    const int highAt = pixelOfValue(high, length, margin, maximum, horizontal);
    lowPinPos = limitPinPosition(LowPin, pixelOfValue(low, length, margin, maximum, horizontal), highAt, length,
                                 margin, horizontal);
    highPinPos = limitPinPosition(HighPin, highAt, lowPinPos, length, margin, horizontal);
    lowPinValue = low;
    highPinValue = high;
}

int AxisCalibrationWidget::widthForTexts() const
{
    // Each number's box is one strip unit wide; its plate adds a pixel on
    // either side.
    const QFontMetrics metrics(font());
    const int widest = qMax(metrics.horizontalAdvance(QString::number(maximum)),
                            metrics.horizontalAdvance(QStringLiteral("100%")));
    return stripCount * (widest + 2);
}

void AxisCalibrationWidget::setSensorValue(quint16 value)
{
    const quint16 clamped = static_cast<quint16>(qMin<int>(value, maximum));
    // Live packets arrive ~100 times a second; a pedal at rest repaints nothing.
    if (clamped == sensorValue)
        return;
    const quint16 old = sensorValue;
    sensorValue = clamped;
    noteLiveChange();
    const PaintLayout layout = paintLayout();
    // At the low pin, or with crossed pins, the whole strip's fill changes.
    const bool wholeStrip = old <= lowPinValue || clamped <= lowPinValue || lowPinValue >= highPinValue;
    const QRect text = layout.sensorTextRect(sensorTextOffset);
    if (horizontal || wholeStrip)
        repaintLiveBand(layout.barOffset, layout.fillRight(), 0, height(), text.left(), text.width());
    else
        repaintLiveBand(layout.barOffset, layout.fillRight(), layout.rowOf(old), layout.rowOf(clamped), text.left(),
                        text.width());
}

void AxisCalibrationWidget::setOutputValue(quint16 value)
{
    const quint16 clamped = static_cast<quint16>(qMin<int>(value, maximum));
    const int newPercent = percentOf(value, maximum);
    if (clamped == outputValue && newPercent == percent)
        return;
    const quint16 old = outputValue;
    outputValue = clamped;
    percent = newPercent;
    noteLiveChange();
    const PaintLayout layout = paintLayout();
    const QRect frame = layout.outputStripFrame();
    const QRect text = layout.percentTextRect(percentTextOffset);
    repaintLiveBand(frame.left(), frame.right(), layout.rowOf(old), layout.rowOf(clamped), text.left(), text.width());
}

void AxisCalibrationWidget::repaintLiveBand(int x1, int x2, int oldRow, int newRow, int textLeft, int textWidth)
{
    if (horizontal) {
        pendingRepaint = rect();
    } else {
        // Rows round differently in the fills' cases; two rows of slack cover
        // them. An outlined rectangle reaches one column past its right edge,
        // and on a fractionally scaled screen its edges fall between device
        // pixels: one more column each side keeps them in the repaint.
        const int top = qMin(oldRow, newRow) - 2, bottom = qMax(oldRow, newRow) + 2;
        pendingRepaint += QRect(QPoint(x1 - 1, top), QPoint(x2 + 2, bottom));
        pendingRepaint += QRect(textLeft, 0, textWidth, fontMetrics().height() + 2);
    }
    if (frameTimer.isActive())
        return;
    const QScreen *where = screen();
    const qreal hz = where && where->refreshRate() > 1 ? where->refreshRate() : 60;
    const qint64 frameMs = static_cast<qint64>(1000 / hz);
    const qint64 wait = sinceRepaint.isValid() ? frameMs - sinceRepaint.elapsed() : 0;
    if (wait <= 0)
        flushLiveRepaint();
    else
        frameTimer.start(static_cast<int>(wait));
}

void AxisCalibrationWidget::flushLiveRepaint()
{
    update(pendingRepaint);
    pendingRepaint = QRegion();
    sinceRepaint.start();
}

void AxisCalibrationWidget::setHorizontal(bool horizontal)
{
    this->horizontal = horizontal;
    update();
}

void AxisCalibrationWidget::setBarOffset(int offset)
{
    barOffset = offset;
}

void AxisCalibrationWidget::setTitle(const QString &title)
{
    this->title = title;
    captionsReady = false;
    // The title is the widget's accessible name.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void AxisCalibrationWidget::setSensorTitle(const QString &title)
{
    sensorTitle = title;
    captionsReady = false;
}

void AxisCalibrationWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange)
        captionsReady = false;
    if (event->type() == QEvent::LanguageChange)
        retranslateKeys();
    QWidget::changeEvent(event);
}

bool AxisCalibrationWidget::event(QEvent *event)
{
    // Over a pin the tip is the pin's value, as while the pointer moves; the
    // keys' tip is for the rest of the widget.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const int c = pointerCoordinate(help->pos(), horizontal);
        if (draggingLow || draggingHigh || withinHitRange(c, lowPinPos, pinHitRange)
            || withinHitRange(c, highPinPos, pinHitRange)) {
            showPinValue(help->globalPos(), c);
            return true;
        }
    }
    const bool handled = QWidget::event(event);
    // Painting fills the whole area, so a live repaint leaves the parents
    // alone. A style sheet's polish clears the flag, so it is set again after.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void AxisCalibrationWidget::prepareCaptions()
{
    // Texts are laid out with bold metrics while the painter keeps the
    // widget's font; the captions' gap at the bottom follows the bold width.
    QFont measuringFont = QGuiApplication::font();
    measuringFont.setWeight(QFont::Bold);
    if (captionsReady && measuringFont == captionMeasuringFont && font() == captionFont)
        return;
    captionMeasuringFont = measuringFont;
    captionFont = font();
    const QFontMetricsF metrics(measuringFont);
    titleAdvance = metrics.horizontalAdvance(title + QLatin1Char(' '));
    sensorTitleAdvance = metrics.horizontalAdvance(sensorTitle + QLatin1Char(' '));
    fourSpacesAdvance = metrics.horizontalAdvance(QStringLiteral("    "));
    for (auto *caption : {&titleLayout, &sensorTitleLayout}) {
        caption->setText(caption == &titleLayout ? title : sensorTitle);
        caption->setFont(captionFont);
        caption->setCacheEnabled(true);
        caption->beginLayout();
        QTextLine line = caption->createLine();
        line.setPosition(QPointF(0, 0));
        caption->endLayout();
    }
    captionsReady = true;
}

void AxisCalibrationWidget::setBarColor(const QColor &color)
{
    barColor = color;
}

void AxisCalibrationWidget::setPinDragColor(const QColor &color)
{
    pinDragColor = color;
}

void AxisCalibrationWidget::setPinHoverColor(const QColor &color)
{
    pinHoverColor = color;
}

int32_t AxisCalibrationWidget::map(int32_t x, int32_t in_min, int32_t in_max, int32_t out_min,
                                   int32_t out_max)
{
    // An empty input range has no mapping; answer the bottom of the output
    // range rather than dividing by zero. The product is taken in 64 bits so
    // wide ranges cannot overflow.
    if (in_max == in_min)
        return out_min;
    const qint64 scaled = (qint64(x) - in_min) * (qint64(out_max) - out_min) / (qint64(in_max) - in_min);
    return static_cast<int32_t>(out_min + scaled);
}

void AxisCalibrationWidget::mousePressEvent(QMouseEvent *event)
{
    const int c = pointerCoordinate(pointerPixel(event), horizontal);
    if (withinHitRange(c, lowPinPos, pinHitRange))
        draggingLow = true;
    if (withinHitRange(c, highPinPos, pinHitRange))
        draggingHigh = true;
    // The keys go on with the pin last pressed.
    if (draggingLow != draggingHigh)
        selectPin(draggingLow ? LowPin : HighPin);
}

void AxisCalibrationWidget::mouseReleaseEvent(QMouseEvent *)
{
    draggingLow = false;
    draggingHigh = false;
}

void AxisCalibrationWidget::movePins(int x, int y)
{
    const int length = valueAxisLength();
    const int c = horizontal ? x : y;
    if (!withinMoveRange(c, length, margin))
        return;
    // The low side of the high pin is to the left, or below (larger y).
    const bool lowSide = horizontal ? c < highPinPos : c > highPinPos;
    const bool highSide = horizontal ? c > lowPinPos : c < lowPinPos;
    if (draggingLow && lowSide) {
        lowPinPos = limitPinPosition(LowPin, c, highPinPos, length, margin, horizontal);
        lowPinValue = valueOfPosition(lowPinPos, length, margin, maximum, horizontal);
    } else if (draggingHigh && highSide) {
        highPinPos = limitPinPosition(HighPin, c, lowPinPos, length, margin, horizontal);
        highPinValue = valueOfPosition(highPinPos, length, margin, maximum, horizontal);
    }
}

void AxisCalibrationWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = pointerPixel(event);
    const int c = pointerCoordinate(at, horizontal);
    lowPinColor = withinHitRange(c, lowPinPos, pinHitRange) ? pinHoverColor : pinRestColor();
    highPinColor = withinHitRange(c, highPinPos, pinHitRange) ? pinHoverColor : pinRestColor();
    if (event->buttons() & Qt::LeftButton) {
        movePins(at.x(), at.y());
        emit PinMoved();
    }
    if (draggingLow)
        lowPinColor = pinDragColor;
    if (draggingHigh)
        highPinColor = pinDragColor;
    showPinValue(mapToGlobal(at), c);
    update();
}

void AxisCalibrationWidget::showPinValue(const QPoint &globalPos, int coordinate)
{
    // The pin being dragged, else the one under the pointer.
    const bool low = draggingLow || (!draggingHigh && withinHitRange(coordinate, lowPinPos, pinHitRange));
    const bool high = !low && (draggingHigh || withinHitRange(coordinate, highPinPos, pinHitRange));
    if (low || high)
        QToolTip::showText(globalPos, QString::number(low ? lowPinValue : highPinValue), this);
    else
        QToolTip::hideText();
}

void AxisCalibrationWidget::movePin(char pin, const KeySteps::Move &move)
{
    const bool low = pin == LowPin;
    const int length = valueAxisLength();
    const auto range = pinValueRange(pin, low ? highPinPos : lowPinPos, length, margin, maximum, horizontal);
    const int value = low ? lowPinValue : highPinValue;
    const int moved = KeySteps::movedValue(value, move, range.first, range.second);
    if (moved == value)
        return;
    if (low)
        setLowPin(static_cast<quint16>(moved));
    else
        setHighPin(static_cast<quint16>(moved));
    emit PinMoved();
    AccessibleAxis::announceValue(this, low ? AccessibleAxis::LowPinPart : AccessibleAxis::HighPinPart, moved);
}

void AxisCalibrationWidget::selectPin(char pin)
{
    if (pin == selectedPin)
        return;
    selectedPin = pin;
    update();
    if (hasFocus())
        AccessibleAxis::announceFocus(this, pin == LowPin ? AccessibleAxis::LowPinPart : AccessibleAxis::HighPinPart);
}

void AxisCalibrationWidget::keyPressEvent(QKeyEvent *event)
{
    const auto move = KeySteps::moveOf(event);
    if (!move) {
        QWidget::keyPressEvent(event);
        return;
    }
    keysInUse = true;
    // Taken even where the pin cannot go on, so that no scroll area scrolls instead.
    movePin(selectedPin, *move);
    update();
    event->accept();
}

void AxisCalibrationWidget::focusInEvent(QFocusEvent *event)
{
    // Tab comes in at the low pin, Shift+Tab at the high one. A click or the
    // window's activation alone shows no ring: a mouse user needs none.
    if (event->reason() == Qt::TabFocusReason)
        selectedPin = LowPin;
    else if (event->reason() == Qt::BacktabFocusReason)
        selectedPin = HighPin;
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
        || event->reason() == Qt::ShortcutFocusReason)
        keysInUse = true;
    else if (event->reason() == Qt::MouseFocusReason)
        keysInUse = false;
    AccessibleAxis::announceFocus(this, selectedPin == LowPin ? AccessibleAxis::LowPinPart
                                                              : AccessibleAxis::HighPinPart);
    QWidget::focusInEvent(event);
}

bool AxisCalibrationWidget::focusNextPrevChild(bool next)
{
    if (hasFocus() && ((next && selectedPin == LowPin) || (!next && selectedPin == HighPin))) {
        keysInUse = true;
        selectPin(next ? HighPin : LowPin);
        update();
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void AxisCalibrationWidget::retranslateKeys()
{
    const auto key = [](QKeySequence sequence) { return sequence.toString(QKeySequence::NativeText); };
    setToolTip(tr("Перетащите нижнюю или верхнюю точку мышью. С клавиатуры: %1 и %2 переходят от точки к точке, "
                  "↑ и ↓ сдвигают точку на единицу, %3 и %4 — на 1 %, %5 и %6 — в начало и в конец шкалы.")
                   .arg(key(QKeySequence(Qt::Key_Tab)), key(QKeySequence(Qt::SHIFT | Qt::Key_Tab)),
                        key(QKeySequence(Qt::Key_PageUp)), key(QKeySequence(Qt::Key_PageDown)),
                        key(QKeySequence(Qt::Key_Home)), key(QKeySequence(Qt::Key_End))));
}

void AxisCalibrationWidget::noteLiveChange()
{
    if (!liveAnnouncement.isActive())
        liveAnnouncement.start();
}

void AxisCalibrationWidget::leaveEvent(QEvent *)
{
    lowPinColor = pinRestColor();
    highPinColor = pinRestColor();
    update();
}

void AxisCalibrationWidget::resizeEvent(QResizeEvent *event)
{
    placePins(lowPinValue, highPinValue);
    update();
    QWidget::resizeEvent(event);
}

PaintLayout AxisCalibrationWidget::paintLayout() const
{
    PaintLayout layout;
    layout.width = width();
    layout.height = height();
    layout.margin = margin;
    layout.barOffset = barOffset;
    layout.gap = gap;
    layout.stripThickness = stripThickness;
    layout.stripCount = stripCount;
    layout.maximum = maximum;
    layout.horizontal = horizontal;
    return layout;
}

void AxisCalibrationWidget::paintEvent(QPaintEvent *event)
{
    const PaintLayout layout = paintLayout();

    const int U = layout.textUnit();

    auto penAndBrush = [](QPainter &painter, const QColor &color) {
        painter.setPen(color);
        painter.setBrush(QBrush(color, Qt::SolidPattern));
    };

    QPainter painter(this);
    // What the parents would show through: the window colour of the palette.
    painter.fillRect(event->rect(), palette().window());
    painter.setPen(Qt::lightGray);
    painter.setBrush(Qt::NoBrush);

    const QRect frames[] = {layout.pinStripFrame(), layout.outputStripFrame()};
    painter.drawRects(frames, 2);

    const QLineF gradientLine = layout.outputGradientLine();
    QLinearGradient gradient(gradientLine.p1(), gradientLine.p2());
    // Light at both ends, so that the fill stands out from the empty strip
    // by 3:1 or more (a gradient to black did by 1.2:1).
    gradient.setColorAt(0.0, barColor.lighter(120));
    gradient.setColorAt(1.0, barColor);
    painter.setPen(barColor);
    painter.setBrush(gradient);
    const QRect bar = layout.outputBar(outputValue);
    painter.drawRects(&bar, 1);
    painter.setBrush(Qt::NoBrush);

    painter.setPen(deadZoneColor);
    const QVector<PaintLayout::Fill> fills = layout.sensorFills(sensorValue, lowPinValue, highPinValue);
    for (const PaintLayout::Fill &fill : fills) {
        painter.setBrush(QBrush(fill.zone ? zoneColor : deadZoneColor, Qt::SolidPattern));
        painter.drawRects(&fill.rect, 1);
    }

    prepareCaptions();

    // Every text stands on the background colour (a plate under the numbers,
    // a ring round the captions), so it keeps its contrast over the bars,
    // the fills and the frame lines alike.
    penAndBrush(painter, lowPinColor);
    painter.drawLines(layout.pinLines(LowPin, lowPinPos));
    penAndBrush(painter, highPinColor);
    painter.drawLines(layout.pinLines(HighPin, highPinPos));

    // After the pins: a pin at an end would otherwise cross its number.
    painter.save();
    textColor = percent == 100 ? QColor(Qt::white) : QColor(Qt::lightGray);
    drawPlatedText(painter, layout.percentTextRect(percentTextOffset), QString::number(percent) + QLatin1String("%"),
                   textColor);
    textColor = Qt::lightGray;
    drawPlatedText(painter, layout.sensorTextRect(sensorTextOffset), QString::number(sensorValue), textColor);
    painter.restore();

    painter.save();
    textColor = Qt::lightGray;
    painter.translate(layout.captionOrigin(U + titleOffset, titleAdvance));
    painter.rotate(90);
    drawRingedCaption(painter, titleLayout, textColor);
    painter.restore();

    // The accent itself is too dark to read on the background; its light tint is not.
    textColor = layout.lowPinCrowdsCaption(fourSpacesAdvance, lowPinPos) ? QColor(Qt::lightGray) : highlightColor();
    painter.translate(layout.captionOrigin(sensorTitleOffset, sensorTitleAdvance));
    painter.rotate(90);
    drawRingedCaption(painter, sensorTitleLayout, textColor);
    paintFocusRing(painter);
    painter.end();
}

void AxisCalibrationWidget::paintFocusRing(QPainter &painter) const
{
    if (!hasFocus() || !keysInUse)
        return;
    const PaintLayout layout = paintLayout();
    const bool low = selectedPin == LowPin;
    FocusRing::draw(painter, layout.pinFocusRing(selectedPin, low ? lowPinPos : highPinPos));
}
