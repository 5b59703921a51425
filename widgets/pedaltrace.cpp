// SPDX-License-Identifier: MIT
// The pedal trace: its rings of values, the frame timer and the painting of the lines, captions and the pedals' envelopes.
#include "widgets/pedaltrace.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPaintEvent>
#include <QPixmap>
#include <QPainter>
#include <QPolygon>

#include <vector>

#include "widgets/palette.h"

namespace {

QColor captionColor() { return QColor(0xc8, 0xcf, 0xd6); }
QColor lineColor() { return QColor(0x45, 0x53, 0x64); }

// One pedal's values of a ring as a line through each column's lowest and
// highest value, in the order they came, so no peak falls between samples.
QPolygon envelope(const TraceRing &ring, int pedal, qint64 newestMs, const TraceGeometry::Layout &l)
{
    QPolygon line;
    int column = -1;
    int lowest = 0, highest = 0;
    bool lowFirst = true;
    auto flush = [&] {
        if (column < 0)
            return;
        const int a = TraceGeometry::rowOfValue(lowFirst ? lowest : highest, l);
        const int b = TraceGeometry::rowOfValue(lowFirst ? highest : lowest, l);
        line << QPoint(column, a);
        if (b != a)
            line << QPoint(column, b);
    };
    for (size_t i = 0; i < ring.size(); ++i) {
        const TraceRing::Sample &s = ring.at(i);
        const qint64 age = newestMs - s.timeMs;
        if (!TraceGeometry::onTrace(age))
            continue;
        const int v = qMin<int>(s.values[size_t(pedal)], FULL_SCALE);
        const int c = TraceGeometry::columnOfAge(age, l);
        if (c != column) {
            flush();
            column = c;
            lowest = highest = v;
            lowFirst = true;
        } else if (v < lowest) {
            lowest = v;
            lowFirst = false;
        } else if (v > highest) {
            highest = v;
        }
    }
    flush();
    return line;
}

} // namespace

PedalTrace::PedalTrace(QWidget *parent) : QWidget(parent)
{
    // The painting covers the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    frameTimer.setSingleShot(true);
    frameTimer.setInterval(FrameMs);
    connect(&frameTimer, &QTimer::timeout, this, &PedalTrace::frame);
}

void PedalTrace::addOutputs(qint64 timeMs, const Values &values)
{
    if (paused)
        return;
    push(outputs, timeMs, values);
}

void PedalTrace::addRaw(qint64 timeMs, const Values &values)
{
    if (paused)
        return;
    push(raw, timeMs, values);
}

void PedalTrace::push(TraceRing &ring, qint64 timeMs, const Values &values)
{
    // Each ring in time order; a pass of one kind may be placed before the
    // newest value of the other.
    if (ring.size() > 0)
        timeMs = qMax(timeMs, ring.at(ring.size() - 1).timeMs);
    ring.push(timeMs, values);
    took(timeMs);
}

void PedalTrace::took(qint64 timeMs)
{
    newestMs = qMax(newestMs, timeMs);
    dirty = true;
    // Hidden, nothing is painted: the values wait until it shows.
    if (isVisible() && !frameTimer.isActive())
        frameTimer.start();
}

void PedalTrace::frame()
{
    if (!dirty || !isVisible())
        return;
    dirty = false;
    update();
}

void PedalTrace::clear()
{
    outputs.clear();
    raw.clear();
    dirty = true;
    if (isVisible())
        update();
}

void PedalTrace::setRawShown(bool shown)
{
    if (shown == showRaw)
        return;
    showRaw = shown;
    update();
}

void PedalTrace::setPaused(bool on)
{
    // What shows stays as it is either way; only new values change it.
    paused = on;
}

void PedalTrace::setCaptions(const QString &percent, const QString &seconds)
{
    percentCaption = percent;
    secondsCaption = seconds;
    renderBackground();
    update();
}

void PedalTrace::showEvent(QShowEvent *event)
{
    // Showing paints anyway, with every value taken while hidden.
    dirty = false;
    QWidget::showEvent(event);
}

void PedalTrace::hideEvent(QHideEvent *event)
{
    frameTimer.stop();
    QWidget::hideEvent(event);
}

QColor PedalTrace::outputColor(int pedal) { return pedalColor(pedal); }

// Darker keeps the hue apart on the dark sheet (lighter turns all three
// nearly white); 2.5:1 or better on its background.
QColor PedalTrace::rawColor(int pedal) { return QColor(pedalColor(pedal).darker(140).rgb()); }

TraceGeometry::Layout PedalTrace::plotLayout() const
{
    const QFontMetrics fm = fontMetrics();
    const QString widest = percentCaption.arg(100);
    const int left = fm.horizontalAdvance(widest) + fm.height() / 2;
    // Half a caption above the top line and right of the newest mark, so theirs fit.
    const int top = fm.height() / 2 + 1;
    const int right = fm.horizontalAdvance(secondsCaption.arg(0)) / 2 + 2;
    const int bottom = fm.height() + fm.height() / 2;
    return TraceGeometry::layoutFor(width(), height(), left, top, right, bottom);
}

QSize PedalTrace::sizeHint() const
{
    return QSize(600, 300);
}

QSize PedalTrace::minimumSizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    return QSize(fm.horizontalAdvance(secondsCaption.arg(-10)) * 8, fm.height() * 6);
}

void PedalTrace::paintBackground(QPainter &p) const
{
    p.fillRect(rect(), haloColor());
    const TraceGeometry::Layout l = plotLayout();
    const QFontMetrics fm = fontMetrics();
    const QLocale locale;
    const int right = l.left + l.width - 1;
    const int bottom = l.top + l.height - 1;

    // 0, 50 and 100 % of the scale, captioned on the left.
    for (int percent : {0, 50, 100}) {
        const int y = TraceGeometry::rowOfValue(FULL_SCALE * percent / 100, l);
        p.setPen(lineColor());
        p.drawLine(l.left, y, right, y);
        const QString caption = percentCaption.arg(locale.toString(percent));
        p.setPen(captionColor());
        p.drawText(QRect(0, y - fm.height() / 2, l.left - fm.height() / 4, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, caption);
    }
    // A mark every two seconds back from the newest value.
    for (qint64 age = 0; age <= TraceGeometry::SpanMs; age += TraceGeometry::TickMs) {
        const int x = TraceGeometry::columnOfAge(age, l);
        p.setPen(lineColor());
        p.drawLine(x, l.top, x, bottom + fm.height() / 4);
        const QString caption = secondsCaption.arg(locale.toString(-static_cast<int>(age / 1000)));
        const int w = fm.horizontalAdvance(caption);
        p.setPen(captionColor());
        p.drawText(QRect(x - w / 2 - 1, bottom + fm.height() / 4, w + 2, fm.height()), Qt::AlignCenter, caption);
    }
}

void PedalTrace::renderBackground()
{
    // The lines and captions stay put while the values move past them; drawn
    // once here, each frame only copies them (their text took half a frame).
    const qreal ratio = devicePixelRatioF();
    background = QPixmap(size() * ratio);
    background.setDevicePixelRatio(ratio);
    if (background.isNull())
        return;
    QPainter p(&background);
    paintBackground(p);
}

void PedalTrace::resizeEvent(QResizeEvent *event)
{
    renderBackground();
    QWidget::resizeEvent(event);
}

void PedalTrace::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LocaleChange:
        renderBackground();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void PedalTrace::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!background.isNull() && background.size() == size() * devicePixelRatioF()
        && background.devicePixelRatio() == devicePixelRatioF())
        p.drawPixmap(0, 0, background);
    else
        paintBackground(p);
    const TraceGeometry::Layout l = plotLayout();

    // Crisp one-pixel steps, so a single report's peak lands on its own row.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipRect(l.left, l.top, l.width, l.height);
    // Under the outputs and dimmer: the sensor's noise shows where it
    // strays from the output, and hides where the two are one.
    if (showRaw) {
        for (int pedal = 0; pedal < 3; ++pedal) {
            p.setPen(QPen(rawColor(pedal), 1));
            p.drawPolyline(envelope(raw, pedal, newestMs, l));
        }
    }
    // Two pixels wide as two one-pixel lines a row apart: a wider pen goes
    // through Qt's path stroker, several times the cost of the whole frame.
    for (int pedal = 0; pedal < 3; ++pedal) {
        const QPolygon line = envelope(outputs, pedal, newestMs, l);
        p.setPen(QPen(outputColor(pedal), 1));
        p.drawPolyline(line);
        p.drawPolyline(line.translated(0, -1));
    }
}
