// SPDX-License-Identifier: MIT
#pragma once
// One pedal axis: the two calibration pins the user drags (or moves with the
// keys), the raw sensor level between them and the output value the unit
// reports.

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QRegion>
#include <QString>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>

#include <cstdint>

#include "device/scale.h"
#include "widgets/axisgeometry.h"
#include "widgets/keysteps.h"

class QPainter;

namespace Ui {
class AxisCalibrationWidget;
}

class AxisCalibrationWidget : public QWidget {
    Q_OBJECT

public:
    explicit AxisCalibrationWidget(QWidget *parent = nullptr);
    ~AxisCalibrationWidget() override;

    quint16 lowPin() const;
    quint16 highPin() const;

    void setLowPin(quint16 value);
    void setHighPin(quint16 value);
    void setPins(quint16 low, quint16 high);
    // The width at which the four-digit sensor value and "100%" fit their
    // boxes in the widget's font (vertical orientation).
    int widthForTexts() const;
    void setSensorValue(quint16 value);
    void setOutputValue(quint16 value);
    void setHorizontal(bool horizontal);
    void setBarOffset(int offset);
    void setTitle(const QString &title);
    void setSensorTitle(const QString &title);
    void setBarColor(const QColor &color);
    void setPinDragColor(const QColor &color);
    void setPinHoverColor(const QColor &color);

signals:
    void PinMoved();

private slots:
    int32_t map(int32_t x, int32_t in_min, int32_t in_max, int32_t out_min, int32_t out_max);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    // Tab and Shift+Tab go from pin to pin before they leave the widget.
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend class AxisCalibrationWidgetTest;
    friend class AccessibleAxis;

    int valueAxisLength() const;
    // The geometry painting and the live repaint regions share.
    AxisGeometry::PaintLayout paintLayout() const;
    quint16 placedPin(char pin, quint16 value) const;
    void placePins(quint16 low, quint16 high);
    void movePins(int x, int y);
    // Live values repaint only the band that changed, at most once a display frame.
    void repaintLiveBand(int x1, int x2, int oldRow, int newRow, int textLeft, int textWidth);
    void flushLiveRepaint();
    // The captions' layout and the measured advances, kept until a text or font changes.
    void prepareCaptions();
    void showPinValue(const QPoint &globalPos, int coordinate);
    // A key's move of a pin, within the limits a drag has; emits PinMoved
    // when the pin moves.
    void movePin(char pin, const KeySteps::Move &move);
    void selectPin(char pin);
    void paintFocusRing(QPainter &painter) const;
    void retranslateKeys();
    // Assistive tools hear of the live values a few times a second, not at
    // every packet.
    void noteLiveChange();

    quint16 lowPinValue = 0;
    quint16 highPinValue = FULL_SCALE;
    quint16 outputValue = 0;
    quint16 sensorValue = 0;
    Ui::AxisCalibrationWidget *ui = nullptr;
    quint16 lowPinPos = 0;
    quint16 highPinPos = 0;
    QColor lowPinColor;
    QColor highPinColor;
    bool draggingLow = false;
    bool draggingHigh = false;
    int margin = 0;
    int barOffset = 19;
    int gap = 5;
    int pinHitRange = 5;
    int stripThickness = 10;
    int stripCount = 3;
    int maximum = FULL_SCALE;
    int percentTextOffset = 10;
    int sensorTextOffset = 5;
    int titleOffset = 27;
    int sensorTitleOffset = 23;
    QColor zoneColor;
    QColor deadZoneColor;
    QColor pinHoverColor;
    QColor pinDragColor;
    QColor barColor;
    QColor textColor;
    QString title;
    QString sensorTitle;
    bool horizontal = true;
    int percent = 0;
    char selectedPin = AxisGeometry::LowPin; // the one the keys move
    // The ring round the selected pin shows while the widget has the focus and
    // the keyboard is in use: it came by Tab, or a key was pressed since.
    bool keysInUse = false;

    QRegion pendingRepaint;
    QTimer frameTimer;
    QTimer liveAnnouncement;
    QElapsedTimer sinceRepaint;
    bool captionsReady = false;
    QFont captionMeasuringFont;
    QFont captionFont;
    qreal titleAdvance = 0;
    qreal sensorTitleAdvance = 0;
    qreal fourSpacesAdvance = 0;
    QTextLayout titleLayout;
    QTextLayout sensorTitleLayout;
};
