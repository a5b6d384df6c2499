/*
 * Tests the animated overlay over the launcher's frame label. Two grabs MotionCheckDelayMs apart
 * must differ only inside the glint column and the start-button band. When clipped to the
 * picture's region, the overlay must never change pixels where the frame picture is fully
 * transparent. Mouse presses must pass through it to the widgets beneath. It must keep repainting
 * from a timer that is not a child of the window or of the overlay. EventTargets and PaintCounter
 * are event filters that observe delivery without stopping it.
 */
#include "launcherframe.h"
#include "motiongeometry.h"
#include "testmodes.h"

#include <QMouseEvent>
#include <QTimer>
#include <QtTest>

namespace {
// Records which object each application event of the given type was meant for, before any
// other filter sees it.
class EventTargets : public QObject
{
public:
    explicit EventTargets(QEvent::Type type)
        : m_type(type)
    {
        // An application-wide filter sees every event for every object, including each step as a
        // press is passed on to parents. So targets lists every receiver in the order it was
        // offered the press.
        QCoreApplication::instance()->installEventFilter(this);
    }
    // Removed in the destructor so the filter never outlives the test scope that reads targets.
    ~EventTargets() override { QCoreApplication::instance()->removeEventFilter(this); }

    QList<QObject *> targets;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type)
            targets.append(watched);
        // Returning false leaves delivery unchanged, so recording cannot alter where the press
        // ends up.
        return false;
    }

private:
    QEvent::Type m_type;
};

class PaintCounter : public QObject
{
public:
    int paints = 0;

    // Installed on the overlay alone, so only the overlay's own paint events are counted.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Pixels where `picture` is fully transparent and `a` differs from `b`.
int changedTransparentPixels(const QImage &picture, const QImage &a, const QImage &b)
{
    int changed = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // All three images are read at the same coordinates, so callers must pass images at
            // least as large as picture; the test compares sizes before calling.
            if (qAlpha(picture.pixel(x, y)) == 0 && a.pixel(x, y) != b.pixel(x, y))
                ++changed;
        }
    }
    return changed;
}
}

class TestLauncherPreviewMotion : public QObject
{
    Q_OBJECT

private slots:
    void grabsApartDiffer();
    void transparentPixelsUntouched_data();
    void transparentPixelsUntouched();
    void pressGoesThrough();
    void pressGoesThroughToAnyParent();
    void repaintsWithTimerOutsideTree();
};

void TestLauncherPreviewMotion::grabsApartDiffer()
{
    LauncherFrame launcher;
    launcher.addOverlay();
    launcher.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&launcher.window));

    // Both grabs come from the same frame, MotionCheckDelayMs apart; the overlay's animation is
    // the only thing expected to change in between.
    const QImage first = grabFrame(launcher.frame);
    QTest::qWait(MotionCheckDelayMs);
    const QImage second = grabFrame(launcher.frame);
    QCOMPARE(second.size(), first.size());
    QVERIFY(second != first);

    // The glints move only in their column on the left, the band only inside the start button.
    const QRect glintColumn(24, 56, 346, 388);
    // The band rectangle spans x 398 to 573 and y 503 to 537. A changed pixel that falls in
    // neither rectangle fails the test at once and reports its coordinates.
    const QRect band(398, 503, 176, 35);
    int glintChanges = 0;
    int bandChanges = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (first.pixel(x, y) == second.pixel(x, y))
                continue;
            if (glintColumn.contains(x, y))
                ++glintChanges;
            else if (band.contains(x, y))
                ++bandChanges;
            else
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 changed outside the glints and the band").arg(x).arg(y)));
        }
    }
    // Both counts must be positive, so a frame where only one of the two effects moves also fails.
    QVERIFY(glintChanges > 0);
    QVERIFY(bandChanges > 0);
}

void TestLauncherPreviewMotion::transparentPixelsUntouched_data()
{
    QTest::addColumn<QRect>("buttonRect");
    QTest::addColumn<bool>("clipToPicture");

    // A band over the whole frame paints a soft stripe from edge to edge, across the outline.
    const QRect acrossOutline(-12, -7, 984, 654);
    // The last column chooses the overlay's clip region: the picture's own region, or the whole
    // frame rectangle.
    QTest::newRow("start button") << QRect(386, 496, 200, 49) << true;
    QTest::newRow("band across the outline") << acrossOutline << true;
    // Same band with no clip to the picture, so the test can show it really reaches transparent
    // pixels when nothing stops it.
    QTest::newRow("band across the outline, unclipped") << acrossOutline << false;
}

void TestLauncherPreviewMotion::transparentPixelsUntouched()
{
    QFETCH(QRect, buttonRect);
    QFETCH(bool, clipToPicture);

    LauncherFrame launcher;
    launcher.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&launcher.window));
    const QImage picture = launcher.picture();
    // Grabbed before any overlay exists, as the baseline each painted pixel is compared against.
    const QImage bare = grabFrame(launcher.frame);

    // Made after the window is shown, so it has to be shown by hand.
    launcher.addOverlay(buttonRect, clipToPicture ? launcher.pictureRegion() : QRegion(launcher.frame->rect()))->show();
    const QImage painted = grabFrame(launcher.frame);
    // The equal sizes also keep changedTransparentPixels inside both images.
    QCOMPARE(painted.size(), picture.size());
    QVERIFY(painted != bare);

    const int changed = changedTransparentPixels(picture, bare, painted);
    // Clipped rows must leave every transparent pixel as it was. The unclipped row must change
    // more than 100 of them, which proves the clipped rows are not passing only because the band
    // never reached the margin.
    if (clipToPicture)
        QCOMPARE(changed, 0);
    else
        QVERIFY2(changed > 100, "the unclipped band should reach the transparent margin");
}

void TestLauncherPreviewMotion::pressGoesThrough()
{
    LauncherFrame launcher;
    LauncherPreviewMotion *overlay = launcher.addOverlay();
    launcher.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&launcher.window));

    // Over the glints, where the form has no widget.
    const QPoint point(200, 300);
    // The overlay sits at the window's origin here, so the same point is valid in both coordinate
    // systems.
    QCOMPARE(overlay->mapTo(&launcher.window, point), point);
    // childAt already passes over the overlay and the frame and lands on the central widget.
    QCOMPARE(launcher.window.childAt(point), launcher.ui.centralWidget);

    EventTargets presses(QEvent::MouseButtonPress);
    // Sent to the QWindow rather than to a widget, so the press follows Qt's real hit-testing and
    // propagation path.
    QTest::mousePress(launcher.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(launcher.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    QVERIFY(!presses.targets.isEmpty());
    // The last receiver is where the press finally went; the overlay and the frame must not appear
    // anywhere in the list.
    QCOMPARE(presses.targets.last(), launcher.ui.centralWidget);
    QVERIFY(!presses.targets.contains(overlay));
    QVERIFY(!presses.targets.contains(launcher.frame));
}

void TestLauncherPreviewMotion::pressGoesThroughToAnyParent()
{
    // The frame label lets presses through already; a parent that takes them shows the overlay's own part.
    QWidget parent;
    parent.resize(200, 100);
    // Built straight on a plain parent with no frame label in between, so only the overlay's own
    // handling of mouse events is tested.
    auto *overlay = new LauncherPreviewMotion(&parent, QRegion(parent.rect()), QRect(10, 10, 100, 40),
                                              QColor(QStringLiteral("#ff8056")), false);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // The overlay covers the whole parent, so any press inside the parent lands on the overlay's
    // area.
    QCOMPARE(overlay->geometry(), parent.rect());

    EventTargets presses(QEvent::MouseButtonPress);
    QTest::mouseClick(parent.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QVERIFY(!presses.targets.contains(overlay));
    QCOMPARE(presses.targets.last(), &parent);
}

void TestLauncherPreviewMotion::repaintsWithTimerOutsideTree()
{
    LauncherFrame launcher;
    // Counted before addOverlay so the comparison catches any QTimer the overlay parents under the
    // window tree.
    const int windowTimers = launcher.window.findChildren<QTimer *>().size();
    LauncherPreviewMotion *overlay = launcher.addOverlay();
    QCOMPARE(launcher.window.findChildren<QTimer *>().size(), windowTimers);
    QVERIFY(overlay->findChildren<QTimer *>().isEmpty());

    PaintCounter counter;
    overlay->installEventFilter(&counter);
    launcher.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&launcher.window));
    // Nothing else asks for repaints of an idle frame: these come from the overlay's own timer.
    const int afterShow = counter.paints;
    // At least ten more paints within 10 s after the window is exposed; each one comes from the
    // overlay's timer, since nothing else repaints an idle frame.
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints >= afterShow + 10, 10000);
}

QTEST_MAIN(TestLauncherPreviewMotion)
#include "tst_launcherpreviewmotion.moc"
