/*
 * Shared painting helpers. gold gives the metal gradient that bevelRim strokes with, and gem
 * builds on glow; glow, bevelRim and gem wrap their drawing in save and restore, while fillDown
 * leaves its pen and brush on the painter. mottled and grain work pixel by pixel over scanlines,
 * driven by ValueNoise and RandomSource seeded by the caller.
 */
#include "materials.h"

#include "randomsource.h"

#include <QPainter>
#include <QRadialGradient>

namespace material {

// Bright at 0, darkest at 0.48, bright again at 0.82 and darker at 1.
QLinearGradient gold(const QPointF &from, const QPointF &to)
{
    QLinearGradient g(from, to);
    g.setColorAt(0.0, QColor(0xfb, 0xe7, 0xa8));
    g.setColorAt(0.22, QColor(0xd9, 0xa5, 0x4c));
    g.setColorAt(0.48, QColor(0x8e, 0x57, 0x1c));
    g.setColorAt(0.62, QColor(0xc2, 0x8a, 0x3a));
    g.setColorAt(0.82, QColor(0xf0, 0xcd, 0x7c));
    g.setColorAt(1.0, QColor(0x9a, 0x62, 0x22));
    return g;
}

QImage mottled(const QSize &size, const QColor &dark, const QColor &light, double featureSize,
               quint64 seed)
{
    const ValueNoise noise(seed);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double n = noise.fractal(x / featureSize, y / featureSize, 5);
            // Remaps the noise so 0.25 gives the dark tone, 0.75 the light one and 0.5 the
            // midpoint; anything beyond is clamped to one tone.
            const double t = qBound(0.0, (n - 0.25) * 2.0, 1.0);
            line[x] = qRgb(qRound(dark.red() + (light.red() - dark.red()) * t),
                           qRound(dark.green() + (light.green() - dark.green()) * t),
                           qRound(dark.blue() + (light.blue() - dark.blue()) * t));
        }
    }
    return image;
}

void bevelRim(QPainter &painter, const QPainterPath &path, double width)
{
    const QRectF box = path.boundingRect();
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // The bed is 2.4 units wider than the gold band, so 1.2 units of dark show on each side.
    painter.setPen(QPen(QColor(0x14, 0x09, 0x04, 220), width + 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(QBrush(gold(box.topLeft(), box.bottomRight())), width, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(QColor(0xff, 0xf1, 0xc4, 150), qMax(0.6, width * 0.18), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    // With width 5 the highlight is 0.9 wide and shifted 0.6 up and left; the restore below undoes
    // the shift.
    painter.translate(-width * 0.12, -width * 0.12);
    painter.drawPath(path);
    painter.restore();
}

void glow(QPainter &painter, const QPointF &centre, double radius, const QColor &colour)
{
    QRadialGradient g(centre, radius);
    QColor edge = colour;
    edge.setAlpha(0);
    QColor middle = colour;
    // Alpha falls to 35% at 0.4 of the radius, e.g. from 110 to about 38, and to zero at the edge.
    middle.setAlphaF(colour.alphaF() * 0.35);
    g.setColorAt(0, colour);
    g.setColorAt(0.4, middle);
    g.setColorAt(1, edge);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(g);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void fillDown(QPainter &painter, const QPainterPath &shape, double top, double bottom, const QGradientStops &stops)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setStops(stops);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPath(shape);
}

void gem(QPainter &painter, const QPointF &centre, const Gem &gem, const QPen &setting)
{
    // The glow goes first so the facets paint over it.
    glow(painter, centre, gem.glowRadius, gem.glowColour);
    QRadialGradient body(centre - QPointF(gem.lightOffset, gem.lightOffset), gem.lightRadius);
    body.setStops(gem.colours);
    const QPointF facets[] = {centre + QPointF(0, -gem.above), centre + QPointF(gem.halfWidth, 0),
                              centre + QPointF(0, gem.below), centre + QPointF(-gem.halfWidth, 0)};
    painter.save();
    painter.setBrush(body);
    painter.setPen(setting);
    painter.drawPolygon(facets, 4);
    painter.restore();
}

void grain(QImage &image, double strength, double featureSize, quint64 seed)
{
    const ValueNoise noise(seed);
    RandomSource fine(seed * 31 + 7);
    for (int y = 0; y < image.height(); ++y) {
        // Scanlines are read as QRgb, so the image must hold 32 bits per pixel.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Smooth three-octave noise centred on zero, plus a finer per-pixel jitter from a
            // second source seeded differently.
            const double n = noise.fractal(x / featureSize, y / featureSize, 3) - 0.5 + (fine.uniform() - 0.5) * 0.5;
            const double f = 1.0 + strength * n;
            const QRgb p = line[x];
            // Each channel is clamped to the pixel's alpha, which keeps premultiplied pixels valid
            // and leaves fully transparent ones at zero; e.g. strength 0.1 with n = 0.2 gives f =
            // 1.02 and turns 200 into 204.
            line[x] = qRgba(qBound(0, qRound(qRed(p) * f), qAlpha(p)), qBound(0, qRound(qGreen(p) * f), qAlpha(p)),
                            qBound(0, qRound(qBlue(p) * f), qAlpha(p)), qAlpha(p));
        }
    }
}

} // namespace material
