#pragma once

#include <QImage>
#include <QPainterPath>

// A rectangle with concave notched corners, the shape used throughout the frame.
QPainterPath notched(const QRectF &r, double notch);

// The painted shape that becomes the window's outline, in form coordinates.
QPainterPath windowOutline();

// The scene's arched window on the left, in form coordinates.
QPainterPath sceneOpening();

// Coverage of the outline at picture size (Format_Alpha8): 255 inside, 0 outside, a soft edge
// two or three pixels wide between.
QImage outlineCoverage(const QPainterPath &outline);
