/*
 * Checks the launcher's background artwork: the embedded PNG files' format and size, how much of
 * the background is transparent, and that its soft edge stays a thin line along the outline. It
 * also checks that the frame built over the form leaves every shown widget on opaque pixels, with
 * text contrast of at least 4.5. Helpers in the anonymous namespace compute WCAG luminance and
 * contrast, blend a translucent fill over a pixel, and count or locate pixels by their alpha.
 * Launcher supplies the frame's scaled picture, while background() loads the embedded image at its
 * own size. The last test runs the artwork generator twice and requires byte-identical output that
 * also matches the embedded files.
 */
#include "backgroundframe.h"
#include "demowindow.h"
#include "ui_updater.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

// Converts an 8-bit sRGB channel to linear light as WCAG relative luminance does: linear below the
// 0.03928 threshold, a 2.4 power above it. For 0x77 = 119, c = 0.467 and the result is about
// 0.184.
double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
}

// Weights the linear channels with coefficients that sum to 1, so white gives 1 and black gives 0.
double luminance(QRgb rgb)
{
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// WCAG 2 contrast ratio, from 1 to 21.
double contrastRatio(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 added to both sides bounds the ratio: black on white gives 1.05 / 0.05 = 21, and
    // pure red (0.2126) on black gives 0.2626 / 0.05 ≈ 5.25. Putting the larger luminance on top
    // makes the argument order irrelevant.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// An rgba fill painted over an opaque pixel.
QRgb over(QRgb below, const QColor &fill)
{
    // Straight alpha blend per channel, and the result is always opaque. With the status strip
    // fill (22, 15, 10, 170), a = 0.667, so a white pixel's red becomes round(22·0.667 +
    // 255·0.333) = 100. A fill with alpha 0 returns the pixel unchanged.
    const double a = fill.alphaF();
    return qRgb(qRound(fill.red() * a + qRed(below) * (1 - a)), qRound(fill.green() * a + qGreen(below) * (1 - a)),
                qRound(fill.blue() * a + qBlue(below) * (1 - a)));
}

// Every pixel whose alpha is strictly between 0 and 255 has a fully transparent pixel within
// `radius` pixels (in both directions); returns the first one that does not, or (-1, -1).
QPoint partlyTransparentAwayFromOutline(const QImage &image, int radius)
{
    const int w = image.width(), h = image.height();
    // Summed-area table of fully transparent pixels.
    std::vector<int> table(size_t(w + 1) * size_t(h + 1), 0);
    // Returns a reference so the same accessor both fills entries and reads them.
    auto at = [&](int x, int y) -> int & { return table[size_t(y) * size_t(w + 1) + size_t(x)]; };
    // Filled in row-major order by inclusion–exclusion, so the left, upper and upper-left entries
    // are ready when each entry is computed.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) + (qAlpha(image.pixel(x, y)) == 0 ? 1 : 0);
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            if (alpha == 0 || alpha == 255)
                continue;
            // The window is clamped to the image, so near an edge it shrinks instead of reading
            // outside; with radius 4 it is at most 9 × 9 pixels centred on (x, y).
            const int x0 = qMax(0, x - radius), y0 = qMax(0, y - radius);
            const int x1 = qMin(w, x + radius + 1), y1 = qMin(h, y + radius + 1);
            // Inclusion–exclusion gives, in constant time, the number of transparent pixels in
            // columns x0..x1-1 and rows y0..y1-1; zero means no outline nearby. The scan is
            // row-major, so the pixel reported is the topmost, then leftmost, stray one.
            if (at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) == 0)
                return QPoint(x, y);
        }
    }
    return QPoint(-1, -1);
}

// Counts exact matches only, so partly transparent pixels are counted neither by alpha 0 nor by
// 255.
int countPixels(const QImage &image, int alpha)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == alpha ? 1 : 0;
    }
    return count;
}

// The launcher's form with its background frame, built as main builds them.
struct Launcher
{
    // The frame is looked up by object name among all descendants. If it is absent, frame stays
    // null and picture stays a null image, which is why each test checks frame first.
    Launcher()
    {
        ui.setupUi(&window);
        buildBackgroundFrame(ui.centralWidget);
        frame = ui.centralWidget->findChild<QLabel *>(QStringLiteral("corlithFrame"));
        if (frame)
            picture = frame->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
    }

    DemoWindow window;
    // setupUi creates the form's widgets as children of window, and ui keeps pointers to them.
    Ui_Updater ui;
    QLabel *frame = nullptr;
    QImage picture;
};

// Loads the background at its native size, without the scaling the frame applies.
QImage background()
{
    return QImage(QStringLiteral(":/velmora/background-v1.png")).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Each slot is a QtTest case; the _data slots supply rows, and the slot of the same name runs once
// per row.
class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void contrastRatio_data();
    void contrastRatio();
    void legibility_data();
    void legibility();
    void pictureFormat_data();
    void pictureFormat();
    void transparentFraction();
    void softEdgeOnlyAlongOutline_data();
    void softEdgeOnlyAlongOutline();
    void shownWidgetsStandOnOpaquePixels();
    void glintAreaIsOpaque();
    void generatorIsDeterministic();
};

void TestArtwork::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("expected");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("same colour") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
    // Grey 0x77 has luminance about 0.1845, so against white the ratio is 1.05 / 0.2345 ≈ 4.478;
    // the next row swaps the colours and must give the same.
    QTest::newRow("grey 777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.478;
    QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(0x77, 0x77, 0x77) << 4.478;
    QTest::newRow("pure red on black") << QColor(Qt::red) << QColor(Qt::black) << 5.252;
}

void TestArtwork::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, expected);
    // The 0.01 tolerance absorbs the rounding of the expected values to three decimals; on failure
    // the actual ratio is printed.
    QVERIFY2(qAbs(::contrastRatio(a.rgb(), b.rgb()) - expected) < 0.01,
             qPrintable(QString::number(::contrastRatio(a.rgb(), b.rgb()))));
}

void TestArtwork::legibility_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("fill"); // what the widget's own sheet paints under its text
    // A fully transparent fill leaves the picture pixel as it is, for widgets whose sheet paints
    // no background.
    const QColor none(0, 0, 0, 0);
    const QColor cream(0xff, 0xed, 0xc8);
    // Alpha 170 of 255 pulls whatever the frame shows under the status lines two thirds of the way
    // toward (22, 15, 10).
    const QColor statusStrip(22, 15, 10, 170);
    QTest::newRow("start button") << QStringLiteral("btnStartGame") << QColor(0x36, 0x1b, 0x08) << none;
    QTest::newRow("restart button") << QStringLiteral("btnStartStop") << cream << none;
    QTest::newRow("auto train button") << QStringLiteral("btnBatAuto") << cream << none;
    QTest::newRow("settings button") << QStringLiteral("btnOpenConfigDlg") << cream << none;
    QTest::newRow("auto pk button") << QStringLiteral("btnOpenAutoPK") << cream << none;
    QTest::newRow("large window option") << QStringLiteral("rbtnResolution1024") << cream << none;
    QTest::newRow("small window option") << QStringLiteral("rbtnResolution800") << cream << none;
    QTest::newRow("news") << QStringLiteral("webView") << QColor(0xff, 0xf0, 0xd5) << none;
    QTest::newRow("first status line") << QStringLiteral("lblUpdateMsg1") << cream << statusStrip;
    QTest::newRow("second status line") << QStringLiteral("lblUpdateMsg2") << cream << statusStrip;
}

void TestArtwork::legibility()
{
    QFETCH(QString, widget);
    QFETCH(QColor, text);
    QFETCH(QColor, fill);
    Launcher launcher;
    QVERIFY(launcher.frame);
    const QWidget *target = launcher.ui.centralWidget->findChild<QWidget *>(widget);
    QVERIFY(target);
    // A hidden widget shows no text to judge, so the row fails instead of passing silently.
    QVERIFY(!target->isHidden());

    const QRect area = target->geometry();
    // Keeps every sampled point inside the picture, since the geometry is read directly as picture
    // coordinates.
    QVERIFY(launcher.picture.rect().contains(area));
    std::vector<double> ratios;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ratios.push_back(::contrastRatio(text.rgb(), over(launcher.picture.pixel(x, y), fill)));
    }
    std::sort(ratios.begin(), ratios.end());
    // Index size/10 of the sorted ratios is the 10th percentile. For a 100 × 30 widget, 3000
    // ratios give index 300, so up to a tenth of the area may fall short, and the rest must reach
    // 4.5, the WCAG AA level for normal text.
    const double tenthPercentile = ratios[ratios.size() / 10];
    QVERIFY2(tenthPercentile >= 4.5, qPrintable(QStringLiteral("%1: contrast %2 at the 10th percentile")
                                                    .arg(widget).arg(tenthPercentile, 0, 'f', 2)));
}

void TestArtwork::pictureFormat_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("background") << QStringLiteral(":/velmora/background-v1.png") << QSize(1536, 1024);
    QTest::newRow("window icon") << QStringLiteral(":/theme/icon.png") << QSize(256, 256);
    QTest::newRow("small icon") << QStringLiteral(":/data/Res/Icon.png") << QSize(48, 48);
}

void TestArtwork::pictureFormat()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    // After the 8-byte signature and the 4-byte chunk length, bytes 12..15 must name the first
    // chunk, IHDR.
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    // IHDR data starts at byte 16 with a 4-byte width and a 4-byte height, which puts bit depth at
    // byte 24 and colour type at byte 25.
    QCOMPARE(int(uchar(png.at(24))), 8); // bits per channel
    QCOMPARE(int(uchar(png.at(25))), 6); // colour type: RGBA
    const QImage image = QImage::fromData(png, "PNG");
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
    // Neither empty nor a plain rectangle.
    const int total = size.width() * size.height();
    // Only fully transparent pixels count. For 1536 × 1024 the total is 1,572,864, so fewer than
    // 786,432 may be transparent.
    const int transparent = countPixels(image.convertToFormat(QImage::Format_ARGB32), 0);
    QVERIFY(transparent > 0);
    QVERIFY(transparent < total / 2);
}

void TestArtwork::transparentFraction()
{
    const QImage picture = background();
    const double fraction = double(countPixels(picture, 0)) / (picture.width() * picture.height());
    // The fraction is printed on failure, so an artwork that drifts shows how far off it is.
    QVERIFY2(fraction >= 0.15 && fraction <= 0.25, qPrintable(QString::number(fraction)));
}

void TestArtwork::softEdgeOnlyAlongOutline_data()
{
    QTest::addColumn<bool>("scaled");
    QTest::addColumn<int>("radius");
    // The radius is how far a partly transparent pixel may lie from the nearest fully transparent
    // one. The scaled row uses 3, for a picture 960 rather than 1536 pixels wide.
    QTest::newRow("embedded picture") << false << 4;
    QTest::newRow("picture scaled into the frame") << true << 3;
}

void TestArtwork::softEdgeOnlyAlongOutline()
{
    QFETCH(bool, scaled);
    QFETCH(int, radius);
    QImage picture = background();
    if (scaled) {
        Launcher launcher;
        QVERIFY(launcher.frame);
        // Launcher's picture is the frame's scaled pixmap, so this row checks the soft edge after
        // scaling.
        picture = launcher.picture;
    }
    const int total = picture.width() * picture.height();
    // Pixels that are neither fully transparent nor fully opaque.
    const int partly = total - countPixels(picture, 0) - countPixels(picture, 255);
    // The outline is soft, and only a thin line of it.
    QVERIFY2(partly > picture.width(), qPrintable(QString::number(partly)));
    // The lower bound, more than one image width of soft pixels, requires a soft edge at all. The
    // upper bound, under 1/40 of the area, keeps it thin: 39,321 for 1536 × 1024, or 15,360 for
    // 960 × 640.
    QVERIFY2(partly < total / 40, qPrintable(QString::number(partly)));
    const QPoint stray = partlyTransparentAwayFromOutline(picture, radius);
    QVERIFY2(stray == QPoint(-1, -1), qPrintable(QStringLiteral("partly transparent pixel at %1,%2 away from the outline")
                                                     .arg(stray.x()).arg(stray.y())));
}

void TestArtwork::shownWidgetsStandOnOpaquePixels()
{
    Launcher launcher;
    QVERIFY(launcher.frame);
    int shown = 0;
    // Only direct children are walked, so each geometry is already in the central widget's
    // coordinates, which the frame's picture shares from the origin.
    for (QWidget *child : launcher.ui.centralWidget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // The frame is skipped because it covers the whole picture, transparent parts included.
        if (child == launcher.frame || child->isHidden())
            continue;
        ++shown;
        const QRect area = child->geometry();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // QVERIFY2 returns from the test at the first non-opaque pixel, naming the widget
                // and the position.
                QVERIFY2(qAlpha(launcher.picture.pixel(x, y)) == 255,
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(child->objectName()).arg(x).arg(y)));
            }
        }
    }
    // A count other than 13 means a widget was added, removed, shown or hidden without this check
    // covering it.
    QCOMPARE(shown, 13);
}

void TestArtwork::glintAreaIsOpaque()
{
    Launcher launcher;
    QVERIFY(launcher.frame);
    // Glint centres stay within x 27.4..366.2 and y 57.6..441.6; each is 5.6 x 3.0 px.
    const QRect area(QPoint(24, 56), QPoint(369, 443));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            QVERIFY2(qAlpha(launcher.picture.pixel(x, y)) == 255, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
}

void TestArtwork::generatorIsDeterministic()
{
    // Separate directories, so neither run can see or overwrite the other's output.
    QTemporaryDir first, second;
    QVERIFY(first.isValid() && second.isValid());
    QProcess a, b;
    // THORNVEIL_ARTWORK_TOOL holds the generator's path, and the output directory is its only
    // argument. Both runs start before either is waited on, so they run at the same time.
    a.start(QStringLiteral(THORNVEIL_ARTWORK_TOOL), {first.path()});
    b.start(QStringLiteral(THORNVEIL_ARTWORK_TOOL), {second.path()});
    // Each run may take up to 120,000 ms, two minutes.
    QVERIFY(a.waitForFinished(120000));
    QVERIFY(b.waitForFinished(120000));
    QCOMPARE(a.exitStatus(), QProcess::NormalExit);
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);
    for (const QString &name : {QStringLiteral("/velmora/background-v1.png"), QStringLiteral("/theme/icon.png"),
                                QStringLiteral("/data/Res/Icon.png")}) {
        // The ":" prefix opens the same relative path in the compiled resources, so the generated
        // files are also compared with what is embedded.
        QFile one(first.path() + name), other(second.path() + name), embedded(QStringLiteral(":") + name);
        QVERIFY2(one.open(QIODevice::ReadOnly), qPrintable(name));
        QVERIFY2(other.open(QIODevice::ReadOnly), qPrintable(name));
        QVERIFY2(embedded.open(QIODevice::ReadOnly), qPrintable(name));
        const QByteArray bytes = one.readAll();
        // Empty output would let both equality checks pass trivially.
        QVERIFY(!bytes.isEmpty());
        QVERIFY2(bytes == other.readAll(), qPrintable(name));
        QVERIFY2(bytes == embedded.readAll(), qPrintable(name));
    }
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
