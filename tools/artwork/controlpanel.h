#pragma once

class QPainter;
class QRawFont;

// Everything the form's widgets stand on: the console with the news, option and status
// insets, the button bar with its plaques, and the window-control tab with its marks.
// Painted in form coordinates.
void paintControlPanel(QPainter &painter, const QRawFont &font);
