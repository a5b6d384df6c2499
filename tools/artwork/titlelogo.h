#pragma once

class QPainter;
class QRawFont;
class QRectF;

// The game's name in raised gold with its subtitle, centred in the given area (form coordinates).
void paintTitleLogo(QPainter &painter, const QRawFont &font, const QRectF &area);
