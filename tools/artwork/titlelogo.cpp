/*
 * Paints the game title as raised gold lettering with a subtitle between fading rules. lettering()
 * builds one path from glyph outlines laid at running advances. paintTitleLogo() centres that path
 * in the area and stacks layers in order: an offset dark halo, an ember glow, a dark outline, a
 * vertical gold gradient and a clipped bevel, then the subtitle, its rules and its diamonds. All
 * of this runs inside a save/restore pair.
 */
#include "titlelogo.h"

#include "materials.h"

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

namespace {

QPainterPath centred(const QPainterPath &path, const QPointF &centre)
{
    // Aligns the bounding box centre, not the glyph origin, with centre.
    return path.translated(centre - path.boundingRect().center());
}

void diamond(QPainter &painter, const QPointF &at, double size)
{
    const QPointF points[] = {at + QPointF(0, -size), at + QPointF(size, 0), at + QPointF(0, size),
                              at + QPointF(-size, 0)};
    painter.drawPolygon(points, 4);
}

} // namespace

QPainterPath lettering(const QRawFont &font, const QString &text, double tracking)
{
    const QVector<quint32> glyphs = font.glyphIndexesForString(text);
    const QVector<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QPainterPath path;
    double x = 0;
    for (int i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(x, 0));
        // With tracking 3, each glyph starts 3 units past its font advance, so the nth glyph sits
        // 3(n-1) units further right than the font alone would place it.
        x += advances[i].x() + tracking;
    }
    return path;
}

void paintTitleLogo(QPainter &painter, const QRawFont &font, const QRectF &area)
{
    painter.save();
    QRawFont large(font);
    large.setPixelSize(50);
    // The centre sits 38% of the way down the area, which leaves room below for the subtitle.
    const QPointF centre(area.center().x(), area.top() + area.height() * 0.38);
    QPainterPath title = centred(lettering(large, QStringLiteral("THORNVEIL"), 3), centre);
    const QRectF box = title.boundingRect();

    // A dark halo lifts the gold off the leather.
    for (int i = 5; i >= 1; --i) {
        // Five strokes from 16 down to 3.2 units wide, each faint, so their overlap darkens toward
        // the letters; the 1.5, 3 offset drops the halo down and right like a shadow.
        painter.setPen(QPen(QColor(0x05, 0x02, 0x01, 34), i * 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(title.translated(1.5, 3));
    }
    // Orange ember light behind the letters.
    material::glow(painter, centre, box.width() * 0.62, QColor(0xff, 0x70, 0x30, 48));

    painter.setPen(QPen(QColor(0x3a, 0x1c, 0x08), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(title);

    material::fillDown(painter, title, box.top(), box.bottom(),
                       {{0.0, QColor(0xff, 0xf6, 0xd0)}, {0.42, QColor(0xf3, 0xc8, 0x6a)}, {0.5, QColor(0xa8, 0x62, 0x1c)},
                        {0.68, QColor(0xd8, 0x98, 0x40)}, {1.0, QColor(0xff, 0xe0, 0x96)}});
    // Bevel: a light edge on top-left and a shade on bottom-right, inside the letters.
    painter.setClipPath(title);
    // With the clip set to the letters, the copy moved down-right shows only along upper-left
    // inner edges as light, and the copy moved up-left shows only along lower-right ones as shade.
    painter.setPen(QPen(QColor(0xff, 0xfa, 0xe0, 170), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(title.translated(0.8, 0.9));
    painter.setPen(QPen(QColor(0x5a, 0x2c, 0x08, 150), 1.2));
    painter.drawPath(title.translated(-0.8, -0.9));
    painter.setClipping(false);

    QRawFont small(font);
    small.setPixelSize(13);
    const double subtitleY = box.bottom() + 19;
    const QPainterPath subtitle = centred(lettering(small, QStringLiteral("CHRONICLES OF VELMORA"), 3.2),
                                          QPointF(centre.x(), subtitleY));
    painter.setPen(QPen(QColor(0x12, 0x08, 0x03, 200), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(subtitle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe9, 0xc9, 0x86));
    painter.drawPath(subtitle);

    // Rules with diamonds either side of the subtitle.
    const QRectF sub = subtitle.boundingRect();
    for (const double side : {-1.0, 1.0}) {
        // Each rule starts 10 units off the subtitle's edge and runs 74 units outward; for side -1
        // the outer end lies left of the inner one.
        const double inner = side < 0 ? sub.left() - 10 : sub.right() + 10;
        const double outer = inner + side * 74;
        QLinearGradient rule(inner, 0, outer, 0);
        rule.setColorAt(0, QColor(0xe9, 0xc9, 0x86, 230));
        rule.setColorAt(1, QColor(0xe9, 0xc9, 0x86, 0));
        painter.setPen(QPen(QBrush(rule), 1.2));
        painter.drawLine(QPointF(inner, subtitleY), QPointF(outer, subtitleY));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xf4, 0xd8, 0x96));
        diamond(painter, QPointF(inner + side * 1, subtitleY), 3);
    }
    painter.restore();
}
