#include "windowshape.h"

#include "formgeometry.h"

#include <QPainter>
#include <QTransform>

QPainterPath notched(const QRectF &r, double notch)
{
    QPainterPath path;
    path.moveTo(r.left() + notch, r.top());
    path.lineTo(r.right() - notch, r.top());
    path.arcTo(QRectF(r.right() - notch, r.top() - notch, 2 * notch, 2 * notch), 180, 90);
    path.lineTo(r.right(), r.bottom() - notch);
    path.arcTo(QRectF(r.right() - notch, r.bottom() - notch, 2 * notch, 2 * notch), 90, 90);
    path.lineTo(r.left() + notch, r.bottom());
    path.arcTo(QRectF(r.left() - notch, r.bottom() - notch, 2 * notch, 2 * notch), 0, 90);
    path.lineTo(r.left(), r.top() + notch);
    path.arcTo(QRectF(r.left() - notch, r.top() - notch, 2 * notch, 2 * notch), 270, 90);
    path.closeSubpath();
    return path;
}

namespace {

// The main body: a plaque with concave notched corners.
QPainterPath body()
{
    return notched(QRectF(20, 96, 920, 466), 18);
}

// Straight sides from the bottom up to the shoulders, closed on top by a shallow pointed arch: two
// quadratic curves that meet at the apex.
QPainterPath pointedArch(double left, double right, double shoulder, double bottom, const QPointF &leftControl,
                         const QPointF &apex, const QPointF &rightControl)
{
    QPainterPath path;
    path.moveTo(left, bottom);
    path.lineTo(left, shoulder);
    path.quadTo(leftControl, apex);
    path.quadTo(rightControl, QPointF(right, shoulder));
    path.lineTo(right, bottom);
    path.closeSubpath();
    return path;
}

// The scene's tower on the left rises above the body with a shallow pointed arch.
QPainterPath sceneTower()
{
    return pointedArch(8, 388, 44, 470, {90, 40}, {197, 10}, {304, 40});
}

// The crest that carries the title.
QPainterPath crest()
{
    QPainterPath path;
    path.moveTo(430, 100);
    path.cubicTo(470, 92, 500, 70, 540, 62);
    path.lineTo(588, 54);
    path.lineTo(612, 30);
    path.lineTo(636, 54);
    path.lineTo(684, 62);
    path.cubicTo(724, 70, 754, 92, 794, 100);
    path.closeSubpath();
    return path;
}

// A shield point under the start button.
QPainterPath pendant()
{
    QPainterPath path;
    path.moveTo(352, 556);
    path.lineTo(620, 556);
    path.cubicTo(612, 574, 560, 584, 520, 588);
    path.lineTo(486, 612);
    path.lineTo(452, 588);
    path.cubicTo(412, 584, 360, 574, 352, 556);
    path.closeSubpath();
    return path;
}

// Diamond finials on the body's outer corners.
QPainterPath finial(const QPointF &centre, double size)
{
    QPainterPath path;
    path.moveTo(centre.x(), centre.y() - size);
    path.lineTo(centre.x() + size, centre.y());
    path.lineTo(centre.x(), centre.y() + size);
    path.lineTo(centre.x() - size, centre.y());
    path.closeSubpath();
    return path;
}

// Thorns that break the outline: a base point on the edge, a direction and a length.
// Nearly square to the edge, so no narrow crevice forms beside them.
QPainterPath thorn(const QPointF &base, const QPointF &direction, double length, double width)
{
    const QPointF side(-direction.y() * width / 2, direction.x() * width / 2);
    QPainterPath path;
    path.moveTo(base + side);
    path.lineTo(base + direction * length);
    path.lineTo(base - side);
    path.closeSubpath();
    return path;
}

} // namespace

QPainterPath windowOutline()
{
    QPainterPath outline = body();
    outline = outline.united(sceneTower());
    outline = outline.united(crest());
    outline = outline.united(pendant());
    for (const QPointF &corner : {QPointF(940, 98), QPointF(940, 560), QPointF(22, 562)})
        outline = outline.united(finial(corner, 14));
    outline = outline.united(finial(QPointF(197, 12), 9));
    struct Thorn { QPointF base, direction; double length; };
    const Thorn thorns[] = {
        {{8, 120}, {-0.96, -0.28}, 7}, {{8, 262}, {-0.96, 0.28}, 6}, {{8, 400}, {-0.96, -0.28}, 7},
        {{110, 31}, {-0.28, -0.96}, 10}, {{286, 31}, {0.28, -0.96}, 10},
        {{940, 300}, {0.96, -0.28}, 11}, {{940, 440}, {0.96, 0.28}, 10},
        {{250, 562}, {-0.28, 0.96}, 10}, {{720, 562}, {0.28, 0.96}, 11},
    };
    for (const Thorn &t : thorns)
        outline = outline.united(thorn(t.base - t.direction * 4, t.direction, t.length + 4, 9));
    return outline.simplified();
}

QPainterPath sceneOpening()
{
    return pointedArch(22, 369, 56, 456, {100, 52}, {196, 26}, {292, 52});
}

QImage outlineCoverage(const QPainterPath &outline)
{
    QImage sharp(form::PictureWidth, form::PictureHeight, QImage::Format_Alpha8);
    sharp.fill(0);
    {
        QPainter painter(&sharp);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPath(QTransform::fromScale(form::Scale, form::Scale).map(outline));
    }
    // A 3 x 3 box blur widens the antialiased edge to a soft line; near-full and near-empty
    // values snap so no faint speck survives off the outline.
    QImage soft(sharp.size(), QImage::Format_Alpha8);
    const int w = sharp.width(), h = sharp.height();
    for (int y = 0; y < h; ++y) {
        uchar *out = soft.scanLine(y);
        for (int x = 0; x < w; ++x) {
            int sum = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const uchar *in = sharp.constScanLine(qBound(0, y + dy, h - 1));
                for (int dx = -1; dx <= 1; ++dx)
                    sum += in[qBound(0, x + dx, w - 1)];
            }
            const int value = (sum + 4) / 9;
            out[x] = uchar(value < 8 ? 0 : value > 247 ? 255 : value);
        }
    }
    return soft;
}
