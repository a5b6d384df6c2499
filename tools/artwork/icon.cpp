/*
 * Paints the emblem into a transparent square image of the requested size. Every path is laid out
 * on a 256-unit grid and the painter is scaled to fit, so one set of shapes serves each size.
 * Layers go back to front: shield field and rim, ember glow, sword outline and metal, then two
 * mirrored thorned stems.
 */
#include "icon.h"

#include "materials.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// Everything is laid out on a 256 x 256 grid.
constexpr double Grid = 256;

// A bowed top edge from (30, 34) to (226, 34), straight sides down to y = 120, then mirrored
// cubics meeting at the point (128, 246).
QPainterPath shield()
{
    QPainterPath path;
    path.moveTo(30, 34);
    path.quadTo(128, 8, 226, 34);
    path.lineTo(226, 120);
    path.cubicTo(226, 180, 180, 220, 128, 246);
    path.cubicTo(76, 220, 30, 180, 30, 120);
    path.closeSubpath();
    return path;
}

QPainterPath sword()
{
    QPainterPath path;
    // Blade, point up.
    path.moveTo(128, 36);
    path.lineTo(146, 60);
    path.lineTo(143, 160);
    path.lineTo(113, 160);
    path.lineTo(110, 60);
    path.closeSubpath();
    // Crossguard with flared ends.
    QPainterPath guard;
    guard.moveTo(70, 156);
    guard.quadTo(128, 166, 186, 156);
    guard.lineTo(192, 172);
    guard.quadTo(128, 180, 64, 172);
    guard.closeSubpath();
    path.addPath(guard);
    path.addRect(QRectF(120, 176, 16, 30));
    path.addEllipse(QPointF(128, 212), 12, 12);
    // simplified merges the pieces where they overlap, such as grip and pommel between y = 200 and
    // 206, so the dark stroke in paintIcon does not cross that join.
    return path.simplified();
}

// Two thorned stems rising either side of the blade, a wreath around it.
QPainterPath stem(double side)
{
    QPainterPath path;
    path.moveTo(128 + side * 22, 214);
    path.cubicTo(128 + side * 86, 200, 128 + side * 84, 110, 128 + side * 46, 62);
    return path;
}

} // namespace

QImage paintIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pens shrink with the grid: at size 48 the factor is 48 / 256 = 0.1875, so the 22-unit shield
    // pen is about 4 pixels wide.
    painter.scale(size / Grid, size / Grid);

    const QPainterPath outline = shield();
    QRadialGradient field(QPointF(128, 110), 140);
    field.setColorAt(0, QColor(0xb0, 0x26, 0x1a));
    field.setColorAt(0.6, QColor(0x6a, 0x10, 0x0c));
    field.setColorAt(1, QColor(0x2a, 0x04, 0x04));
    painter.setPen(QPen(QColor(0x1a, 0x08, 0x02), 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(field);
    painter.drawPath(outline);
    // This gold pen is 8 units narrower than the dark one under it, so 4 units of dark show on
    // each side of the rim.
    painter.setPen(QPen(QBrush(material::gold(QPointF(30, 20), QPointF(226, 246))), 14, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);

    // Ember glow behind the sword.
    material::glow(painter, QPointF(128, 100), 90, QColor(0xff, 0x80, 0x40, 110));

    const QPainterPath blade = sword();
    painter.setPen(QPen(QColor(0x24, 0x0c, 0x02), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(blade);
    QLinearGradient metal(100, 0, 156, 0);
    metal.setColorAt(0, QColor(0xff, 0xf2, 0xc0));
    metal.setColorAt(0.5, QColor(0xf0, 0xc0, 0x5c));
    // The hard step from 0.5 to 0.52 falls at x = 128 to 129, the blade's centre line, giving a
    // lit and a shaded half.
    metal.setColorAt(0.52, QColor(0xb0, 0x70, 0x24));
    metal.setColorAt(1, QColor(0xe0, 0xa8, 0x4c));
    // Filling after the 9-unit stroke covers its inner half, leaving a 4.5-unit dark edge round
    // the blade.
    painter.setPen(Qt::NoPen);
    painter.setBrush(metal);
    painter.drawPath(blade);

    for (const double side : {-1.0, 1.0}) {
        const QPainterPath vine = stem(side);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0x14, 0x06, 0x02), 11, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(vine);
        painter.setPen(QPen(QColor(0x4a, 0x6a, 0x26), 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(vine);
        painter.setPen(QPen(QColor(0x14, 0x06, 0x02), 1.5));
        painter.setBrush(QColor(0x7a, 0x9a, 0x3a));
        for (int i = 1; i < 7; ++i) {
            // Six thorns at sevenths of the stem's length, leaving both ends bare.
            const double t = i / 7.0;
            const QPointF at = vine.pointAtPercent(t);
            const double angle = qDegreesToRadians(-vine.angleAtPercent(t));
            const QPointF along(qCos(angle), qSin(angle));
            // Thorns point outwards, away from the blade.
            QPointF normal(-along.y(), along.x());
            // Flips the normal so its x points the same way as side, putting the left stem's
            // thorns on its left.
            if ((normal.x() > 0) != (side > 0))
                normal = -normal;
            const QPointF thorn[] = {at - along * 5, at + normal * 14 + along * 6, at + along * 5};
            painter.drawPolygon(thorn, 3);
        }
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}
