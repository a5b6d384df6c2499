/*
 * Checks the geometry functions glintAt and lightBandAt against fixed numbers for a 960 by 640
 * launcher, with no widgets and so no application object. Each data function lists rows of inputs
 * and expected outputs. The matching slot fetches one row, calls the function once and compares
 * points within 1e-6. glint pins single glints. glintRange sweeps every glint over 23 s in 1 ms
 * steps to bound where centres fall and how bright they get. lightBand pins the band rectangle and
 * gradient ends for chosen buttons and times.
 */
#include "motiongeometry.h"

#include <QtTest>

namespace {
// Every glint expectation below holds only for this size.
const QSize launcherSize(960, 640);

// An absolute tolerance of 1e-6 is loose enough for the nine-decimal expected values in the rows
// and still far below a pixel.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

// Compares each coordinate with the same tolerance.
bool near(const QPointF &a, const QPointF &b)
{
    return near(a.x(), b.x()) && near(a.y(), b.y());
}
}

class TestMotionGeometry : public QObject
{
    Q_OBJECT

private slots:
    void glint_data();
    void glint();
    void glintRange_data();
    void glintRange();
    void lightBand_data();
    void lightBand();
};

void TestMotionGeometry::glint_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("t");
    QTest::addColumn<bool>("rightSide");
    QTest::addColumn<QPointF>("topLeft");
    QTest::addColumn<int>("alpha");

    // The alpha rows check rounding to the nearest int: 69.69 gives 70 and 154.81 gives 155, so
    // truncation would fail rows 1 and 10. The bottom corner y 440.1 plus half the 3.0 height is
    // the 441.6 bottom bound used in glintRange.
    QTest::newRow("glint 0 at 0 s: bottom of its path, invisible") << 0 << 0.0 << false << QPointF(35.6, 440.1) << 0;
    QTest::newRow("glint 1 at 0 s: 69.69 rounds up to 70")
        << 1 << 0.0 << false << QPointF(169.656180833, 383.1) << 70;
    // The right-side glint is the left one moved 537.6 to the right (707.256… minus 169.656…),
    // with the same y and alpha.
    QTest::newRow("glint 1 at 0 s on the right side")
        << 1 << 0.0 << true << QPointF(707.256180833, 383.1) << 70;
    QTest::newRow("glint 5 at 0 s: 112.26 rounds down to 112")
        << 5 << 0.0 << false << QPointF(322.651832979, 155.1) << 112;
    QTest::newRow("glint 10 at 0 s: 154.81 rounds up to 155")
        << 10 << 0.0 << false << QPointF(298.415767780, 254.1) << 155;
    QTest::newRow("glint 16 at 10 s: phase exactly 0")
        << 16 << 10.0 << false << QPointF(82.388142955, 440.1) << 0;
    // From the bottom at 0 s, the corner is 192 higher at 192/17 s (440.1 to 248.1), and alpha is
    // at its 155 peak there.
    QTest::newRow("glint 0 halfway up its path")
        << 0 << 192.0 / 17.0 << false << QPointF(25.086574636, 248.1) << 155;
}

void TestMotionGeometry::glint()
{
    QFETCH(int, k);
    QFETCH(double, t);
    QFETCH(bool, rightSide);
    QFETCH(QPointF, topLeft);
    QFETCH(int, alpha);

    // Besides the corner, every glint must be a 5.6 by 3.0 ellipse whose centre field agrees with
    // the ellipse centre, so callers may use either.
    const Glint glint = glintAt(k, t, launcherSize, rightSide);
    QVERIFY2(near(glint.ellipse.topLeft(), topLeft),
             qPrintable(QStringLiteral("top left %1, %2").arg(glint.ellipse.left()).arg(glint.ellipse.top())));
    QCOMPARE(glint.ellipse.size(), QSizeF(5.6, 3.0));
    QVERIFY(near(glint.ellipse.center(), glint.centre));
    QCOMPARE(glint.alpha, alpha);
}

void TestMotionGeometry::glintRange_data()
{
    QTest::addColumn<bool>("rightSide");
    QTest::addColumn<int>("fromMs");
    QTest::addColumn<double>("minX");
    QTest::addColumn<double>("maxX");

    // Each row walks 23 s (longer than the slowest glint's cycle) in 1 ms steps.
    QTest::newRow("left side from start-up") << false << 0 << 27.4 << 366.2;
    // Starting a day in (86,400,000 ms) checks that the same bounds hold for a large time value,
    // not only near zero.
    QTest::newRow("left side after a day") << false << 86400000 << 27.4 << 366.2;
    // The right-side bounds are the left ones shifted by 537.6: 27.4 to 565.0 and 366.2 to 903.8.
    QTest::newRow("right side from start-up") << true << 0 << 565.0 << 903.8;
    QTest::newRow("right side after a day") << true << 86400000 << 565.0 << 903.8;
}

void TestMotionGeometry::glintRange()
{
    QFETCH(bool, rightSide);
    QFETCH(int, fromMs);
    QFETCH(double, minX);
    QFETCH(double, maxX);

    int maxAlpha = 0;
    // The loop runs 23000 steps for each of the glintCount glints, and ms stays an int, which
    // 86,423,000 fits.
    for (int ms = fromMs; ms < fromMs + 23000; ++ms) {
        const double t = ms / 1000.0;
        for (int k = 0; k < glintCount; ++k) {
            const Glint glint = glintAt(k, t, launcherSize, rightSide);
            // A 1e-9 slack absorbs floating error on the inclusive bounds. The 57.6 top bound is
            // strict, so a centre may reach 441.6 at the bottom but never 57.6.
            const bool inside = glint.centre.x() >= minX - 1e-9 && glint.centre.x() <= maxX + 1e-9
                && glint.centre.y() > 57.6 && glint.centre.y() <= 441.6 + 1e-9;
            if (!inside || glint.alpha < 0 || glint.alpha > 155) {
                QFAIL(qPrintable(QStringLiteral("glint %1 at %2 ms: centre %3, %4, alpha %5")
                                     .arg(k)
                                     .arg(ms)
                                     .arg(glint.centre.x())
                                     .arg(glint.centre.y())
                                     .arg(glint.alpha)));
            }
            maxAlpha = std::max(maxAlpha, glint.alpha);
        }
    }
    // Some step must reach exactly 155, so the sweep shows the upper alpha bound is reached and
    // not merely kept.
    QCOMPARE(maxAlpha, 155);
}

void TestMotionGeometry::lightBand_data()
{
    QTest::addColumn<QRect>("button");
    QTest::addColumn<double>("t");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");

    // The band is the button inset by 12 horizontally and 7 vertically: 386 + 12 = 398, 200 - 24 =
    // 176, 496 + 7 = 503 and 49 - 14 = 35.
    const QRect startButton(386, 496, 200, 49);
    const QRect band(398, 503, 176, 35);
    // The gradient start begins 65 left of the band (398 - 65 = 333) on its top edge. The end is
    // 55 further right, on the band's bottom row 537 (503 + 35 - 1).
    QTest::newRow("start button at 0 s") << startButton << 0.0 << band << QPointF(333, 503) << QPointF(388, 537);
    // The start moves 246 px per 3.8 s sweep: at 0.45 s, 333 + 246 × 0.45 / 3.8 = 362.1316.
    QTest::newRow("start button at 0.45 s")
        << startButton << 0.45 << band << QPointF(362.131578947, 503) << QPointF(417.131578947, 537);
    QTest::newRow("start button at 1.9 s") << startButton << 1.9 << band << QPointF(456, 503) << QPointF(511, 537);
    QTest::newRow("start button just before the jump back")
        << startButton << 3.799 << band << QPointF(578.935263158, 503) << QPointF(633.935263158, 537);
    // At 3.8 s the sweep restarts at 333, so the position depends on t modulo 3.8. The 9.5 s row
    // is 2.5 sweeps and matches the 1.9 s row.
    QTest::newRow("start button one sweep later") << startButton << 3.8 << band << QPointF(333, 503)
                                                  << QPointF(388, 537);
    QTest::newRow("start button two and a half sweeps later")
        << startButton << 9.5 << band << QPointF(456, 503) << QPointF(511, 537);
    // The same insets and offsets apply to any button: 10 + 12 = 22, 100 - 24 = 76 and 22 - 65 =
    // -43, so the gradient may start left of x = 0.
    QTest::newRow("another button at 0 s")
        << QRect(10, 20, 100, 40) << 0.0 << QRect(22, 27, 76, 26) << QPointF(-43, 27) << QPointF(12, 52);
}

void TestMotionGeometry::lightBand()
{
    QFETCH(QRect, button);
    QFETCH(double, t);
    QFETCH(QRect, rect);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);

    const LightBand band = lightBandAt(button, t);
    QCOMPARE(band.rect, rect);
    QVERIFY2(near(band.gradientStart, start),
             qPrintable(QStringLiteral("start %1, %2").arg(band.gradientStart.x()).arg(band.gradientStart.y())));
    QVERIFY2(near(band.gradientEnd, end),
             qPrintable(QStringLiteral("end %1, %2").arg(band.gradientEnd.x()).arg(band.gradientEnd.y())));
}

QTEST_APPLESS_MAIN(TestMotionGeometry)
#include "tst_motiongeometry.moc"
