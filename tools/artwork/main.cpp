// Paints the launcher's embedded pictures: the background and the two icons.
// usage: thornveil-artwork OUTPUT_DIR
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>

namespace {

constexpr int PictureWidth = 1536;
constexpr int PictureHeight = 1024;
constexpr double Scale = PictureWidth / 960.0; // the form is laid out at 960 x 640

QRectF fromForm(double x, double y, double w, double h)
{
    return QRectF(x * Scale, y * Scale, w * Scale, h * Scale);
}

// Signed distance, in picture pixels, from the painted shape's outline (negative inside).
double outlineDistance(double x, double y)
{
    const QRectF body = fromForm(12, 44, 936, 526);
    const double radius = 40 * Scale;
    const double cx = body.center().x(), cy = body.center().y();
    const double hx = body.width() / 2 - radius, hy = body.height() / 2 - radius;
    const double qx = qAbs(x - cx) - hx, qy = qAbs(y - cy) - hy;
    const double outside = qSqrt(qMax(qx, 0.0) * qMax(qx, 0.0) + qMax(qy, 0.0) * qMax(qy, 0.0));
    const double distance = outside + qMin(qMax(qx, qy), 0.0) - radius;
    // A ragged, torn-parchment edge: a few fixed waves along the outline.
    const double a = qAtan2(y - cy, (x - cx) * body.height() / body.width());
    const double ragged = 9 * qSin(7 * a) + 6 * qSin(13 * a + 1.3) + 4 * qSin(29 * a + 0.7);
    return distance + ragged;
}

QImage paintBackground()
{
    QImage image(PictureWidth, PictureHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient ground(0, 0, 0, PictureHeight);
        ground.setColorAt(0, QColor(0x2a, 0x17, 0x0f));
        ground.setColorAt(1, QColor(0x14, 0x0b, 0x07));
        p.fillRect(image.rect(), ground);

        QLinearGradient night(0, fromForm(0, 57, 0, 0).top(), 0, fromForm(0, 441, 0, 0).top());
        night.setColorAt(0, QColor(0x10, 0x16, 0x2c));
        night.setColorAt(1, QColor(0x3a, 0x1c, 0x18));
        p.setPen(Qt::NoPen);
        p.setBrush(night);
        p.drawRoundedRect(fromForm(20, 52, 352, 396), 18, 18);

        p.setBrush(QColor(0x0d, 0x09, 0x07, 235));
        p.drawRoundedRect(fromForm(404, 236, 483, 150), 12, 12); // news
        p.drawRoundedRect(fromForm(370, 388, 512, 108), 12, 12); // options and status

        QLinearGradient gold(0, fromForm(0, 496, 0, 0).top(), 0, fromForm(0, 545, 0, 0).top());
        gold.setColorAt(0, QColor(0xf7, 0xdc, 0x98));
        gold.setColorAt(1, QColor(0xc9, 0x95, 0x45));
        p.setBrush(gold);
        p.drawRoundedRect(fromForm(386, 496, 200, 49), 10, 10);

        p.setBrush(QColor(0x3b, 0x20, 0x12));
        for (const QRectF &r : {fromForm(757, 504, 126, 32), fromForm(243, 504, 128, 32),
                                fromForm(610, 504, 132, 32), fromForm(100, 506, 120, 31)})
            p.drawRoundedRect(r, 8, 8);

        p.setPen(QPen(QColor(0xe8, 0xc0, 0x7a), 2.5 * Scale, Qt::SolidLine, Qt::RoundCap));
        const QRectF close = fromForm(845, 121, 34, 30).adjusted(11 * Scale, 9 * Scale, -11 * Scale, -9 * Scale);
        p.drawLine(close.topLeft(), close.bottomRight());
        p.drawLine(close.topRight(), close.bottomLeft());
        const QRectF minimise = fromForm(806, 121, 39, 30);
        p.drawLine(QPointF(minimise.left() + 13 * Scale, minimise.center().y()),
                   QPointF(minimise.right() - 13 * Scale, minimise.center().y()));
    }
    // Cut the outline last, with a soft edge two pixels wide.
    for (int y = 0; y < PictureHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < PictureWidth; ++x) {
            const double coverage = qBound(0.0, 0.5 - outlineDistance(x + 0.5, y + 0.5) / 2.0, 1.0);
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qRound(qAlpha(line[x]) * coverage));
        }
    }
    return image;
}

QImage paintIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    QRadialGradient disc(128, 110, 130);
    disc.setColorAt(0, QColor(0xff, 0xd8, 0x8a));
    disc.setColorAt(1, QColor(0x9a, 0x4a, 0x12));
    p.setPen(QPen(QColor(0x3c, 0x1c, 0x16), 10));
    p.setBrush(disc);
    p.drawEllipse(QRectF(12, 12, 232, 232));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3c, 0x1c, 0x16));
    const QPointF blade[] = {{128, 36}, {150, 128}, {128, 220}, {106, 128}};
    p.drawPolygon(blade, 4);
    return image;
}

bool save(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (image.save(path))
        return true;
    std::fprintf(stderr, "thornveil-artwork: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: thornveil-artwork OUTPUT_DIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const bool ok = save(paintBackground(), out + QStringLiteral("/velmora/background-v1.png"))
        && save(paintIcon(256), out + QStringLiteral("/theme/icon.png"))
        && save(paintIcon(48), out + QStringLiteral("/data/Res/Icon.png"));
    return ok ? 0 : 1;
}
