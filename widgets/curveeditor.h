// SPDX-License-Identifier: MIT
#pragma once
// A pedal's response curve: 16 knobs from left to right, each a 12-bit output
// level, dragged up and down (or moved with the keys) in the editable mode; a
// clickable preview in the read-only mode.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QVector>
#include <QWidget>

#include "device/scale.h"
#include "widgets/curvegeometry.h"
#include "widgets/keysteps.h"

class QPainter;

namespace Ui {
class CurveEditor;
}

class CurveEditor : public QWidget {
    Q_OBJECT

public:
    explicit CurveEditor(QWidget *parent = nullptr);
    ~CurveEditor() override;

    void getKnobs(quint16 *values, quint8 count) const;
    void setKnobs(const quint16 *values, quint8 count);
    void setReadOnly(bool readOnly);

    // A pedal's live position on this curve. The window sets who the markers
    // are and moves them; a marker repaints only its own area, and only when
    // its pixel changes.
    struct Marker {
        QString label;
        QColor color;
        bool shown = false;
        quint16 input = 0;  // 0..FULL_SCALE across
        quint16 output = 0; // 0..FULL_SCALE up
    };
    void setMarker(int index, const QString &label, const QColor &color, bool shown);
    void moveMarker(int index, quint16 input, quint16 output);
    int markerCount() const { return markers.size(); }
    const Marker &marker(int index) const { return markers.at(index); }

signals:
    void knob_moved();
    void clicked();

private slots:
    int getSplinePoint(int p1, int p2, int distance);
    void repaintit();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class CurveEditorTest;
    friend class AccessibleCurve;

    struct Knob {
        QPoint position;
        quint16 value = 0;
        bool grabbed = false;
        QRect rect;
        QColor color;
    };

    Ui::CurveEditor *ui = nullptr;
    int plotWidth = 0;
    int plotHeight = 0;
    Knob knobs[CURVE_KNOTS];
    QColor knobColor;
    QColor knobHoverColor;
    QColor knobDragColor;
    QColor curveColor;
    QColor gridAccentColor;
    quint8 knobSize = 16;
    bool editable = true;
    QColor frameColor;
    QVector<Marker> markers;
    QVector<QSize> markerTextSizes; // of each label in the widget's font
    int selectedKnob = 0; // the one the keys move
    // The ring round the selected knob shows while the editor has the focus
    // and the keyboard is in use: it came by Tab, or a key was pressed since.
    bool keysInUse = false;

    QRegion markerAreas() const;
    QVector<QRect> markerLabels(const QVector<QPoint> &centres) const;
    QVector<QPoint> markerCentres() const;
    void paintMarkers(QPainter &painter) const;
    void paintScaleMarks(QPainter &painter, const CurveGeometry::Layout &l) const;
    void paintKnobValue(QPainter &painter, const CurveGeometry::Layout &l) const;
    QFont scaleFont() const;
    // A key's move of a knob, within 0..FULL_SCALE; emits knob_moved when it moves.
    void moveKnob(int index, const KeySteps::Move &move);
    void selectKnob(int index);
    void paintFocusRing(QPainter &painter) const;
    void retranslateKeys();
};
