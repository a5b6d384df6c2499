/*
 * Builds the launcher background at form::PictureWidth × form::PictureHeight. The painter is
 * scaled by form::Scale, so the shapes are drawn in form units. The layers are painted from back
 * to front: leather body, tracery and ruby, night scene in its opening, scene footer, title logo,
 * control panel, and finally the outer bevel. After the painter ends, grain is applied to the
 * whole image and each pixel is multiplied by the outline's coverage. Because the cut comes last,
 * grain and antialiased strokes outside the shape are removed too.
 */
#include "background.h"

#include "controlpanel.h"
#include "formgeometry.h"
#include "materials.h"
#include "nightscene.h"
#include "titlelogo.h"
#include "windowshape.h"

#include <QPainter>
#include <QRawFont>

namespace {

const QRectF TitleArea(412, 62, 400, 150);

// Dark tooled leather over the whole shape, darkest at the rim.
void paintBody(QPainter &painter, const QPainterPath &outline)
{
    // The texture is generated at the picture's pixel size, and the brush transform undoes the
    // painter's scale, so one texture pixel lands on one image pixel.
    QBrush leather(material::mottled(QSize(form::PictureWidth, form::PictureHeight), QColor(0x1a, 0x0d, 0x08),
                                     QColor(0x3a, 0x21, 0x14), 70, 0xb0d7));
    leather.setTransform(QTransform::fromScale(1 / form::Scale, 1 / form::Scale));
    painter.setPen(Qt::NoPen);
    painter.setBrush(leather);
    painter.drawPath(outline);

    // The vignette and warmth are drawn over the same outline, each blending onto the leather
    // beneath.
    QRadialGradient vignette(QPointF(600, 300), 520);
    vignette.setColorAt(0, QColor(0, 0, 0, 0));
    vignette.setColorAt(0.7, QColor(0, 0, 0, 40));
    vignette.setColorAt(1, QColor(0, 0, 0, 150));
    painter.setBrush(vignette);
    painter.drawPath(outline);

    // Warm light falling on the console from the title.
    QRadialGradient warmth(QPointF(612, 160), 280);
    warmth.setColorAt(0, QColor(0xff, 0x90, 0x40, 46));
    warmth.setColorAt(1, QColor(0xff, 0x90, 0x40, 0));
    painter.setBrush(warmth);
    painter.drawPath(outline);
}

// Gold tracery in the leather: scrolls either side of the crest.
void paintTracery(QPainter &painter)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // side mirrors each scroll about x = 612, the crest's centre line.
    for (const double side : {-1.0, 1.0}) {
        QPainterPath scroll;
        const double cx = 612;
        scroll.moveTo(cx + side * 20, 88);
        scroll.cubicTo(cx + side * 70, 70, cx + side * 110, 96, cx + side * 150, 84);
        scroll.cubicTo(cx + side * 170, 78, cx + side * 174, 68, cx + side * 164, 66);
        scroll.cubicTo(cx + side * 156, 64, cx + side * 154, 74, cx + side * 160, 75);
        painter.setPen(QPen(QColor(0x08, 0x03, 0x01, 160), 2.6, Qt::SolidLine, Qt::RoundCap));
        // The dark stroke, shifted half a unit right and one down, goes under the gold one as its
        // shadow.
        painter.drawPath(scroll.translated(0.5, 1));
        painter.setPen(QPen(QColor(0xc8, 0x94, 0x4c, 200), 1.3, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(scroll);
    }
    // A small ruby at the crest's point.
    const QPointF point(612, 60);
    const material::Gem ruby{6.5, 8, 8,
                             {{0, QColor(0xff, 0xb8, 0x90)}, {0.45, QColor(0xd0, 0x24, 0x18)}, {1, QColor(0x48, 0x04, 0x04)}},
                             1.5, 7, 14, QColor(0xff, 0x60, 0x30, 90)};
    material::gem(painter, point, ruby, QPen(QBrush(material::gold(point - QPointF(6, 6), point + QPointF(6, 6))), 1.6));
    painter.restore();
}

// A gold rule with a garnet under the scene, filling the leather above the button bar.
void paintSceneFooter(QPainter &painter)
{
    const double y = 478, left = 44, right = 346, middle = (left + right) / 2;
    painter.save();
    for (const double side : {-1.0, 1.0}) {
        // The left half runs from the middle out to left, the right half out to right, both fading
        // toward the end.
        const double end = side < 0 ? left : right;
        QLinearGradient rule(middle, 0, end, 0);
        rule.setColorAt(0, QColor(0xd8, 0xa4, 0x58, 230));
        rule.setColorAt(1, QColor(0xd8, 0xa4, 0x58, 0));
        QLinearGradient shadow(middle, 0, end, 0);
        shadow.setColorAt(0, QColor(0x08, 0x03, 0x01, 170));
        shadow.setColorAt(1, QColor(0x08, 0x03, 0x01, 0));
        painter.setPen(QPen(QBrush(shadow), 2.6));
        // Each half starts 12 units from the middle, leaving room for the garnet drawn there.
        painter.drawLine(QPointF(middle + side * 12, y + 1), QPointF(end, y + 1));
        painter.setPen(QPen(QBrush(rule), 1.2));
        painter.drawLine(QPointF(middle + side * 12, y), QPointF(end, y));
        QPainterPath curl;
        curl.moveTo(middle + side * 12, y);
        curl.cubicTo(middle + side * 30, y - 10, middle + side * 48, y - 2, middle + side * 40, y + 3);
        painter.setPen(QPen(QColor(0xd8, 0xa4, 0x58, 200), 1.1, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(curl);
    }
    const material::Gem garnet{6, 5.5, 5.5,
                               {{0, QColor(0xff, 0xb0, 0x90)}, {0.5, QColor(0xc0, 0x20, 0x16)}, {1, QColor(0x40, 0x04, 0x04)}},
                               1, 5, 10, QColor(0xff, 0x60, 0x30, 80)};
    material::gem(painter, QPointF(middle, y), garnet, QPen(QColor(0xe8, 0xc0, 0x70), 1.0));
    painter.restore();
}

void paintScene(QPainter &painter)
{
    const QPainterPath opening = sceneOpening();
    painter.save();
    // Clipping keeps the scene and its inner shadow inside the opening; the bevel is drawn after
    // the restore, unclipped, so it straddles the edge.
    painter.setClipPath(opening);
    paintNightScene(painter);
    // Inner shadow so the scene sits behind the frame.
    painter.setBrush(Qt::NoBrush);
    // The four strokes are 3, 6, 9 and 12 wide at alpha 44; near the edge all four overlap, so the
    // shade darkens toward the frame.
    for (int i = 1; i <= 4; ++i) {
        painter.setPen(QPen(QColor(0, 0, 0, 44), i * 3.0));
        painter.drawPath(opening);
    }
    painter.restore();
    material::bevelRim(painter, opening, 4.2);
}

// Premultiplied pixels times the outline's coverage: the shape is cut out last.
void cutOutline(QImage &image, const QImage &coverage)
{
    for (int y = 0; y < image.height(); ++y) {
        // This relies on image being premultiplied ARGB32 and coverage being one byte per pixel at
        // the same size, as paintBackground supplies them.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const uchar *cover = coverage.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const int c = cover[x];
            const QRgb p = line[x];
            // All four channels scale by c / 255, which keeps the premultiplied pixel consistent;
            // for example c = 128 roughly halves each channel, and c = 0 makes the pixel fully
            // transparent.
            line[x] = qRgba(qRed(p) * c / 255, qGreen(p) * c / 255, qBlue(p) * c / 255, qAlpha(p) * c / 255);
        }
    }
}

} // namespace

QImage paintBackground(const QRawFont &titleFont)
{
    const QPainterPath outline = windowOutline();
    // A premultiplied image is required because cutOutline scales the channels directly.
    QImage image(form::PictureWidth, form::PictureHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Everything after this is drawn in form units.
        painter.scale(form::Scale, form::Scale);
        paintBody(painter, outline);
        paintTracery(painter);
        paintScene(painter);
        paintSceneFooter(painter);
        paintTitleLogo(painter, titleFont, TitleArea);
        paintControlPanel(painter, titleFont);
        material::bevelRim(painter, outline, 5);
    }
    // The painter's scope has ended, so direct pixel access is safe here; grain runs before the
    // cut, so it is removed outside the shape too.
    material::grain(image, 0.10, 2.5, 0x6a1);
    cutOutline(image, outlineCoverage(outline));
    // The straight-alpha copy is what callers receive.
    return image.convertToFormat(QImage::Format_ARGB32);
}
