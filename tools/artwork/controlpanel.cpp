/*
 * Paints the control layer of the background on the painter paintBackground passes in, already
 * scaled to form units, with one save and restore around the whole layer. The console, wells,
 * plaques, start plaque and window-control tab are placed from form:: rectangles and the local
 * rectangles, so each sits under its widget. Order matters: the console comes before its wells,
 * and the bar before the dark plaques that cover it. The start plaque's hanging point comes before
 * its face, and each bevel rim is drawn after the fill it frames.
 */
#include "controlpanel.h"

#include "formgeometry.h"
#include "materials.h"
#include "titlelogo.h"
#include "windowshape.h"

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

namespace {

// Fills a shape with a gradient that runs from the top to the bottom of r.
void fillTopToBottom(QPainter &painter, const QPainterPath &shape, const QRectF &r, const QGradientStops &stops)
{
    material::fillDown(painter, shape, r.top(), r.bottom(), stops);
}

const QRectF Console(370, 232, 524, 266);
const QRectF ButtonBar(84, 499, 816, 46);
const QRectF ControlTab(798, 114, 90, 44);
const QColor Ink(0x0c, 0x07, 0x05);

// A recessed well: darker than its surroundings, with a shadow along the top edge.
void inset(QPainter &painter, const QPainterPath &shape, const QColor &top, const QColor &bottom)
{
    // The gradient spans the shape's own bounding box, so each well shades fully whatever its
    // size.
    fillTopToBottom(painter, shape, shape.boundingRect(), {{0, top}, {1, bottom}});
    painter.save();
    // Clipping to the shape keeps only the inside half of the stroke shifted down 1.5, which shows
    // as a shadow under the top edge.
    painter.setClipPath(shape);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 150), 3));
    painter.drawPath(shape.translated(0, 1.5));
    painter.restore();
    // The gold outline is drawn after the restore, unclipped.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x9a, 0x6a, 0x34, 150), 0.9));
    painter.drawPath(shape);
}

void paintConsole(QPainter &painter)
{
    const QPainterPath slab = notched(Console, 10);
    fillTopToBottom(painter, slab, Console, {{0, QColor(0x2b, 0x17, 0x0e)}, {1, QColor(0x1a, 0x0d, 0x08)}});
    material::bevelRim(painter, slab, 3.2);

    // Each well is grown a few units around its widget's rectangle, so the widget sits inside it.
    inset(painter, notched(form::NewsView.adjusted(-7, -6, 7, 5), 6), QColor(0x0d, 0x07, 0x05),
          QColor(0x16, 0x0b, 0x07));
    for (const QRectF &option : {form::Resolution1024, form::Resolution800})
        inset(painter, notched(option.adjusted(-7, -4, 7, 4), 6), QColor(0x14, 0x0a, 0x06),
              QColor(0x22, 0x12, 0x0a));
    inset(painter, notched(form::StatusBlock.adjusted(-4, -4, 4, 4), 6), QColor(0x10, 0x08, 0x05),
          QColor(0x1a, 0x0e, 0x08));
}

// The news heading above the console, with a rule running to the right edge.
void paintNewsHeading(QPainter &painter, const QRawFont &font)
{
    // A copy is taken, so setting its size leaves the caller's font unchanged.
    QRawFont heading(font);
    heading.setPixelSize(12);
    const QPainterPath text = lettering(heading, QStringLiteral("TIN TỨC · SỰ KIỆN"), 1.6).translated(412, 222);
    // The wide dark stroke is drawn first as an outline, with the cream fill on top of it.
    painter.setPen(QPen(QColor(0x0a, 0x04, 0x02, 200), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(text);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe9, 0xc9, 0x86));
    painter.drawPath(text);

    const double y = 218;
    // The rule starts 10 units after the heading's right edge, so its length follows the text.
    const double start = text.boundingRect().right() + 10;
    QLinearGradient rule(start, 0, 884, 0);
    rule.setColorAt(0, QColor(0xc8, 0x94, 0x4c, 220));
    rule.setColorAt(1, QColor(0xc8, 0x94, 0x4c, 40));
    painter.setPen(QPen(QBrush(rule), 1.0));
    painter.drawLine(QPointF(start, y), QPointF(884, y));
}

void paintButtonBar(QPainter &painter)
{
    const QPainterPath bar = notched(ButtonBar, 8);
    fillTopToBottom(painter, bar, ButtonBar,
                    {{0, QColor(0x3a, 0x22, 0x14)}, {0.5, QColor(0x22, 0x12, 0x0a)}, {1, QColor(0x30, 0x1a, 0x0e)}});
    material::bevelRim(painter, bar, 2.4);
}

// Dark plaques under the launcher buttons: cream text reads on them.
void paintDarkPlaque(QPainter &painter, const QRectF &button)
{
    const QRectF r = button.adjusted(-5, -4, 5, 4);
    const QPainterPath plaque = notched(r, 5);
    fillTopToBottom(painter, plaque, r,
                    {{0, QColor(0x6a, 0x34, 0x1a)}, {0.45, QColor(0x4a, 0x22, 0x10)}, {1, QColor(0x2c, 0x12, 0x08)}});
    // A soft sheen across the upper half.
    QLinearGradient sheen(0, r.top(), 0, r.center().y());
    sheen.setColorAt(0, QColor(0xff, 0xc8, 0x80, 50));
    sheen.setColorAt(1, QColor(0xff, 0xc8, 0x80, 0));
    painter.setBrush(sheen);
    // The sheen is inset 2 units and its bottom raised by half the height, so it covers only the
    // upper half.
    painter.drawPath(notched(r.adjusted(2, 2, -2, -r.height() / 2), 3));
    material::bevelRim(painter, plaque, 1.8);
    // Gold studs at both ends.
    painter.setPen(Qt::NoPen);
    // One stud sits 2.6 units inside each end of the plaque.
    for (const double x : {r.left() + 2.6, r.right() - 2.6}) {
        QRadialGradient stud(QPointF(x - 0.5, r.center().y() - 0.5), 2.2);
        stud.setColorAt(0, QColor(0xff, 0xf0, 0xc0));
        stud.setColorAt(1, QColor(0x8a, 0x54, 0x1a));
        painter.setBrush(stud);
        painter.drawEllipse(QPointF(x, r.center().y()), 1.7, 1.7);
    }
}

// The light gold plaque of the start button, hung from the bar on a shield point.
void paintStartPlaque(QPainter &painter)
{
    const QRectF r = form::StartGame.adjusted(-7, -7, 7, 7);
    const QPainterPath plaque = notched(r, 6);

    // The point hangs from just above the plaque's bottom down to 44 units below its centre; the
    // plaque face, drawn later, covers its top.
    QPainterPath point;
    point.moveTo(r.left() + 40, r.bottom() - 2);
    point.lineTo(r.right() - 40, r.bottom() - 2);
    point.cubicTo(r.right() - 48, r.bottom() + 14, r.center().x() + 24, r.bottom() + 18, r.center().x(),
                  r.bottom() + 44);
    point.cubicTo(r.center().x() - 24, r.bottom() + 18, r.left() + 48, r.bottom() + 14, r.left() + 40,
                  r.bottom() - 2);
    point.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x22, 0x10, 0x08));
    painter.drawPath(point);
    material::bevelRim(painter, point, 2.2);
    // A ruby at the point.
    const material::Gem ruby{5.5, 6, 7,
                             {{0, QColor(0xff, 0xb0, 0x90)}, {0.4, QColor(0xd8, 0x28, 0x1c)}, {1, QColor(0x50, 0x06, 0x06)}},
                             1.5, 6, 12, QColor(0xff, 0x50, 0x30, 90)};
    // The ruby sits on the point 20 units below the plaque.
    material::gem(painter, QPointF(r.center().x(), r.bottom() + 20), ruby, QPen(QColor(0xf0, 0xc8, 0x70), 1.0));

    // Outer glow so the plaque looks lit.
    material::glow(painter, r.center(), r.width() * 0.62, QColor(0xff, 0xb0, 0x50, 40));
    fillTopToBottom(painter, plaque, r,
                    {{0, QColor(0xff, 0xf6, 0xd2)}, {0.45, QColor(0xf6, 0xda, 0x96)}, {0.55, QColor(0xee, 0xc8, 0x7a)},
                     {1, QColor(0xe4, 0xb4, 0x64)}});
    // Brighter middle, as if lit from the front.
    QRadialGradient shine(r.center() - QPointF(0, 6), r.width() * 0.45);
    shine.setColorAt(0, QColor(0xff, 0xff, 0xf0, 90));
    shine.setColorAt(1, QColor(0xff, 0xff, 0xf0, 0));
    painter.setBrush(shine);
    painter.drawPath(plaque);
    // An engraved line in the margin outside the button's own rectangle.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xa8, 0x70, 0x2c, 160), 0.9));
    painter.drawPath(notched(r.adjusted(3.5, 3.5, -3.5, -3.5), 4));
    // Engraved flourishes at both ends, clear of the centred caption.
    const double y = r.center().y();
    for (const double side : {-1.0, 1.0}) {
        // Each flourish runs from 58 to 88 units out from the centre, clear of the caption.
        const double outer = r.center().x() + side * 88, inner = r.center().x() + side * 58;
        for (int pass = 0; pass < 2; ++pass) {
            // The first pass is a light line shifted 0.8 down and the second a dark line on top,
            // which reads as engraved.
            const QPointF shift = pass == 0 ? QPointF(0, 0.8) : QPointF();
            painter.setPen(QPen(pass == 0 ? QColor(0xff, 0xfa, 0xe6, 170) : QColor(0xb0, 0x7c, 0x3c), 1.0));
            painter.setBrush(Qt::NoBrush);
            // The line stops 5 units short of the tip, where the diamond begins.
            painter.drawLine(QPointF(inner, y) + shift, QPointF(outer - side * 5, y) + shift);
            const QPointF tip(outer, y);
            const QPointF points[] = {tip + shift + QPointF(-4, 0), tip + shift + QPointF(0, -3),
                                      tip + shift + QPointF(4, 0), tip + shift + QPointF(0, 3)};
            painter.drawPolygon(points, 4);
        }
    }
    // The rim goes last, over the engraving and flourishes.
    material::bevelRim(painter, plaque, 2.8);
}

void paintWindowControls(QPainter &painter)
{
    const QPainterPath tab = notched(ControlTab, 7);
    fillTopToBottom(painter, tab, ControlTab, {{0, QColor(0x2e, 0x18, 0x0e)}, {1, QColor(0x14, 0x0a, 0x06)}});
    material::bevelRim(painter, tab, 2.2);
    painter.setPen(QPen(QColor(0x8a, 0x5c, 0x2a, 160), 0.9));
    // The divider at the Exit button's left edge is inset 6 units from its top and bottom.
    painter.drawLine(QPointF(form::Exit.left(), form::Exit.top() + 6), QPointF(form::Exit.left(), form::Exit.bottom() - 6));

    const QColor mark(0xf2, 0xd2, 0x8c);
    const QPointF close = form::Exit.center();
    const double arm = 6.5;
    const QPointF minimise = form::Hide.center();
    for (int pass = 0; pass < 2; ++pass) {
        // The first pass draws a dark shadow offset down and right; the cream marks go on top in
        // the second pass.
        const QPointF offset = pass == 0 ? QPointF(0.6, 1.2) : QPointF();
        painter.setPen(QPen(pass == 0 ? QColor(0, 0, 0, 200) : mark, 2.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(close + offset + QPointF(-arm, -arm), close + offset + QPointF(arm, arm));
        painter.drawLine(close + offset + QPointF(arm, -arm), close + offset + QPointF(-arm, arm));
        // The minimise bar sits 2 units below the centre of Hide.
        painter.drawLine(minimise + offset + QPointF(-7, 2), minimise + offset + QPointF(7, 2));
    }
}

} // namespace

void paintControlPanel(QPainter &painter, const QRawFont &font)
{
    painter.save();
    paintConsole(painter);
    paintNewsHeading(painter, font);
    paintButtonBar(painter);
    // The dark plaques are drawn after the bar, so they cover it.
    for (const QRectF &button : {form::OpenAutoPK, form::BatAuto, form::OpenConfigDlg, form::StartStop})
        paintDarkPlaque(painter, button);
    paintStartPlaque(painter);
    paintWindowControls(painter);
    painter.restore();
}
