/*
 * Paints the night view inside form::Scene, in form coordinates. paintNightScene layers it back to
 * front, so each helper only covers what lies behind it: sky, stars, clouds, moon, two noise
 * ridges with mist, the castle on its crag, more mist, lanterns, the town and the framing vines.
 * Each random feature draws from its own RandomSource or ValueNoise with a constant seed, and the
 * shared constants tie layers together: stars and lanterns avoid the moon's disc, and the haze,
 * town and lantern area are placed from Horizon.
 */
#include "nightscene.h"

#include "formgeometry.h"
#include "materials.h"
#include "randomsource.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

const QRectF Area = form::Scene;
const double Horizon = 404;
const QPointF MoonCentre(292, 112);
const double MoonRadius = 27;

void paintSky(QPainter &painter)
{
    QLinearGradient sky(0, Area.top(), 0, Area.bottom());
    sky.setColorAt(0.0, QColor(0x07, 0x0a, 0x1f));
    sky.setColorAt(0.35, QColor(0x14, 0x17, 0x3d));
    sky.setColorAt(0.62, QColor(0x2c, 0x1f, 0x4a));
    sky.setColorAt(0.82, QColor(0x5c, 0x2b, 0x3e));
    sky.setColorAt(1.0, QColor(0x9a, 0x45, 0x2c));
    painter.fillRect(Area, sky);
}

// Thin clouds lit from the moon's side, painted at picture resolution.
void paintClouds(QPainter &painter)
{
    const QRectF box(Area.left(), Area.top(), Area.width(), 260);
    const QRectF target = form::toPicture(box);
    // 362 by 260 form units become 579 by 416 pixels at Scale 1.6; the loop writes every pixel, so
    // the image needs no fill.
    QImage clouds(target.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    const ValueNoise noise(0xc10d);
    for (int y = 0; y < clouds.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(clouds.scanLine(y));
        const double fy = double(y) / clouds.height();
        for (int x = 0; x < clouds.width(); ++x) {
            // Stretched sideways so the clouds lie in long bands.
            const double n = noise.fractal(x / 190.0, y / 48.0, 5);
            // No cloud where the noise is below 0.5, full cloud from about 0.885; the sine fades
            // the band out at its top and bottom, and 0.55 caps alpha at 140.
            const double density = qBound(0.0, (n - 0.5) * 2.6, 1.0) * qSin(M_PI * fy) * 0.55;
            // Light falls off linearly with distance in picture pixels from the moon, reaching
            // zero 520 pixels (325 form units) away.
            const double lit = qBound(0.0, 1.0 - QLineF(form::toPicture(MoonCentre.x(), MoonCentre.y()),
                                                        QPointF(target.left() + x, target.top() + y)).length() / 520.0, 1.0);
            const int a = qRound(255 * density);
            const int r = qRound((0x4a + 0x70 * lit) * density);
            const int g = qRound((0x44 + 0x62 * lit) * density);
            const int b = qRound((0x78 + 0x5a * lit) * density);
            line[x] = qRgba(qMin(r, a), qMin(g, a), qMin(b, a), a);
        }
    }
    painter.drawImage(box, clouds);
}

void paintStars(QPainter &painter)
{
    RandomSource random(0x57a25);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 190; ++i) {
        // One draw per statement: the order of arguments' evaluation is unspecified.
        const double x = random.range(Area.left(), Area.right());
        // Raising the draw to the power 1.6 crowds stars towards the top, within 300 units of it.
        const QPointF at(x, Area.top() + qPow(random.uniform(), 1.6) * 300);
        // The fourth power keeps most stars tiny; only a draw above about 0.89 passes the 0.95
        // size that adds a glow and a cross.
        const double size = 0.25 + qPow(random.uniform(), 4) * 1.1;
        // Fainter lower down: the random part of alpha is scaled by 1 at the top and by about 0.17
        // at 300 units below it.
        const int alpha = qRound(90 + random.uniform() * 165 * (1.0 - (at.y() - Area.top()) / 360.0));
        // The check comes after all four draws, so skipping a star does not shift the draws of the
        // stars after it.
        if (QLineF(at, MoonCentre).length() < MoonRadius + 14)
            continue;
        painter.setBrush(QColor(0xff, 0xf6, i % 7 == 0 ? 0xd0 : 0xf0, alpha));
        painter.drawEllipse(at, size, size);
        if (size > 0.95) {
            material::glow(painter, at, size * 5, QColor(0xd8, 0xe0, 0xff, 70));
            painter.setBrush(QColor(0xff, 0xff, 0xff, 110));
            painter.drawRect(QRectF(at.x() - size * 3.5, at.y() - 0.15, size * 7, 0.3));
            painter.drawRect(QRectF(at.x() - 0.15, at.y() - size * 3.5, 0.3, size * 7));
        }
    }
}

void paintMoon(QPainter &painter)
{
    material::glow(painter, MoonCentre, MoonRadius * 4.2, QColor(0xb8, 0xc0, 0xff, 60));
    material::glow(painter, MoonCentre, MoonRadius * 1.7, QColor(0xff, 0xf0, 0xd0, 90));
    QRadialGradient face(MoonCentre - QPointF(8, 8), MoonRadius * 1.3);
    face.setColorAt(0, QColor(0xff, 0xfb, 0xea));
    face.setColorAt(0.7, QColor(0xf0, 0xe0, 0xbc));
    face.setColorAt(1, QColor(0xc8, 0xb4, 0x94));
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawEllipse(MoonCentre, MoonRadius, MoonRadius);
    // Seas and craters, faint.
    RandomSource random(0x300a);
    for (int i = 0; i < 9; ++i) {
        const double angle = random.range(0, 2 * M_PI);
        // The square root pulls draws towards 1 so craters do not bunch at the centre; centres lie
        // within 18.9 units, and with radii up to 7.5 each crater stays inside the 27-unit disc.
        const double distance = qSqrt(random.uniform()) * MoonRadius * 0.7;
        const QPointF at = MoonCentre + QPointF(qCos(angle), qSin(angle)) * distance;
        const double r = random.range(2.0, 7.5);
        painter.setBrush(QColor(0x9c, 0x8c, 0x78, 55));
        painter.drawEllipse(at, r, r * 0.85);
    }
}

// A ridge line from a fractal of value noise, closed down to the bottom of the scene.
QPainterPath ridge(double baseY, double amplitude, double featureSize, quint64 seed)
{
    const ValueNoise noise(seed);
    QPainterPath path;
    // Starts 2 units beyond the lower left and ends beyond the right, so the filled shape overruns
    // Area on three sides.
    path.moveTo(Area.left() - 2, Area.bottom() + 2);
    // Samples every 1.5 units along the noise row y = 0.5; noise 0.5 lands on baseY, 1 lands
    // amplitude above it and 0 amplitude below.
    for (double x = Area.left() - 2; x <= Area.right() + 2; x += 1.5)
        path.lineTo(x, baseY - amplitude * (noise.fractal(x / featureSize, 0.5, 5) - 0.5) * 2);
    path.lineTo(Area.right() + 2, Area.bottom() + 2);
    path.closeSubpath();
    return path;
}

// Fills a shape from its top down to the bottom of the scene.
void paintFill(QPainter &painter, const QPainterPath &path, const QColor &top, const QColor &bottom)
{
    // Starting the gradient at the shape's own top gives each ridge its top colour at its highest
    // point, wherever the noise puts it.
    material::fillDown(painter, path, path.boundingRect().top(), Area.bottom(), {{0, top}, {1, bottom}});
}

void paintMist(QPainter &painter, double y, double height, int alpha)
{
    // A band 2 × height tall centred on y, clear at its edges and densest in the middle;
    // paintMist(318, 22, 50) covers 296 to 340.
    QLinearGradient mist(0, y - height, 0, y + height);
    mist.setColorAt(0, QColor(0x8a, 0x70, 0xa0, 0));
    mist.setColorAt(0.5, QColor(0x9a, 0x78, 0xa4, alpha));
    mist.setColorAt(1, QColor(0x8a, 0x70, 0xa0, 0));
    painter.fillRect(QRectF(Area.left(), y - height, Area.width(), 2 * height), mist);
}

void litWindow(QPainter &painter, const QRectF &r, int alpha)
{
    // Leaves its brush on the painter and draws the pane with the current pen, which both callers
    // set to NoPen first.
    material::glow(painter, r.center(), r.width() * 3.2, QColor(0xff, 0x9c, 0x48, alpha / 3));
    painter.setBrush(QColor(0xff, 0xc4, 0x6a, alpha));
    painter.drawRect(r);
}

// A jagged crag: a gentle left flank, a flat top for the castle and a cliff on the right.
QPainterPath crag()
{
    const ValueNoise noise(0xc2a6);
    QPainterPath path;
    // Left flank climbs from the bottom to y = 288 as x eases from 18 to 80; at t = 0.5 the base
    // point is (56.2, 374), and the jag factor shrinks from 26 to 10.4.
    path.moveTo(18, Area.bottom() + 2);
    for (int i = 0; i <= 48; ++i) {
        const double t = i / 48.0;
        const double jag = (noise.fractal(t * 7, 1.5, 4) - 0.5) * 26 * (1.0 - t * 0.6);
        path.lineTo(18 + 62 * qPow(t, 0.7) + jag, Area.bottom() - (Area.bottom() - 288) * t);
    }
    path.lineTo(92, 282);
    path.lineTo(170, 280);
    for (int i = 0; i <= 48; ++i) {
        const double t = i / 48.0;
        const double jag = (noise.fractal(t * 9, 4.5, 4) - 0.5) * 22 * (0.4 + t);
        // Right cliff from (176, 282) to (246, 460), near vertical at first because of the power
        // 1.6, with the jag factor growing from 8.8 to 30.8.
        path.lineTo(176 + 70 * qPow(t, 1.6) + jag, 282 + (Area.bottom() - 282) * t);
    }
    path.lineTo(260, Area.bottom() + 2);
    path.closeSubpath();
    return path;
}

// Strata and moonlit ledges on the rock.
void paintRockDetail(QPainter &painter, const QPainterPath &rock)
{
    RandomSource random(0x5a7a);
    painter.save();
    painter.setClipPath(rock, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 16; ++i) {
        const double y = random.range(292, Horizon + 10);
        const double x = random.range(40, 220);
        const double length = random.range(14, 40);
        QPainterPath ledge;
        ledge.moveTo(x, y);
        const double rise = random.range(0.5, 2.5);
        const double fall = random.range(-1.5, 3.5);
        ledge.quadTo(x + length / 2, y - rise, x + length, y + fall);
        painter.setPen(QPen(QColor(0x07, 0x04, 0x0c, 160), 1.4));
        painter.drawPath(ledge);
        painter.setPen(QPen(QColor(0x70, 0x6c, 0xb0, 70), 0.8));
        // A faint light copy 1.1 units higher and 0.3 right reads as the moonlit lip above each
        // dark line.
        painter.drawPath(ledge.translated(0.3, -1.1));
    }
    painter.restore();
}

// Towers with conical roofs on a crag, left of centre, under the moonlight.
void paintCastle(QPainter &painter)
{
    const QColor stone(0x17, 0x12, 0x2a);
    const QColor rim(0x6c, 0x6a, 0xa8, 120);
    const QPainterPath rock = crag();

    QPainterPath castle;
    struct Tower { double left, width, top, roof; };
    const Tower towers[] = {
        {84, 16, 236, 24}, {102, 12, 252, 18}, {114, 26, 196, 46}, {142, 12, 246, 18}, {156, 18, 226, 26},
    };
    for (const Tower &t : towers) {
        // Every tower runs down to y = 300, into the crag whose top lies near 280, so the union
        // below leaves no gap.
        castle.addRect(QRectF(t.left, t.top, t.width, 300 - t.top));
        QPainterPath roof;
        roof.moveTo(t.left - 2.5, t.top);
        roof.lineTo(t.left + t.width / 2, t.top - t.roof);
        roof.lineTo(t.left + t.width + 2.5, t.top);
        roof.closeSubpath();
        castle.addPath(roof);
    }
    castle.addRect(QRectF(80, 262, 100, 30));
    // Seventeen merlons, 3.5 wide every 6 units from x = 80 to 176, rising 4 above the wall and
    // overlapping it by 1.
    for (double x = 80; x < 180; x += 6)
        castle.addRect(QRectF(x, 258, 3.5, 5));
    // One outline for towers, roofs, wall and rock, so the rim stroke below follows only the
    // silhouette.
    castle = castle.simplified().united(rock);

    painter.setPen(Qt::NoPen);
    QLinearGradient body(0, 150, 0, Horizon);
    body.setColorAt(0, stone.lighter(130));
    body.setColorAt(1, QColor(0x0c, 0x08, 0x14));
    painter.setBrush(body);
    painter.drawPath(castle);
    // Moonlight catches the right-hand edges.
    painter.save();
    painter.setClipPath(castle, Qt::IntersectClip);
    painter.setPen(QPen(rim, 1.6));
    painter.setBrush(Qt::NoBrush);
    // Shifting the stroke left and down puts it inside the clip along right-hand and upper edges,
    // while left and lower edges fall outside and are clipped away.
    painter.translate(-1.2, 0.6);
    painter.drawPath(castle);
    painter.restore();
    paintRockDetail(painter, rock);
    // A pennant on the keep.
    painter.setPen(QPen(QColor(0x0f, 0x0a, 0x18), 0.8));
    // The keep (left 114, width 26, top 196, roof 46) peaks at (127, 150), where the pole stands.
    painter.drawLine(QPointF(127, 150), QPointF(127, 140));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x9a, 0x22, 0x1c));
    const QPointF flag[] = {{127, 140}, {137, 142.5}, {127, 145}};
    painter.drawPolygon(flag, 3);

    RandomSource random(0xca57);
    painter.setPen(Qt::NoPen);
    for (const Tower &t : towers) {
        // Steps 9 to 16 down each tower until y = 270; the 45% draw is taken at every step, lit or
        // not.
        for (double y = t.top + 8; y < 270; y += random.range(9, 16)) {
            if (random.uniform() < 0.45)
                litWindow(painter, QRectF(t.left + t.width / 2 - 1, y, 2, 3.2), 230);
        }
    }
}

// The silhouette and its windows are kept apart so the windows are lit after the shape is filled.
struct Rooftops
{
    QPainterPath shape;
    QVector<QRectF> windows;
};

// A row of houses with gabled or flat roofs, chimneys and a few lit windows.
Rooftops rooftops(double wallLine, double spread, double scale, quint64 seed)
{
    RandomSource random(seed);
    Rooftops row;
    double x = Area.left() - 6;
    while (x < Area.right() + 6) {
        const double width = random.range(12, 28) * scale;
        const double wall = wallLine + random.range(-spread, spread);
        const bool gabled = random.uniform() < 0.75;
        // A flat roof has no peak, so peak equals wall and a chimney there starts 5 × scale above
        // the wall.
        const double peak = wall - (gabled ? random.range(7, 15) * scale : 0);
        QPainterPath house;
        house.moveTo(x, Area.bottom() + 2);
        house.lineTo(x, wall);
        if (gabled)
            house.lineTo(x + width / 2, peak);
        house.lineTo(x + width, wall);
        house.lineTo(x + width, Area.bottom() + 2);
        house.closeSubpath();
        row.shape.addPath(house);
        if (random.uniform() < 0.35)
            row.shape.addRect(QRectF(x + width * 0.72, wall - (wall - peak) * 0.7 - 5 * scale, 2.4 * scale, 8 * scale));
        for (int i = 0; i < 3; ++i) {
            if (random.uniform() < 0.5) {
                const double left = x + random.range(3, width - 6);
                const double top = wall + random.range(4, 18) * scale;
                row.windows.append(QRectF(left, top, 2.4 * scale, 3.2 * scale));
            }
        }
        // The next house starts up to 5 units back or 1 unit on, so neighbours mostly overlap.
        x += width + random.range(-5, 1);
    }
    // Merges the overlapping houses and chimneys into one skyline for paintRow's edge stroke.
    row.shape = row.shape.simplified();
    return row;
}

void paintRow(QPainter &painter, const Rooftops &row, const QColor &top, const QColor &bottom, int windowAlpha)
{
    paintFill(painter, row.shape, top, bottom);
    // Warm light from the streets catches the roof edges.
    painter.save();
    painter.setClipPath(row.shape, Qt::IntersectClip);
    painter.setPen(QPen(QColor(0xff, 0x9a, 0x50, 80), 1.0));
    painter.setBrush(Qt::NoBrush);
    // Shifted down 1 inside the clip, the 1-unit line lies just below the roof edges.
    painter.drawPath(row.shape.translated(0, 1));
    painter.restore();
    painter.setPen(Qt::NoPen);
    for (const QRectF &w : row.windows)
        litWindow(painter, w, windowAlpha);
}

// The town along the bottom with the warm haze of its lantern festival; a bell tower in the square.
void paintTown(QPainter &painter)
{
    QLinearGradient haze(0, Area.bottom(), 0, Horizon - 80);
    haze.setColorAt(0, QColor(0xff, 0x8a, 0x3c, 160));
    haze.setColorAt(0.45, QColor(0xd8, 0x5c, 0x30, 70));
    haze.setColorAt(1, QColor(0xc0, 0x50, 0x30, 0));
    // The haze runs from strong orange at the scene's bottom to nothing at Horizon - 80 = 324.
    painter.fillRect(QRectF(Area.left(), Horizon - 80, Area.width(), Area.bottom() - Horizon + 80), haze);

    paintRow(painter, rooftops(Horizon + 6, 6, 0.8, 0x70e0), QColor(0x3a, 0x20, 0x2c), QColor(0x2a, 0x14, 0x18), 150);

    Rooftops front = rooftops(Horizon + 24, 8, 1.0, 0x70e1);
    front.shape.addRect(QRectF(214, Horizon - 8, 13, 70));
    QPainterPath spire;
    spire.moveTo(212, Horizon - 8);
    spire.lineTo(220.5, Horizon - 40);
    spire.lineTo(229, Horizon - 8);
    spire.closeSubpath();
    front.shape.addPath(spire);
    front.shape = front.shape.simplified();
    front.windows.append(QRectF(219, Horizon + 2, 3, 5));
    paintRow(painter, front, QColor(0x1c, 0x10, 0x18), QColor(0x0b, 0x06, 0x08), 240);
}

// Paper lanterns already aloft, where the overlay's glints rise: the glints read as more of them.
void paintLanterns(QPainter &painter)
{
    // Shrinks GlintArea by 6 at each side and 20 at the top and ends it 14 above Horizon: x 33 to
    // 361, y 77 to 390.
    const QRectF sky = form::GlintArea.adjusted(6, 20, -6, -(form::GlintArea.bottom() - Horizon) - 14);
    RandomSource random(0x1a27);
    for (int i = 0; i < 22; ++i) {
        const double height = random.uniform();
        const QPointF at(random.range(sky.left(), sky.right()), sky.bottom() - height * sky.height());
        if (QLineF(at, MoonCentre).length() < MoonRadius + 8)
            continue;
        // Lower lanterns are larger: size runs from 3.2 at the bottom of the area to 1.0 at its
        // top.
        const double size = 1.0 + (1.0 - height) * 2.2;
        material::glow(painter, at, size * 6, QColor(0xff, 0x88, 0x40, 110));
        QLinearGradient paper(at.x(), at.y() - size, at.x(), at.y() + size);
        paper.setColorAt(0, QColor(0xff, 0xb0, 0x60));
        paper.setColorAt(1, QColor(0xff, 0xe6, 0xa0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(paper);
        QPainterPath body;
        body.moveTo(at.x() - size * 0.8, at.y() - size);
        body.lineTo(at.x() + size * 0.8, at.y() - size);
        body.lineTo(at.x() + size * 0.6, at.y() + size);
        body.lineTo(at.x() - size * 0.6, at.y() + size);
        body.closeSubpath();
        painter.drawPath(body);
    }
}

// A thorned branch along a curve: a tapering stem with hooked thorns and a few leaves.
void paintBranch(QPainter &painter, const QPainterPath &curve, double width, quint64 seed)
{
    const QColor bark(0x0a, 0x05, 0x08);
    RandomSource random(seed);
    const int steps = 90;
    painter.setPen(Qt::NoPen);
    painter.setBrush(bark);
    // The stem is a chain of 90 overlapping discs tapering to about 21% of the width, e.g. width 7
    // ends near 1.5.
    for (int i = 0; i < steps; ++i) {
        const double t = double(i) / steps;
        const double w = width * (1.0 - t * 0.8);
        painter.drawEllipse(curve.pointAtPercent(t), w / 2, w / 2);
    }
    for (double t = 0.05; t < 0.95; t += random.range(0.05, 0.1)) {
        const QPointF at = curve.pointAtPercent(t);
        const double angle = qDegreesToRadians(-curve.angleAtPercent(t));
        const double side = (random.uniform() < 0.5) ? 1.0 : -1.0;
        const QPointF along(qCos(angle), qSin(angle));
        const QPointF normal = QPointF(-along.y(), along.x()) * side;
        const double w = width * (1.0 - t * 0.8);
        // Width 7 at t = 0.05 gives w = 6.72 and a thorn 12.08 long, hooked forward by half its
        // length.
        const double length = w * 1.5 + 2.0;
        QPainterPath thorn;
        thorn.moveTo(at - along * w * 0.55);
        thorn.quadTo(at + normal * length * 0.6, at + normal * length + along * length * 0.5);
        thorn.lineTo(at + along * w * 0.55);
        thorn.closeSubpath();
        painter.drawPath(thorn);
        if (random.uniform() < 0.35) {
            QPainterPath leaf;
            const QPointF tip = at - normal * (w + 7) + along * 4;
            leaf.moveTo(at);
            leaf.quadTo(at - normal * 6 + along * 6, tip);
            leaf.quadTo(at - normal * 6 - along * 2, at);
            painter.drawPath(leaf);
        }
    }
}

// Branches creeping in from the frame: up the left side, along the bottom, down from the top right
// and along the top.
void paintVines(QPainter &painter)
{
    struct Vine
    {
        QVector<QPointF> points; // the start, then three points for each cubic segment
        double width;
        quint64 seed;
    };
    // Starts such as x = 386 or y = 470 lie outside Area (right 378, bottom 460), so the branches
    // enter from beyond the frame.
    const Vine vines[] = {
        {{{12, 470}, {30, 420}, {20, 380}, {44, 330}, {60, 300}, {30, 270}, {36, 230}}, 7, 0x71},
        {{{10, 452}, {60, 440}, {90, 458}, {140, 444}}, 5, 0x72},
        {{{386, 40}, {350, 56}, {370, 90}, {340, 110}, {320, 124}, {330, 150}, {312, 170}}, 6, 0x73},
        {{{386, 60}, {360, 44}, {300, 64}, {250, 48}}, 4.5, 0x74},
    };
    for (const Vine &vine : vines) {
        QPainterPath curve;
        curve.moveTo(vine.points.first());
        // Takes the points after the start three at a time: seven points give two cubics, four
        // give one.
        for (int i = 1; i + 2 < vine.points.size(); i += 3)
            curve.cubicTo(vine.points[i], vine.points[i + 1], vine.points[i + 2]);
        paintBranch(painter, curve, vine.width, vine.seed);
    }
}

} // namespace

void paintNightScene(QPainter &painter)
{
    // save and restore keep the pens and brushes left by fillDown, litWindow and the others from
    // reaching the caller.
    painter.save();
    paintSky(painter);
    paintStars(painter);
    paintClouds(painter);
    paintMoon(painter);
    paintFill(painter, ridge(300, 46, 70, 0x31), QColor(0x3a, 0x33, 0x6c), QColor(0x4a, 0x2c, 0x4c));
    // This mist sits between the far ridge at 300 and the near one at 350; the band at 372 lies
    // over the castle's base, before the town.
    paintMist(painter, 318, 22, 50);
    paintFill(painter, ridge(350, 30, 45, 0x32), QColor(0x26, 0x1e, 0x44), QColor(0x3a, 0x1e, 0x34));
    paintCastle(painter);
    paintMist(painter, 372, 18, 60);
    paintLanterns(painter);
    paintTown(painter);
    paintVines(painter);
    painter.restore();
}
