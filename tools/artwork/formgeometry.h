#pragma once

#include <QPointF>
#include <QRectF>

// The launcher form is laid out at 960 x 640; the picture is painted at 1.6 times that size.
namespace form {

constexpr int PictureWidth = 1536;
constexpr int PictureHeight = 1024;
constexpr double Scale = PictureWidth / 960.0;

// Form coordinates (x, y, width, height) to picture coordinates.
constexpr QRectF toPicture(double x, double y, double w, double h)
{
    return QRectF(x * Scale, y * Scale, w * Scale, h * Scale);
}
constexpr QRectF toPicture(const QRectF &r)
{
    return toPicture(r.x(), r.y(), r.width(), r.height());
}
constexpr QPointF toPicture(double x, double y)
{
    return QPointF(x * Scale, y * Scale);
}

// Where the form's shown widgets stand.
constexpr QRectF StartGame(386, 496, 200, 49);
constexpr QRectF StartStop(757, 504, 126, 32);
constexpr QRectF BatAuto(243, 504, 128, 32);
constexpr QRectF OpenConfigDlg(610, 504, 132, 32);
constexpr QRectF OpenAutoPK(100, 506, 120, 31);
constexpr QRectF Exit(845, 121, 34, 30);
constexpr QRectF Hide(806, 121, 39, 30);
constexpr QRectF NewsView(411, 242, 469, 138);
constexpr QRectF Resolution1024(455, 394, 205, 30);
constexpr QRectF Resolution800(681, 394, 194, 30);
constexpr QRectF StatusBlock(377, 437, 483, 54);

// Where the overlay's glints rise, and the scene that carries them.
constexpr QRectF GlintArea(27, 57, 340, 385);
constexpr QRectF Scene(16, 20, 362, 440);

} // namespace form
