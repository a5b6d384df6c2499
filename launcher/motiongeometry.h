#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

constexpr int glintCount = 20;

struct Glint
{
    QPointF centre;
    QRectF ellipse; // 5.6 x 3.0 px around the centre
    int alpha = 0;  // 0 to 155
};

struct LightBand
{
    QRect rect; // the button moved in by 12 px left and right, 7 px top and bottom
    QPointF gradientStart;
    QPointF gradientEnd;
};

// Glint k (0 to glintCount - 1) at t seconds on an overlay of the given size; rightSide moves
// the glints' base from 0.04 to 0.6 of the width.
Glint glintAt(int k, double t, const QSize &size, bool rightSide);

// The band of light over buttonRect at t seconds; it sweeps across once every 3.8 s.
LightBand lightBandAt(const QRect &buttonRect, double t);
