// SPDX-License-Identifier: MIT
#include "curveeditor.h"
#include "ui_curveeditor.h"

#include "accessiblecurve.h"
#include "curvegeometry.h"
#include "focusring.h"
#include "palette.h"
#include "pointer.h"

#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using namespace CurveGeometry;

namespace {
// The scale's and the knob values' texts: 6.6:1 against the background.
QColor scaleTextColor() { return QColor(0x9d, 0xa9, 0xb5); }

QString percentText(int value)
{
    return QString::number(value) + QLatin1Char('%');
}
} // namespace

CurveEditor::CurveEditor(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CurveEditor)
    , knobColor(accentColor())
    // Marks light enough to see on the dark background.
    , knobHoverColor(highlightColor())
    , knobDragColor(Qt::white)
    , curveColor(highlightColor())
    , gridAccentColor(::gridAccentColor())
    , frameColor(::gridAccentColor())
{
    AccessibleCurve::install();
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    retranslateKeys();
    for (Knob &knob : knobs) {
        knob.position = QPoint(0, 0);
        knob.grabbed = false;
    }
    // Fills in the layout and the knob squares at once, so that setters called before the first
    // resize event have a geometry to work with.
    repaintit();
}

CurveEditor::~CurveEditor()
{
    delete ui;
}

// Copies at most CURVE_KNOTS values; entries of a longer array beyond that are left untouched.
void CurveEditor::getKnobs(quint16 *values, quint8 count) const
{
    const int n = std::min<int>(count, CURVE_KNOTS);
    for (int i = 0; i < n; ++i)
        values[i] = knobs[i].value;
}

// Loads values without emitting knob_moved, so a listener does not take them for a user's edit.
// Only the vertical place changes; the columns come from repaintit(). With a smaller count the
// remaining knobs keep their values.
void CurveEditor::setKnobs(const quint16 *values, quint8 count)
{
    const Layout l{knobSize, plotWidth, plotHeight};
    const int n = std::min<int>(count, CURVE_KNOTS);
    for (int i = 0; i < n; ++i) {
        Knob &knob = knobs[i];
        knob.value = values[i];
        const int y = knobY(knob.value, l);
        knob.position.setY(y);
        knob.rect.moveTop(y);
    }
    update();
}

void CurveEditor::setReadOnly(bool readOnly)
{
    editable = !readOnly;
    // A preview is picked with the mouse or, from the keyboard, with the
    // profile box; it takes no focus and has no keys to tell of.
    setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    // Must follow the change of editable, which decides whether there is a tooltip at all.
    retranslateKeys();
    curveColor = highlightColor();
    gridAccentColor = ::gridAccentColor();
    update();
}

int CurveEditor::getSplinePoint(int p1, int p2, int distance)
{
    return interpolate(p1, p2, distance);
}

// Schedules no paint: it derives the layout from the widget's size and rebuilds every knob's
// square from its value. Grabs and highlights are dropped too, so a resize during a drag ends the
// drag and puts the knob back on its snapped row.
void CurveEditor::repaintit()
{
    const Layout l = layoutFor(width(), height());
    // The other methods rebuild their Layout from these three members, so they have to be updated
    // together.
    knobSize = static_cast<quint8>(l.knobSize);
    plotWidth = l.plotWidth;
    plotHeight = l.plotHeight;
    const int K = l.knobSize;
    for (int j = 0; j < CURVE_KNOTS; ++j) {
        Knob &knob = knobs[j];
        const int x = knobX(j, l);
        const int y = knobY(knob.value, l);
        knob.position = QPoint(x, y);
        // The corners of a QRect are inclusive, hence the - 1 for a square of K by K pixels.
        knob.rect = QRect(QPoint(x, y), QPoint(x + K - 1, y + K - 1));
        knob.color = knobColor;
        knob.grabbed = false;
    }
}

void CurveEditor::resizeEvent(QResizeEvent *)
{
    repaintit();
}

void CurveEditor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateKeys();
    // The label sizes are cached for the placing of labels and would no longer match the text
    // drawn in the new font.
    if (event->type() == QEvent::FontChange) {
        for (int i = 0; i < markers.size(); ++i)
            markerTextSizes[i] = fontMetrics().size(Qt::TextSingleLine, markers[i].label);
        update();
    }
    QWidget::changeEvent(event);
}

// Adds or changes the marker at index. A negative index is ignored and one past the end grows both
// lists, which must stay equally long; markers created in between keep their defaults.
void CurveEditor::setMarker(int index, const QString &label, const QColor &color, bool shown)
{
    if (index < 0)
        return;
    if (index >= markers.size()) {
        markers.resize(index + 1);
        markerTextSizes.resize(index + 1);
    }
    Marker &m = markers[index];
    if (m.label == label && m.color == color && m.shown == shown)
        return;
    // Taken before the change so that the old dot and label are erased. All markers are included
    // because one changed label can push the others to new places.
    const QRegion before = markerAreas();
    m.label = label;
    m.color = color;
    m.shown = shown;
    // Measured before the second markerAreas() call, which places the label by this size.
    markerTextSizes[index] = fontMetrics().size(Qt::TextSingleLine, label);
    update(before | markerAreas());
}

void CurveEditor::moveMarker(int index, quint16 input, quint16 output)
{
    if (index < 0 || index >= markers.size())
        return;
    Marker &m = markers[index];
    const Layout l{knobSize, plotWidth, plotHeight};
    // A hidden marker, or a move that ends on the same pixel, only has its values stored; nothing
    // on screen would differ.
    const bool moves = m.shown && markerCentre(m.input, m.output, l) != markerCentre(input, output, l);
    if (!moves) {
        m.input = input;
        m.output = output;
        return;
    }
    const QRegion before = markerAreas();
    m.input = input;
    m.output = output;
    update(before | markerAreas());
}

// Hidden markers are included, so that an index means the same marker in this list and in markers.
QVector<QPoint> CurveEditor::markerCentres() const
{
    const Layout l{knobSize, plotWidth, plotHeight};
    QVector<QPoint> centres;
    centres.reserve(markers.size());
    for (const Marker &m : markers)
        centres.append(markerCentre(m.input, m.output, l));
    return centres;
}

QVector<QRect> CurveEditor::markerLabels(const QVector<QPoint> &centres) const
{
    // A label goes where it covers no knob, no other pedal's dot or label
    // and stays inside the widget: beside its dot, else above or below it.
    // Where no such place is left, a later label steps below the ones it
    // would cover, or above them where there is no room below.
    const Layout l{knobSize, plotWidth, plotHeight};
    // Labels are placed in index order, earlier ones first; a hidden marker keeps an empty
    // rectangle.
    QVector<QRect> labels(markers.size());
    // Gives the index of the first shown label before upTo that r would overlap, or -1 if there is
    // none.
    auto covers = [&](int upTo, const QRect &r) {
        for (int j = 0; j < upTo; ++j) {
            if (markers[j].shown && labels[j].intersects(r))
                return j;
        }
        return -1;
    };
    // Labels are tested only up to i, as later ones have no place yet, but dots are tested for all
    // the other markers, since their centres are already known.
    auto clear = [&](int i, const QRect &r) {
        if (!rect().contains(r) || covers(i, r) >= 0)
            return false;
        for (int j = 0; j < markers.size(); ++j)
            if (j != i && markers[j].shown && markerDot(centres[j], l).intersects(r))
                return false;
        // In previews the knobs are single pixels on the line, and avoiding them is not worth
        // losing a place.
        if (l.knobSize > 1)
            for (const Knob &knob : knobs)
                if (knob.rect.intersects(r))
                    return false;
        return true;
    };
    for (int i = 0; i < markers.size(); ++i) {
        if (!markers[i].shown)
            continue;
        const QRect first = markerLabel(centres[i], markerTextSizes[i], width(), l);
        bool placed = false;
        for (const QRect &candidate : markerLabelPlaces(centres[i], markerTextSizes[i], l)) {
            if (clear(i, candidate)) {
                labels[i] = candidate;
                placed = true;
                break;
            }
        }
        if (placed)
            continue;
        // The fallback only keeps labels off each other; knobs and dots are no longer tested. If
        // an earlier label fills rows 10 to 21, a label overlapping it moves to top 22. Each step
        // goes strictly down, so the loop ends.
        QRect r = first;
        for (int j = covers(i, r); j >= 0; j = covers(i, r))
            r.moveTop(labels[j].bottom() + 1);
        if (r.bottom() >= height()) {
            // Starts over from the first place and steps strictly upwards: over a label whose top
            // is 10, the bottom becomes 9.
            r = first;
            for (int j = covers(i, r); j >= 0; j = covers(i, r))
                r.moveBottom(labels[j].top() - 1);
        }
        labels[i] = r;
    }
    return labels;
}

QRegion CurveEditor::markerAreas() const
{
    const Layout l{knobSize, plotWidth, plotHeight};
    const QVector<QPoint> centres = markerCentres();
    const QVector<QRect> labels = markerLabels(centres);
    QRegion area;
    for (int i = 0; i < markers.size(); ++i) {
        // The extra pixel on each side takes in the rim that paintMarkers() draws around the dot.
        if (markers[i].shown)
            area += markerDot(centres[i], l).adjusted(-1, -1, 1, 1) | labels[i];
    }
    return area;
}

void CurveEditor::paintMarkers(QPainter &painter) const
{
    const Layout l{knobSize, plotWidth, plotHeight};
    const QVector<QPoint> centres = markerCentres();
    const QVector<QRect> labels = markerLabels(centres);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < markers.size(); ++i) {
        const Marker &m = markers[i];
        if (!m.shown)
            continue;
        // A dot over an earlier pedal's is drawn smaller, so that both show.
        QRect dot = markerDot(centres[i], l);
        for (int j = 0; j < i; ++j) {
            // Each overlapped earlier dot takes 4 pixels off the width: 9 becomes 5, then 1. At 4
            // or less it stops, since another step would leave nothing to draw.
            if (markers[j].shown && markerDot(centres[j], l).intersects(dot) && dot.width() > 4)
                dot.adjust(2, 2, -2, -2);
        }
        // A dark rim keeps the dot apart from the curve and the grid under it.
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QBrush(m.color, Qt::SolidPattern));
        painter.drawEllipse(dot);
        painter.setPen(m.color);
        painter.drawText(labels[i], Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m.label);
    }
}

void CurveEditor::mousePressEvent(QMouseEvent *event)
{
    if (!editable) {
        // The frame stays black while the button is down; the release restores it.
        frameColor = Qt::black;
        emit clicked();
        update();
        return;
    }
    // Overlapping squares are all grabbed and then move together; the keys
    // go on with the first of them.
    int first = -1;
    for (int i = 0; i < CURVE_KNOTS; ++i) {
        Knob &knob = knobs[i];
        if (knob.rect.contains(pointerPixel(event))) {
            knob.grabbed = true;
            if (first < 0)
                first = i;
        }
    }
    if (first >= 0)
        selectKnob(first);
}

void CurveEditor::mouseReleaseEvent(QMouseEvent *)
{
    if (!editable) {
        frameColor = ::gridAccentColor();
        update();
        return;
    }
    for (Knob &knob : knobs)
        knob.grabbed = false;
}

void CurveEditor::mouseMoveEvent(QMouseEvent *event)
{
    if (!editable)
        return;
    const Layout l{knobSize, plotWidth, plotHeight};
    const QPoint pos = pointerPixel(event);
    // Knobs are grabbed by a press of whichever button but move only with the left one held, and
    // only while the pointer is on a row the layout accepts.
    const bool dragging = (event->buttons() & Qt::LeftButton) && dragRowAccepted(pos.y(), l);
    for (Knob &knob : knobs) {
        // The colour is also state: paintEvent() and paintKnobValue() take a knob whose colour
        // differs from knobColor as hovered or dragged.
        knob.color = knob.rect.contains(pos) ? knobHoverColor : knobColor;
        if (dragging && knob.grabbed) {
            knob.color = knobDragColor;
            // The knob follows the pointer exactly; only its value snaps.
            const int top = pos.y() - l.knobSize / 2;
            knob.position.setY(top);
            knob.rect.moveTop(top);
            knob.value = valueOfKnobTop(top, l);
            // Emitted once for each grabbed knob, inside the loop. With two knobs moving together,
            // a listener that calls getKnobs() on the first signal still sees the second one's old
            // value.
            emit knob_moved();
        }
    }
    update();
}

// The keyboard's way to change a value. Unlike a drag, it puts the knob on the row of its new
// value, and a step that changes nothing, as at the end of the range, emits and announces nothing.
void CurveEditor::moveKnob(int index, const KeySteps::Move &move)
{
    Knob &knob = knobs[index];
    const int moved = KeySteps::movedValue(knob.value, move, 0, FULL_SCALE);
    if (moved == knob.value)
        return;
    const Layout l{knobSize, plotWidth, plotHeight};
    knob.value = static_cast<quint16>(moved);
    const int y = knobY(knob.value, l);
    knob.position.setY(y);
    knob.rect.moveTop(y);
    update();
    emit knob_moved();
    AccessibleCurve::announceValue(this, index, moved);
}

void CurveEditor::selectKnob(int index)
{
    // No wrapping: Left on the first knob and Right on the last one stay where they are.
    index = qBound(0, index, CURVE_KNOTS - 1);
    if (index == selectedKnob)
        return;
    selectedKnob = index;
    update();
    // Without focus nothing is announced; focusInEvent() does it when the focus arrives.
    if (hasFocus())
        AccessibleCurve::announceFocus(this, index);
}

void CurveEditor::keyPressEvent(QKeyEvent *event)
{
    if (!editable) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Arrows with Ctrl, Alt or Meta do not select a knob. Shift is not tested, so Shift with an
    // arrow still does.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool selects = plain && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right);
    const auto move = KeySteps::moveOf(event);
    if (!selects && !move) {
        // Keys without a meaning here go to the base class, which leaves them for the parent
        // widget.
        QWidget::keyPressEvent(event);
        return;
    }
    // From the first key used the focus ring shows, even if the focus came by a click.
    keysInUse = true;
    // Taken even where the knob cannot go on, so that no scroll area scrolls instead.
    if (selects)
        selectKnob(selectedKnob + (event->key() == Qt::Key_Right ? 1 : -1));
    else
        moveKnob(selectedKnob, *move);
    // Needed even if the knob stayed put, because the ring may have only now become visible.
    update();
    event->accept();
}

void CurveEditor::focusInEvent(QFocusEvent *event)
{
    // A click or the window's activation alone shows no ring: a mouse user needs none.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
        || event->reason() == Qt::ShortcutFocusReason)
        keysInUse = true;
    else if (event->reason() == Qt::MouseFocusReason)
        keysInUse = false;
    AccessibleCurve::announceFocus(this, selectedKnob);
    QWidget::focusInEvent(event);
}

void CurveEditor::retranslateKeys()
{
    if (!editable) {
        setToolTip(QString());
        return;
    }
    // Key names are filled in as the platform writes them, so translations carry only the
    // placeholders %1 to %4. A percent sign without a digit after it is left as text by arg().
    const auto key = [](QKeySequence sequence) { return sequence.toString(QKeySequence::NativeText); };
    setToolTip(tr("Перетащите точку кривой мышью. С клавиатуры: ← и → выбирают точку, ↑ и ↓ сдвигают её на "
                  "единицу, %1 и %2 — на 1 %, %3 и %4 — в ноль и в максимум.")
                   .arg(key(QKeySequence(Qt::Key_PageUp)), key(QKeySequence(Qt::Key_PageDown)),
                        key(QKeySequence(Qt::Key_Home)), key(QKeySequence(Qt::Key_End))));
}

void CurveEditor::paintFocusRing(QPainter &painter) const
{
    // The ring needs all three: an editable curve, the focus, and keys in use. It surrounds the
    // selected knob, not the whole widget.
    if (!editable || !hasFocus() || !keysInUse)
        return;
    FocusRing::draw(painter, knobFocusRing(knobs[selectedKnob].rect));
}

void CurveEditor::paintScaleMarks(QPainter &painter, const Layout &l) const
{
    // 0, 50 and 100 % of the output up the left edge, inside the plot; of
    // the input along the bottom, under it.
    painter.save();
    painter.setFont(scaleFont());
    painter.setPen(scaleTextColor());
    // The boxes are measured with the painter's font, so the smaller font has to be set first;
    // save and restore keep it from the texts painted later.
    for (const ScaleMark &mark : scaleMarks(l, QFontMetrics(painter.font())))
        painter.drawText(mark.box, mark.alignment, percentText(mark.percent));
    painter.restore();
}

void CurveEditor::paintKnobValue(QPainter &painter, const Layout &l) const
{
    // The knob under the pointer, or dragged: its input and output in percent.
    for (int i = 0; i < CURVE_KNOTS; ++i) {
        // The first highlighted knob wins and the method returns after it, so overlapping knobs
        // show one box, not several.
        if (!editable || knobs[i].color == knobColor)
            continue;
        const QString text = percentText(knotInputPercent(i)) + QStringLiteral(" \u2192 ")
                             + percentText(percentOfScale(knobs[i].value));
        const QFontMetrics metrics(font());
        const QRect box = knobValueBox(knobs[i].rect, metrics.size(Qt::TextSingleLine, text) + QSize(6, 2),
                                       size(), l);
        painter.fillRect(box, haloColor());
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, text);
        return;
    }
}

QFont CurveEditor::scaleFont() const
{
    QFont small = font();
    // QFontInfo gives a pixel size even for a font set in points, where QFont itself reports -1. A
    // 15 pixel font gives 12; a 9 pixel one would give 7 and is raised to 8.
    small.setPixelSize(qMax(8, QFontInfo(font()).pixelSize() * 4 / 5));
    return small;
}

void CurveEditor::paintEvent(QPaintEvent *)
{
    // Painting goes from back to front: grid, scale texts, curve, knobs, the value box, markers,
    // focus ring. Moving a step changes what covers what.
    const Layout l{knobSize, plotWidth, plotHeight};
    const int K = l.knobSize, P = l.plotWidth, Q = l.plotHeight;

    QPainter painter(this);
    // The grid is dark and the curve light, so that the curve stands out from
    // both the grid and the background by 3:1 or more.
    painter.setPen(gridColor());

    // Both ends are drawn, so this makes 10 lines in the editor and 5 in a preview.
    const int rows = editable ? 9 : 4;
    QVector<QLine> rowLines;
    for (int i = 0; i <= rows; ++i) {
        const int y = gridRowY(i, rows, l);
        rowLines.append(QLine(K, y, P + K, y));
    }
    painter.drawLines(rowLines);

    const int columns = editable ? 30 : 6;
    // Starts at 1 because the left edge is drawn separately, as the axis, after the columns.
    for (int i = 1; i <= columns; ++i) {
        const int x = gridColumnX(i, columns, l);
        const QLine line(x, K, x, Q + K);
        painter.setPen(editable && i % 2 == 0 ? gridAccentColor : gridColor());
        painter.drawLines(&line, 1);
    }

    painter.setPen(gridAccentColor);
    const QLine axis(K, K, K, Q + K);
    painter.drawLines(&axis, 1);

    if (editable)
        paintScaleMarks(painter, l);

    if (!editable) {
        painter.setPen(frameColor);
        // The second and third lines lie on neighbouring rows and make the top edge two pixels
        // thick.
        const QLine frame[] = {QLine(K, K, K, Q + K), QLine(K, K, P + K, K), QLine(K, K + 1, P + K, K + 1),
                               QLine(P + K, K, P + K, Q + K)};
        painter.drawLines(frame, 4);
    }

    // A solid line from knob centre to knob centre, under the knobs.
    QVector<QPoint> curve;
    curve.reserve(CURVE_KNOTS);
    // Uses the knobs' positions rather than their values, so the line stays attached to a dragged
    // knob between two snapped values.
    for (const Knob &knob : knobs)
        curve.append(curvePoint(knob.position, knob.position, 0, l));
    painter.setPen(QPen(curveColor, editable ? 2 : 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(curve.constData(), curve.size());

    // Each knob a disc with a light rim, apart from the line it sits on (the
    // previews' single-pixel knobs are the line itself).
    for (const Knob &knob : knobs) {
        if (K <= 1)
            break;
        const bool marked = knob.color != knobColor;
        painter.setPen(QPen(marked ? QColor(Qt::white) : highlightColor(), 2));
        painter.setBrush(QBrush(knob.color, Qt::SolidPattern));
        painter.drawEllipse(knob.rect.adjusted(1, 1, -1, -1));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
        // Centres a small disc in the knob: for K = 16 it starts 5 pixels in and, corners being
        // inclusive, is 6 wide, which leaves 5 on the other side.
        const QPoint centreTopLeft(knob.rect.left() + K / 4 + 1, knob.rect.top() + K / 4 + 1);
        painter.drawEllipse(QRect(centreTopLeft, centreTopLeft + QPoint(K / 2 - 3, K / 2 - 3)));
    }
    painter.setBrush(Qt::NoBrush);

    paintKnobValue(painter, l);

    paintMarkers(painter);
    paintFocusRing(painter);
    painter.end();
}
