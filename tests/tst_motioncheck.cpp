/*
 * Tests startMotionCheck, the check run by "--check-motion", by running the event loop until the
 * check exits it. A still label must end with code 2. A label whose pixmap changes during the
 * check, and the animated launcher frame, must end with 0. runMotionCheck bounds each run with a
 * 20 s guard that exits with 99, and can schedule a change 100 ms after the check starts.
 */
#include "launcherframe.h"
#include "testmodes.h"

#include <QTimer>
#include <QtTest>

namespace {
// Runs the event loop as "--check-motion" does, with a bound in case the check never ends it.
int runMotionCheck(QLabel *frame, const std::function<void()> &between = {})
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(20000);
    if (between)
        QTimer::singleShot(100, frame, between);
    // Started before exec, so the check's timers and grabs all run inside the loop it is expected
    // to end.
    startMotionCheck(frame);
    return QCoreApplication::exec();
}

QPixmap filled(const QColor &color)
{
    QPixmap pixmap(120, 80);
    pixmap.fill(color);
    return pixmap;
}
}

class TestMotionCheck : public QObject
{
    Q_OBJECT

private slots:
    void stillLabel_data();
    void stillLabel();
    void animatedFrame();
};

void TestMotionCheck::stillLabel_data()
{
    QTest::addColumn<bool>("changePicture");
    QTest::addColumn<int>("code");

    // Code 2 marks a frame that stayed the same; the changed-picture row expects 0, as the
    // animated frame does.
    QTest::newRow("unchanged") << false << 2;
    QTest::newRow("picture changed in between") << true << 0;
}

void TestMotionCheck::stillLabel()
{
    QFETCH(bool, changePicture);
    QFETCH(int, code);

    QLabel label;
    label.setPixmap(filled(Qt::darkRed));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));

    std::function<void()> between;
    if (changePicture)
        between = [&label] { label.setPixmap(filled(Qt::darkBlue)); };
    QCOMPARE(runMotionCheck(&label, between), code);
}

void TestMotionCheck::animatedFrame()
{
    LauncherFrame launcher;
    launcher.addOverlay();
    launcher.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&launcher.window));
    QCOMPARE(runMotionCheck(launcher.frame), 0);
}

QTEST_MAIN(TestMotionCheck)
#include "tst_motioncheck.moc"
