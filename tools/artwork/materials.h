#pragma once

#include <QColor>
#include <QGradient>
#include <QImage>
#include <QPainterPath>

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

// Lightens or darkens every opaque pixel a little by noise, so flat fills read as surfaces.
void grain(QImage &image, double strength, double featureSize, quint64 seed);

} // namespace material
