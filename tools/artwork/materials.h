#pragma once

#include <QColor>
#include <QGradient>
#include <QImage>
#include <QPainterPath>
#include <QPen>

class QPainter;

// Metal, stone and glow, shared by the background and the icon.
namespace material {

// Antique gold across a line: bright at the start, worn in the middle, bright again.
QLinearGradient gold(const QPointF &from, const QPointF &to);

// A full-size picture of mottled colour between two tones, for a textured brush.
QImage mottled(const QSize &size, const QColor &dark, const QColor &light, double featureSize,
               quint64 seed);

// A raised metal rim along a path: dark bed, gold band, thin highlight.
void bevelRim(QPainter &painter, const QPainterPath &path, double width);

// A soft round glow (no pen) of the given colour fading to nothing at the radius.
void glow(QPainter &painter, const QPointF &centre, double radius, const QColor &colour);

// Fills a shape (no pen) with a gradient running straight down from y = top to y = bottom.
void fillDown(QPainter &painter, const QPainterPath &shape, double top, double bottom, const QGradientStops &stops);

// A four-faceted gem in a thin setting, on a glow of its own.
struct Gem
{
    double halfWidth, above, below; // facet points around the centre
    QGradientStops colours;         // radial, from the light catch outwards
    double lightOffset, lightRadius; // the light catch sits up and left of the centre
    double glowRadius;
    QColor glowColour;
};
void gem(QPainter &painter, const QPointF &centre, const Gem &gem, const QPen &setting);

// Lightens or darkens every opaque pixel a little by noise, so flat fills read as surfaces.
void grain(QImage &image, double strength, double featureSize, quint64 seed);

} // namespace material
