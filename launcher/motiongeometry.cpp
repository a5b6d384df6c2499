/*
 * Computes, as pure functions of time and size, where each glint and the light band are. Glints
 * rise in a repeating cycle and fade in and out with it. The band slides across the button once
 * every sweepPeriod seconds.
 */
#include "motiongeometry.h"

#include <cmath>

namespace {
constexpr double pi = 3.14159265358979323846;
constexpr double sweepPeriod = 3.8;
}

Glint glintAt(int k, double t, const QSize &size, bool rightSide)
{
    const double w = size.width();
    const double h = size.height();
    const double base = rightSide ? 0.6 : 0.04;
    // Example: k = 3 gives spread 39 % 34 = 5, so on the left side x = (0.05 + 0.04) * w.
    const int spread = (13 * k) % 34;
    const double x = (spread / 100.0 + base) * w;
    const double dx = 11.0 * std::sin(k + t);
    const int speed = (k % 9) + 17;
    // v grows by speed / (0.6 h) each second, and 57 k shifts each glint's phase so the glints do
    // not rise together.
    const double v = (speed * t + 57 * k) / (0.6 * h);
    // f is the glint's place in its cycle, from 0 to 1. sin(pi f) is 0 at both ends, so a glint is
    // invisible when it jumps back and brightest halfway up.
    const double f = v - std::floor(v);
    // As f goes from 0 to 1, y rises from 0.69 h to 0.09 h and then jumps back down.
    const double y = (0.69 - 0.6 * f) * h;

    Glint glint;
    glint.centre = QPointF(x + dx, y);
    glint.ellipse = QRectF(x + dx - 2.8, y - 1.5, 5.6, 3.0);
    // Halves round up.
    glint.alpha = static_cast<int>(std::floor(155.0 * std::sin(pi * f) + 0.5));
    return glint;
}

LightBand lightBandAt(const QRect &buttonRect, double t)
{
    const int left = buttonRect.left();
    const int top = buttonRect.top();
    const int right = buttonRect.right();
    const int bottom = buttonRect.bottom();
    const double u = t / sweepPeriod - std::floor(t / sweepPeriod);
    // u runs from 0 to 1 every 3.8 s and carries the band's centre from 23 px left of the button
    // to 24 px past its right edge.
    const double cx = (left - 23) + u * (right - left + 47);

    LightBand band;
    // Example: a button with left 10 and right 109 (100 px wide) gives a band starting at x 22 and
    // 76 px wide.
    band.rect = QRect(left + 12, top + 7, right - left - 23, bottom - top - 13);
    // The gradient runs diagonally, from 30 px before the centre at the band's top to 25 px past
    // it at the bottom, so the light slants.
    band.gradientStart = QPointF(cx - 30, top + 7);
    band.gradientEnd = QPointF(cx + 25, bottom - 7);
    return band;
}
