// SPDX-License-Identifier: MIT
#include "art.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtMath>

#include "widgets/palette.h"

namespace art {
namespace {

// Paints the picture of a three-pedal set on a transparent square. pedalSet() holds the layout and
// works from back to front: ground shadow, base plate and contact shadows first, then for each
// pedal the pivot block, the spring or elastomer stack, the arm and last the face, so later parts
// hide the ends of earlier ones. The helpers share one layout grid, which view() maps to pixels,
// and fixed heights such as the axle at y 1532. They set their own pen and brush and leave them
// changed, but undo their clips and transforms.
constexpr int kSize = 2048;
// Heights on the layout grid, with y growing downwards: the top face of the plate runs from 1540
// to 1740 and its front face from there to 1815.
constexpr qreal kPlateBack = 1540, kPlateFront = 1740, kPlateBottom = 1815;

// One pedal in layout units. cx centres the block, spring and arm, while face is the upright
// rectangle before it is leaned back; cx should equal the centre of face or the arm will miss the
// plate.
struct Unit {
    qreal cx;
    QRectF face;
    bool spring; // clutch and throttle have a coil spring, the brake an elastomer stack
};

// The set is laid out on a 2048 grid and then enlarged a little to fill the frame.
QTransform view()
{
    // Qt applies the last call first, so the point (1024, 1150) moves to the origin, the scale
    // acts there and the point moves back unchanged. The plate's left edge at x 150 lands at 1024
    // - 874 * 1.08, about 80, which still leaves a margin.
    QTransform t;
    t.translate(1024, 1150);
    t.scale(1.08, 1.08);
    t.translate(-1024, -1150);
    return t;
}

QColor grey(int v, int a = 255) { return QColor(v, v, v, a); }

// Light comes from the upper left, so cylinders are brightest left of centre.
QLinearGradient cylinder(qreal x0, qreal x1, const QColor &tint = QColor())
{
    // Both ends have the same y, so the shading depends on x alone and fits a shape of any height.
    QLinearGradient g(x0, 0, x1, 0);
    const int dark = 0x44, mid = 0xa0, lit = 0xf4;
    g.setColorAt(0.00, grey(dark));
    g.setColorAt(0.12, grey(0xb8));
    g.setColorAt(0.30, grey(lit));
    g.setColorAt(0.50, grey(mid));
    g.setColorAt(0.78, grey(0x6a));
    g.setColorAt(0.93, grey(0x8c));
    g.setColorAt(1.00, grey(0x3a));
    // A default QColor is invalid and keeps the plain greys. Otherwise each grey acts as a
    // brightness for the tint, raised by 1.6 and capped at 1: the middle stop 0xa0 gives 0.627 *
    // 1.6, about 1, so the tint shows nearly unchanged there, and lighter stops go above it.
    if (tint.isValid()) {
        const QGradientStops stops = g.stops();
        QGradientStops tinted;
        for (const auto &s : stops) {
            const qreal f = s.second.redF();
            tinted << qMakePair(s.first, QColor::fromRgbF(qMin(1.0, tint.redF() * f * 1.6), qMin(1.0, tint.greenF() * f * 1.6),
                                                          qMin(1.0, tint.blueF() * f * 1.6)));
        }
        // setStops() replaces the whole list, so the grey stops do not remain among the tinted
        // ones.
        g.setStops(tinted);
    }
    return g;
}

QLinearGradient horizontalCylinder(qreal y0, qreal y1)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0.00, grey(0x50));
    g.setColorAt(0.25, grey(0xee));
    g.setColorAt(0.45, grey(0xb0));
    g.setColorAt(0.85, grey(0x5a));
    g.setColorAt(1.00, grey(0x30));
    return g;
}

// All measures derive from r, so one routine serves the small face screws and the larger one on
// the hub. The highlight sits up and to the left of c to agree with the light on the cylinders.
void drawScrew(QPainter &p, QPointF c, qreal r)
{
    QRadialGradient head(c - QPointF(r * 0.35, r * 0.35), r * 1.4);
    head.setColorAt(0, grey(0xf0));
    head.setColorAt(0.5, grey(0x9a));
    head.setColorAt(1, grey(0x3c));
    p.setPen(QPen(grey(0x20, 160), r * 0.12));
    p.setBrush(head);
    p.drawEllipse(c, r, r);
    QPolygonF hex;
    for (int i = 0; i < 6; ++i)
        hex << c + QPointF(r * 0.45 * qCos(M_PI / 3 * i + M_PI / 6), r * 0.45 * qSin(M_PI / 3 * i + M_PI / 6));
    p.setPen(Qt::NoPen);
    p.setBrush(grey(0x18));
    p.drawPolygon(hex);
    p.setBrush(grey(0xff, 60));
    // The overlap of two shifted copies of the socket gives a faint patch towards the lower right,
    // the side of the recess that faces the light.
    p.drawPolygon(hex.translated(r * 0.06, r * 0.08).intersected(hex.translated(r * 0.12, r * 0.16)));
}

void drawHexNut(QPainter &p, QPointF c, qreal r)
{
    // The nut is seen from the side, so its width is squeezed to 0.62 of its height.
    QPolygonF hex;
    for (int i = 0; i < 6; ++i)
        hex << c + QPointF(r * 0.62 * qCos(M_PI / 3 * i), r * qSin(M_PI / 3 * i));
    p.setPen(QPen(grey(0x22), 3));
    p.setBrush(horizontalCylinder(c.y() - r, c.y() + r));
    p.drawPolygon(hex);
    p.setPen(QPen(grey(0xff, 90), 2));
    // Corners 4 and 5 lie at 240 and 300 degrees; as y grows downwards, they bound the upper edge,
    // which gets the highlight.
    p.drawLine(hex[4], hex[5]);
}

// The back edge is drawn in by 100 units at each side for perspective. The same outline fills the
// top face and clips the brushing and the contact shadows, so a change here keeps them together.
QPolygonF plateTop()
{
    return QPolygonF({{250, kPlateBack}, {1798, kPlateBack}, {1898, kPlateFront}, {150, kPlateFront}});
}

// Soft shadows are drawn small, blurred and scaled up: cheap and smooth.
constexpr int kShadowScale = 4;

void drawGroundShadow(QPainter &out)
{
    const int scale = kShadowScale;
    // A quarter of the size in each direction makes 512 by 512, a sixteenth of the pixels to blur.
    // A new QImage holds undefined data, hence the fill.
    QImage layer(kSize / scale, kSize / scale, QImage::Format_RGBA64_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The inner block ends this painter before blur() works on the pixels of the layer.
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(1.0 / scale, 1.0 / scale);
        // Combining puts view() in front of the reduction: a layout point is first enlarged, then
        // divided by 4. The shadow centre at y 1825 goes to 1879 and then to about 470 in the
        // layer.
        p.setTransform(view(), true);
        p.setPen(Qt::NoPen);
        // Where the two ellipses overlap their opacities build up, 0.59 and 0.35 giving about
        // 0.73, while the wider one alone forms a paler fringe.
        p.setBrush(QColor(0, 0, 0, 150));
        p.drawEllipse(QPointF(1024, kPlateBottom + 10), 930, 46);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawEllipse(QPointF(1024, kPlateBottom + 20), 1000, 58);
    }
    blur(layer, 6);
    out.save();
    out.setRenderHint(QPainter::SmoothPixmapTransform);
    // The layer already contains the view() transform. Drawn without this reset it would be
    // enlarged a second time; restore() brings the caller's transform back.
    out.resetTransform();
    out.drawImage(QRectF(0, 0, kSize, kSize), layer);
    out.restore();
}

void drawContactShadows(QPainter &out, const QVector<Unit> &units)
{
    const int scale = kShadowScale;
    QImage contact(kSize / scale, kSize / scale, QImage::Format_RGBA64_Premultiplied);
    contact.fill(Qt::transparent);
    {
        QPainter p(&contact);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(1.0 / scale, 1.0 / scale);
        p.setTransform(view(), true);
        p.setPen(Qt::NoPen);
        for (const Unit &u : units) {
            p.setBrush(QColor(0, 0, 0, 200));
            // The shadow reaches from 130 left of the centre to 170 right, away from the light,
            // and to y 1670, 20 below the pivot block that is drawn over it later.
            p.drawRoundedRect(QRectF(u.cx - 130, 1600, 300, 70), 30, 30);
            p.setBrush(QColor(0, 0, 0, 110));
            p.drawEllipse(QPointF(u.cx + 40, 1650), 230, 60);
        }
    }
    blur(contact, 4);
    out.save();
    out.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addPolygon(plateTop());
    // The clip must be set before the transform is reset: Qt maps it with the transform in force
    // at this moment, so it follows the enlarged plate while the image is drawn in plain pixels.
    out.setClipPath(clip);
    out.resetTransform();
    out.drawImage(QRectF(0, 0, kSize, kSize), contact);
    out.restore();
}

void drawBasePlate(QPainter &p)
{
    // Front face of the plate.
    QPainterPath front;
    // Clockwise from the top left; the two quadTo() calls round only the lower corners, by 14
    // units, as the upper edge has to meet the top face without a gap.
    front.moveTo(150, kPlateFront);
    front.lineTo(1898, kPlateFront);
    front.lineTo(1898, kPlateBottom - 14);
    front.quadTo(1898, kPlateBottom, 1884, kPlateBottom);
    front.lineTo(164, kPlateBottom);
    front.quadTo(150, kPlateBottom, 150, kPlateBottom - 14);
    front.closeSubpath();
    QLinearGradient fg(0, kPlateFront, 0, kPlateBottom);
    fg.setColorAt(0, QColor(0x3a, 0x3c, 0x41));
    fg.setColorAt(0.5, QColor(0x22, 0x23, 0x27));
    fg.setColorAt(1, QColor(0x14, 0x15, 0x17));
    p.setPen(Qt::NoPen);
    p.setBrush(fg);
    p.drawPath(front);
    QLinearGradient sheen(150, 0, 1898, 0);
    sheen.setColorAt(0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.3, QColor(255, 255, 255, 28));
    sheen.setColorAt(0.55, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawPath(front);

    // Rubber feet.
    p.setBrush(QColor(0x0c, 0x0c, 0x0d));
    // Both feet stand 60 units in from the ends of the plate and overlap its front face by 4, so
    // no gap shows between them.
    for (qreal x : {210.0, 1738.0})
        p.drawRoundedRect(QRectF(x, kPlateBottom - 4, 100, 22), 8, 8);

    // Top face: dark anodised aluminium, lighter towards the back where it catches the light.
    QLinearGradient tg(0, kPlateBack, 0, kPlateFront);
    tg.setColorAt(0, QColor(0x5a, 0x5d, 0x63));
    tg.setColorAt(0.4, QColor(0x3e, 0x41, 0x46));
    tg.setColorAt(1, QColor(0x2a, 0x2c, 0x30));
    p.setBrush(tg);
    p.drawPolygon(plateTop());

    // Brushing: fine streaks along the plate.
    p.save();
    // Streaks start as far right as 1850 and can be 620 long, so many run past the plate; the clip
    // trims them to its slanted sides.
    QPainterPath clip;
    clip.addPolygon(plateTop());
    p.setClipPath(clip);
    // The fixed seed repeats the same streaks on every run. An added, removed or reordered draw
    // shifts all the streaks after it.
    QRandomGenerator rng(0xb1a7e);
    for (int i = 0; i < 700; ++i) {
        const qreal y = kPlateBack + rng.generateDouble() * (kPlateFront - kPlateBack);
        const qreal x = 150 + rng.generateDouble() * 1700;
        const qreal len = 120 + rng.generateDouble() * 500;
        const bool light = rng.bounded(2) == 0;
        p.setPen(QPen(light ? QColor(255, 255, 255, 10 + rng.bounded(12)) : QColor(0, 0, 0, 12 + rng.bounded(14)), 1.2));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    // Mounting slots for fixing the set to a rig.
    for (qreal x : {330.0, 1718.0}) {
        QLinearGradient sg(0, 1600, 0, 1660);
        sg.setColorAt(0, QColor(0x08, 0x08, 0x09));
        sg.setColorAt(1, QColor(0x26, 0x27, 0x2a));
        p.setPen(QPen(QColor(255, 255, 255, 40), 2));
        p.setBrush(sg);
        p.drawRoundedRect(QRectF(x - 70, 1615, 140, 34), 17, 17);
    }
    // The clip has to go before the chamfer is drawn, because that line is centred on the front
    // edge and would lose its lower half.
    p.restore();

    // Chamfer between top and front catches the light.
    QLinearGradient edge(150, 0, 1898, 0);
    edge.setColorAt(0, grey(0x8a));
    edge.setColorAt(0.3, grey(0xe8));
    edge.setColorAt(0.7, grey(0xa8));
    edge.setColorAt(1, grey(0x70));
    p.setPen(QPen(QBrush(edge), 5));
    p.drawLine(QPointF(152, kPlateFront), QPointF(1896, kPlateFront));
    p.setPen(QPen(QColor(255, 255, 255, 70), 2));
    p.drawLine(QPointF(252, kPlateBack + 1), QPointF(1796, kPlateBack + 1));

    // Status light, glowing in the brand colour.
    const QPointF led(1820, (kPlateFront + kPlateBottom) / 2);
    QRadialGradient glow(led, 34);
    glow.setColorAt(0, QColor(0xe0, 0x80, 0xff, 200));
    glow.setColorAt(0.25, QColor(0xb0, 0x40, 0xd0, 110));
    QColor glowEdge = accentColor();
    // Full transparency at the rim lets the glow fade out without a visible edge to its disc.
    glowEdge.setAlpha(0);
    glow.setColorAt(1, glowEdge);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(led, 34, 34);
    p.setBrush(QColor(0xf6, 0xd8, 0xff));
    p.drawEllipse(led, 6, 6);

    // Maker's name, engraved and filled in the brand colour.
    const qreal h = 40, stroke = 8;
    const QString name = QStringLiteral("KORVANTA");
    // The width is measured with the same height and stroke as the outline, since half of it is
    // what centres the word at x 1024.
    const qreal w = strokeTextWidth(name, h, stroke);
    const QPainterPath text = strokeText(name, h, stroke).translated(1024 - w / 2, (kPlateFront + kPlateBottom) / 2 - h / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 160));
    // A dark copy two units higher shows along the upper edges of the letters, like the shaded
    // wall of a groove lit from above.
    p.drawPath(text.translated(0, -2));
    QLinearGradient brand(0, text.boundingRect().top(), 0, text.boundingRect().bottom());
    brand.setColorAt(0, QColor(0xb0, 0x4c, 0xb6));
    brand.setColorAt(1, accentColor());
    p.setBrush(brand);
    p.drawPath(text);
}

void drawPivotBlock(QPainter &p, qreal cx)
{
    const QRectF front(cx - 135, 1500, 270, 150);
    // Top face in perspective.
    QPolygonF top({{cx - 120, 1470}, {cx + 120, 1470}, {cx + 135, 1500}, {cx - 135, 1500}});
    QLinearGradient tg(0, 1470, 0, 1500);
    tg.setColorAt(0, grey(0xc8));
    tg.setColorAt(1, grey(0xe6));
    p.setPen(Qt::NoPen);
    p.setBrush(tg);
    p.drawPolygon(top);
    QLinearGradient fg(front.left(), front.top(), front.right(), front.bottom());
    fg.setColorAt(0, grey(0xb4));
    fg.setColorAt(0.45, grey(0x8c));
    fg.setColorAt(1, grey(0x5c));
    p.setBrush(fg);
    p.drawRect(front);
    // Fine vertical machining marks.
    p.setPen(QPen(QColor(255, 255, 255, 18), 1));
    // One mark every 5 units, starting 3 in from the edge, makes 54 lines over the width of 270.
    for (qreal x = front.left() + 3; x < front.right(); x += 5)
        p.drawLine(QPointF(x, front.top()), QPointF(x, front.bottom()));
    p.setPen(QPen(grey(0xf8), 2));
    p.drawLine(QPointF(front.left(), front.top()), QPointF(front.right(), front.top()));
    p.setPen(QPen(grey(0x30), 2));
    p.drawLine(QPointF(front.left(), front.bottom()), QPointF(front.right(), front.bottom()));
    drawScrew(p, QPointF(cx - 100, 1620), 13);
    drawScrew(p, QPointF(cx + 100, 1620), 13);

    // Pivot axle across the block, with nuts at both ends.
    p.setPen(Qt::NoPen);
    // The axle is centred on y 1532, the height at which drawArm() puts its hub; move both
    // together. The nuts follow so that they cover its cut ends. They reach about 191 from cx,
    // which leaves some 82 units between neighbours spaced 464 apart.
    p.setBrush(horizontalCylinder(1512, 1552));
    p.drawRect(QRectF(cx - 170, 1512, 340, 40));
    drawHexNut(p, QPointF(cx - 170, 1532), 34);
    drawHexNut(p, QPointF(cx + 170, 1532), 34);
}

void drawSpring(QPainter &p, qreal cx, qreal top, qreal bottom)
{
    const int coils = 11;
    const qreal rx = 66, ry = 15, wire = 14;
    // The number of coils is fixed and the spacing adapts: the clutch spring from 1090 to 1480 has
    // a pitch of about 35.5, the shorter throttle spring about 30.9.
    const qreal pitch = (bottom - top) / coils;
    // Back halves first (darker), then the front halves over them.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < coils; ++i) {
            const qreal y = top + pitch * (i + 0.5);
            const QRectF e(cx - rx, y - ry, 2 * rx, 2 * ry);
            QPainterPath arc;
            if (pass == 0) {
                // Qt counts arc angles counter-clockwise from three o'clock, so 0 to 180 is the
                // upper half of the ellipse, seen as the far side of the coil, and 180 to 360 the
                // near side.
                arc.arcMoveTo(e, 0);
                arc.arcTo(e, 0, 180);
                p.setPen(QPen(grey(0x4a), wire, Qt::SolidLine, Qt::RoundCap));
            } else {
                arc.arcMoveTo(e, 180);
                arc.arcTo(e, 180, 180);
                QLinearGradient g(0, y - ry, 0, y + ry + wire);
                g.setColorAt(0, grey(0x6a));
                g.setColorAt(0.5, grey(0xf0));
                g.setColorAt(1, grey(0x58));
                p.setPen(QPen(QBrush(g), wire, Qt::SolidLine, Qt::RoundCap));
            }
            p.drawPath(arc);
        }
    }
    // End plates the spring sits on.
    p.setPen(Qt::NoPen);
    p.setBrush(horizontalCylinder(top - 14, top + 4));
    p.drawRoundedRect(QRectF(cx - 84, top - 14, 168, 18), 6, 6);
    p.setBrush(horizontalCylinder(bottom - 4, bottom + 14));
    p.drawRoundedRect(QRectF(cx - 84, bottom - 4, 168, 18), 6, 6);
}

void drawElastomerStack(QPainter &p, qreal cx, qreal top, qreal bottom)
{
    const int discs = 5;
    // For the brake, 1110 to 1480 gives 74 per disc. Each disc is 12 shorter than its share, and
    // the washer above covers its top 2 units.
    const qreal h = (bottom - top) / discs;
    const qreal half = 76;
    for (int i = 0; i < discs; ++i) {
        const qreal y = top + i * h;
        p.setPen(Qt::NoPen);
        // Polyurethane in the brand colour, rounded at its edges.
        p.setBrush(cylinder(cx - half, cx + half, QColor(0x9a, 0x38, 0xa0)));
        p.drawRoundedRect(QRectF(cx - half, y + 6, 2 * half, h - 12), 18, 18);
        // Steel washer between the discs.
        p.setBrush(horizontalCylinder(y - 4, y + 8));
        p.drawRoundedRect(QRectF(cx - half - 8, y - 4, 2 * half + 16, 12), 4, 4);
    }
    // The loop puts a washer on top of each disc, so the stack still needs this one to close it at
    // the bottom.
    p.setBrush(horizontalCylinder(bottom - 6, bottom + 8));
    p.drawRoundedRect(QRectF(cx - half - 8, bottom - 6, 2 * half + 16, 14), 4, 4);
}

void drawArm(QPainter &p, qreal cx, qreal top)
{
    const qreal half = 36;
    // The arm ends at the axle, so top must lie above 1532. The caller passes the middle of the
    // face, which later hides the upper end.
    const QRectF arm(cx - half, top, 2 * half, 1532 - top);
    p.setPen(Qt::NoPen);
    p.setBrush(cylinder(arm.left(), arm.right()));
    p.drawRoundedRect(arm, 14, 14);
    // Shade where the arm disappears behind the pedal face.
    QLinearGradient shade(0, top, 0, top + 160);
    shade.setColorAt(0, QColor(0, 0, 0, 170));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shade);
    p.drawRect(arm.adjusted(0, 0, 0, -(arm.height() - 160)));

    // Hub on the axle.
    QRadialGradient hub(QPointF(cx - 18, 1514), 80);
    hub.setColorAt(0, grey(0xf6));
    hub.setColorAt(0.6, grey(0x98));
    hub.setColorAt(1, grey(0x40));
    p.setPen(QPen(grey(0x28), 3));
    p.setBrush(hub);
    p.drawEllipse(QPointF(cx, 1532), 58, 58);
    drawScrew(p, QPointF(cx, 1532), 22);
}

void drawFace(QPainter &p, const QRectF &face)
{
    const qreal radius = 38;
    // Drop shadow of the face plate onto what lies behind it.
    p.setPen(Qt::NoPen);
    // Six nearly clear shapes, each 3 units smaller all round than the one before, imitate a blur:
    // the outermost ring has an opacity of about 0.05, the core under all six about 0.29.
    for (int i = 6; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 14));
        p.drawRoundedRect(face.translated(10, 14).adjusted(-i * 3, -i * 3, i * 3, i * 3), radius + i * 3, radius + i * 3);
    }
    // Machined aluminium plate with a bevelled rim.
    QLinearGradient rim(face.topLeft(), face.bottomRight());
    rim.setColorAt(0, grey(0xfa));
    rim.setColorAt(0.4, grey(0xb4));
    rim.setColorAt(1, grey(0x5a));
    p.setBrush(rim);
    p.drawRoundedRect(face, radius, radius);
    const QRectF inner = face.adjusted(9, 9, -9, -9);
    QLinearGradient body(inner.topLeft(), inner.bottomRight());
    body.setColorAt(0, grey(0xd2));
    body.setColorAt(0.5, grey(0xa6));
    body.setColorAt(1, grey(0x86));
    p.setBrush(body);
    p.drawRoundedRect(inner, radius - 8, radius - 8);
    // Brushed finish on the plate.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(inner, radius - 8, radius - 8);
    p.setClipPath(clip);
    // Seeding from the position gives each pedal its own streaks, yet the same ones on every run:
    // the clutch uses 410 * 7 + 620 = 3490. The sum must not be negative, as converting it to an
    // unsigned type would be undefined.
    QRandomGenerator rng(quint32(face.left() * 7 + face.top()));
    for (int i = 0; i < 160; ++i) {
        const qreal y = inner.top() + rng.generateDouble() * inner.height();
        p.setPen(QPen(rng.bounded(2) ? QColor(255, 255, 255, 22) : QColor(0, 0, 0, 16), 1));
        p.drawLine(QPointF(inner.left(), y), QPointF(inner.right(), y));
    }
    p.restore();

    // Rubber pad with ribs for grip.
    const QRectF pad = face.adjusted(26, 52, -26, -52);
    QPainterPath padPath;
    padPath.addRoundedRect(pad, 22, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 80));
    p.drawRoundedRect(pad.translated(2, 3), 22, 22);
    QLinearGradient rubber(0, pad.top(), 0, pad.bottom());
    rubber.setColorAt(0, QColor(0x2c, 0x2c, 0x2e));
    rubber.setColorAt(1, QColor(0x19, 0x19, 0x1a));
    p.setBrush(rubber);
    p.drawPath(padPath);
    p.save();
    p.setClipPath(padPath);
    const qreal pitch = 36;
    // Ribs are 18 high with gaps of 18. Stopping 24 above the lower edge leaves room for a whole
    // rib and its shadow, 22 together; the clutch pad, 276 high, gets seven.
    for (qreal y = pad.top() + 22; y < pad.bottom() - 24; y += pitch) {
        const QRectF rib(pad.left() + 16, y, pad.width() - 32, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 130));
        p.drawRoundedRect(rib.translated(0, 4), 9, 9);
        QLinearGradient rg(0, rib.top(), 0, rib.bottom());
        rg.setColorAt(0, QColor(0x4a, 0x4a, 0x4d));
        rg.setColorAt(0.35, QColor(0x33, 0x33, 0x35));
        rg.setColorAt(1, QColor(0x1c, 0x1c, 0x1d));
        p.setBrush(rg);
        p.drawRoundedRect(rib, 9, 9);
        p.setPen(QPen(QColor(255, 255, 255, 38), 1.5));
        p.drawLine(QPointF(rib.left() + 8, rib.top() + 1.5), QPointF(rib.right() - 8, rib.top() + 1.5));
    }
    // Inner shadow along the upper edge, soft gloss across the upper left.
    QLinearGradient inset(0, pad.top(), 0, pad.top() + 30);
    inset.setColorAt(0, QColor(0, 0, 0, 150));
    inset.setColorAt(1, QColor(0, 0, 0, 0));
    // Filled after the ribs so that the shade falls on them too, and still under the pad's clip,
    // which rounds off the square corners of the rectangle.
    p.fillRect(QRectF(pad.left(), pad.top(), pad.width(), 30), inset);
    QLinearGradient gloss(pad.topLeft(), pad.bottomRight());
    gloss.setColorAt(0, QColor(255, 255, 255, 46));
    gloss.setColorAt(0.45, QColor(255, 255, 255, 0));
    p.fillRect(pad, gloss);
    p.restore();

    drawScrew(p, QPointF(face.center().x(), face.top() + 27), 12);
    drawScrew(p, QPointF(face.center().x(), face.bottom() - 27), 12);
}

} // namespace

QImage pedalSet()
{
    // Premultiplied alpha suits the many translucent layers blended here; the result is converted
    // to plain alpha at the end.
    QImage img(kSize, kSize, QImage::Format_RGBA64_Premultiplied);
    img.fill(Qt::transparent);
    const QVector<Unit> units = {
        {560, QRectF(560 - 150, 620, 300, 380), true},   // clutch
        {1024, QRectF(1024 - 170, 580, 340, 440), false}, // brake
        {1488, QRectF(1488 - 112, 470, 224, 580), true},  // throttle
    };

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(view());
    drawGroundShadow(p);
    drawBasePlate(p);
    drawContactShadows(p, units);
    for (const Unit &u : units) {
        drawPivotBlock(p, u.cx);
        // The spring or stack starts 90 below the face and ends at 1480, on the top face of the
        // pivot block. A face whose bottom reached 1390 would leave it no height.
        const qreal top = u.face.bottom() + 90;
        if (u.spring)
            drawSpring(p, u.cx, top, 1480);
        else
            drawElastomerStack(p, u.cx, top, 1480);
        drawArm(p, u.cx, u.face.center().y());
        // The pedal faces lean back, away from the viewer: their tops look narrower.
        const QRectF f = u.face;
        // Each upper corner moves in by a twentieth of the width, 15 units for the clutch, while
        // the lower corners stay put.
        const qreal in = f.width() * 0.05;
        QTransform lean;
        // quadToQuad() returns false when no such mapping exists; the face is then drawn upright
        // instead of being left out.
        if (QTransform::quadToQuad(QPolygonF({f.topLeft(), f.topRight(), f.bottomRight(), f.bottomLeft()}),
                                   QPolygonF({f.topLeft() + QPointF(in, 0), f.topRight() - QPointF(in, 0),
                                              f.bottomRight(), f.bottomLeft()}),
                                   lean)) {
            p.save();
            // The left factor acts first, so the lean happens in layout units and the enlargement
            // follows. This call replaces the painter's transform, which is why view() has to be
            // included again.
            p.setTransform(lean * view());
            drawFace(p, f);
            p.restore();
        } else {
            drawFace(p, f);
        }
    }
    p.end();
    return img.convertToFormat(QImage::Format_RGBA64);
}

} // namespace art
