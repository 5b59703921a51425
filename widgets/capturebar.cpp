// SPDX-License-Identifier: MIT
// One pedal's live sensor value as a bar across, with the captured lowest and highest marked.
#include "widgets/capturebar.h"

#include <QPainter>

#include "device/scale.h"
#include "widgets/capturegeometry.h"
#include "widgets/palette.h"

using namespace CaptureGeometry;

CaptureBar::CaptureBar(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CaptureBar::setValue(quint16 value)
{
    const quint16 clamped = qMin<quint16>(value, FULL_SCALE);
    if (clamped == raw)
        return;
    raw = clamped;
    update();
}

void CaptureBar::setCaptured(bool any, quint16 lowest, quint16 highest)
{
    if (any == captured && lowest == low && highest == high)
        return;
    captured = any;
    low = lowest;
    high = highest;
    update();
}

QSize CaptureBar::sizeHint() const
{
    return QSize(300, 26);
}

QSize CaptureBar::minimumSizeHint() const
{
    return QSize(120, 26);
}

void CaptureBar::paintEvent(QPaintEvent *)
{
    const QRect frame = barFrame(size());
    QPainter painter(this);
    painter.fillRect(rect(), haloColor());
    painter.fillRect(fillOf(raw, frame), barFillColor());
    painter.setPen(Qt::lightGray);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    if (!captured)
        return;
    // White marks read on the background and on the fill alike.
    for (quint16 v : {low, high})
        painter.fillRect(markOf(v, frame), Qt::white);
}
