// SPDX-License-Identifier: MIT
#pragma once
// A strip chart of the last ten seconds of the three pedals' outputs and, when switched on, their raw sensors.

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "widgets/tracegeometry.h"
#include "widgets/tracering.h"

// Keeps every value it is given, not only the newest of a pass, so a quick
// stab of a pedal shows its true peak: each pixel column draws the lowest and
// highest value that fell into it. New values repaint at most once a display
// frame, and only while the widget is visible.
class QPainter;

class PedalTrace : public QWidget {
    Q_OBJECT

public:
    using Values = TraceRing::Values;
    // Ten seconds at 1000 reports a second, per series.
    static constexpr size_t Capacity = 10000;
    // The frame timer: about one display frame.
    static constexpr int FrameMs = 16;

    explicit PedalTrace(QWidget *parent = nullptr);

    // One report's values at timeMs on a steady clock (times of one kind do
    // not go back); ignored while paused.
    void addOutputs(qint64 timeMs, const Values &outputs);
    void addRaw(qint64 timeMs, const Values &raw);
    void clear();

    void setRawShown(bool shown);
    bool rawShown() const { return showRaw; }
    // A paused trace keeps what it shows and takes no new values.
    void setPaused(bool paused);
    bool isPaused() const { return paused; }
    // How the captions read: "%1%" for the value lines, "%1 s" for the time marks.
    void setCaptions(const QString &percent, const QString &seconds);

    const TraceRing &outputTrace() const { return outputs; }
    const TraceRing &rawTrace() const { return raw; }
    // The plot area for the current size and font.
    TraceGeometry::Layout plotLayout() const;
    // Whether new values wait for the next frame.
    bool repaintPending() const { return frameTimer.isActive(); }

    // Each pedal's colour for its output and, a darker shade, for its sensor.
    static QColor outputColor(int pedal);
    static QColor rawColor(int pedal);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void push(TraceRing &ring, qint64 timeMs, const Values &values);
    void took(qint64 timeMs);
    void frame();
    void paintBackground(QPainter &p) const;
    void paintGrid(QPainter &p, const TraceGeometry::Layout &l) const;
    void renderBackground();

    TraceRing outputs{Capacity};
    TraceRing raw{Capacity};
    qint64 newestMs = 0;
    bool showRaw = false;
    bool paused = false;
    bool dirty = false;
    QString percentCaption = QStringLiteral("%1%");
    QString secondsCaption = QStringLiteral("%1 s");
    QTimer frameTimer;
    // The lines and captions for the current size, font and captions.
    QPixmap background;
};
