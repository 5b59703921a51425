// SPDX-License-Identifier: MIT
// The pedal trace: its rings of values, the frame timer and the painting of the lines, captions and the pedals' envelopes.
#include "widgets/pedaltrace.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPaintEvent>
#include <QPixmap>
#include <QPainter>
#include <QRect>
#include <QVector>

#include <vector>

#include "widgets/palette.h"

namespace {

QColor captionColor() { return QColor(0xc8, 0xcf, 0xd6); }
QColor lineColor() { return QColor(0x45, 0x53, 0x64); }

// One pedal's values of a ring as one upright span of `thickness` rows a
// pixel column (grown upward): from where the line left the column before
// through the column's lowest and highest value, so no peak falls between
// samples and the line stays joined. Columns no value fell into take the
// straight line across them. Spans, not a polyline: Qt strokes a polyline
// through its path stroker, several times the cost of the rest of a frame.
QVector<QRect> envelope(const TraceRing &ring, int pedal, qint64 newestMs, const TraceGeometry::Layout &l, int thickness)
{
    QVector<QRect> spans;
    spans.reserve(l.width + 1);
    int column = -1;
    int firstRow = 0, top = 0, bottom = 0, lastRow = 0;
    // Where the line left the previous column, -1 before the first.
    int joinColumn = -1, joinRow = 0;
    auto span = [&](int x, int from, int to) {
        const int a = qMin(from, to), b = qMax(from, to);
        spans << QRect(x, a - (thickness - 1), 1, b - a + thickness);
    };
    auto flush = [&] {
        if (column < 0)
            return;
        int enter = joinColumn < 0 ? firstRow : joinRow;
        for (int step = 1; joinColumn >= 0 && step < column - joinColumn; ++step) {
            const int next = TraceGeometry::rowAcross(joinRow, firstRow, step, column - joinColumn);
            span(joinColumn + step, enter, next);
            enter = next;
        }
        span(column, qMin(enter, top), qMax(enter, bottom));
        joinColumn = column;
        joinRow = lastRow;
    };
    for (size_t i = 0; i < ring.size(); ++i) {
        const TraceRing::Sample &s = ring.at(i);
        const qint64 age = newestMs - s.timeMs;
        if (!TraceGeometry::onTrace(age))
            continue;
        const int row = TraceGeometry::rowOfValue(qMin<int>(s.values[size_t(pedal)], FULL_SCALE), l);
        const int c = TraceGeometry::columnOfAge(age, l);
        if (c != column) {
            flush();
            column = c;
            firstRow = top = bottom = row;
        } else {
            top = qMin(top, row);
            bottom = qMax(bottom, row);
        }
        lastRow = row;
    }
    flush();
    return spans;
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
    const TraceGeometry::Layout l = plotLayout();
    update(l.left, l.top, l.width, l.height);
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
        p.fillRect(QRect(l.left, y, right - l.left + 1, 1), lineColor());
        const QString caption = percentCaption.arg(locale.toString(percent));
        p.setPen(captionColor());
        p.drawText(QRect(0, y - fm.height() / 2, l.left - fm.height() / 4, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, caption);
    }
    // A mark every two seconds back from the newest value.
    for (qint64 age = 0; age <= TraceGeometry::SpanMs; age += TraceGeometry::TickMs) {
        const int x = TraceGeometry::columnOfAge(age, l);
        p.fillRect(QRect(x, l.top, 1, bottom + fm.height() / 4 - l.top + 1), lineColor());
        const QString caption = secondsCaption.arg(locale.toString(-static_cast<int>(age / 1000)));
        const int w = fm.horizontalAdvance(caption);
        p.setPen(captionColor());
        p.drawText(QRect(x - w / 2 - 1, bottom + fm.height() / 4, w + 2, fm.height()), Qt::AlignCenter, caption);
    }
}

void PedalTrace::paintGrid(QPainter &p, const TraceGeometry::Layout &l) const
{
    // The plot's own background: a plain fill and nine lines cost a
    // fraction of copying it from the picture.
    p.fillRect(QRect(l.left, l.top, l.width, l.height), haloColor());
    for (int percent : {0, 50, 100})
        p.fillRect(QRect(l.left, TraceGeometry::rowOfValue(FULL_SCALE * percent / 100, l), l.width, 1), lineColor());
    for (qint64 age = 0; age <= TraceGeometry::SpanMs; age += TraceGeometry::TickMs)
        p.fillRect(QRect(TraceGeometry::columnOfAge(age, l), l.top, 1, l.height), lineColor());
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

bool PedalTrace::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // A frame repaints the trace alone, not the page behind it; the window's
    // style sheet clears the flag as it polishes, so it is set again after.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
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

void PedalTrace::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const TraceGeometry::Layout l = plotLayout();
    const QRect plot(l.left, l.top, l.width, l.height);
    // A frame repaints the plot alone; the captions around it only when asked.
    if (!plot.contains(event->rect())) {
        if (!background.isNull() && background.size() == size() * devicePixelRatioF()
            && background.devicePixelRatio() == devicePixelRatioF())
            p.drawPixmap(0, 0, background);
        else
            paintBackground(p);
    }

    // Crisp one-pixel steps, so a single report's peak lands on its own row.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipRect(plot);
    paintGrid(p, l);
    // Under the outputs and dimmer: the sensor's noise shows where it
    // strays from the output, and hides where the two are one.
    p.setPen(Qt::NoPen);
    if (showRaw) {
        for (int pedal = 0; pedal < 3; ++pedal) {
            p.setBrush(rawColor(pedal));
            p.drawRects(envelope(raw, pedal, newestMs, l, 1));
        }
    }
    // Two rows thick, so the outputs stand out over the sensors.
    for (int pedal = 0; pedal < 3; ++pedal) {
        p.setBrush(outputColor(pedal));
        p.drawRects(envelope(outputs, pedal, newestMs, l, 2));
    }
}
