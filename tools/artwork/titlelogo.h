#pragma once

#include <QPainterPath>

class QPainter;
class QRawFont;
class QRectF;

// Glyph outlines along a baseline from x = 0, with extra space between letters.
QPainterPath lettering(const QRawFont &font, const QString &text, double tracking);

// The game's name in raised gold with its subtitle, centred in the given area (form coordinates).
void paintTitleLogo(QPainter &painter, const QRawFont &font, const QRectF &area);
