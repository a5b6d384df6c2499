/*
 * Tests the demo update bar at two levels. The first is the pure mapping tickView and
 * nextTickCounter, from a tick counter to two bar values, two status lines and the following
 * counter. The second covers updateTick, restartSimulation, startGame and stopDemoProgressTimers
 * acting on a real form built by SimulationFixture. The replacement global operator new and delete
 * record when the block at watchedAddress is released, so counterFreedWithTimer can tie the
 * counter's lifetime to the timer's. main installs a German default locale before any test runs,
 * so the texts can be shown to keep a point as decimal separator. Several tests run the real 90 ms
 * timer and wait on the event loop, so they rest on elapsed-time bounds.
 */
#include "demoprogress.h"
#include "demowindow.h"
#include "notices.h"
#include "ui_updater.h"
#include "updatesimulation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QRegularExpression>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <climits>
#include <cstdlib>
#include <new>

namespace {

// Which heap block the test waits to see freed.
const void *watchedAddress = nullptr;
// Set by operator delete when watchedAddress is released; the test clears it before it starts
// watching.
bool watchedFreed = false;

// The two status lines of the connecting phase, shared by the tickView rows and the creation,
// restart and startGame checks.
const QString connecting1 = QStringLiteral("Đang kết nối máy chủ cập nhật…");
const QString connecting2 = QStringLiteral("Đang kiểm tra phiên bản client");

// A built form with the simulation created on it, as the launcher styling does.
struct SimulationFixture
{
    // Parent of the timer that createUpdateSimulation makes, so destroying the fixture also
    // destroys that timer.
    DemoWindow window;
    Ui_Updater ui;
    UpdateSimulation simulation;

    // setupUi must run before createUpdateSimulation, which receives the built widgets.
    SimulationFixture()
    {
        ui.setupUi(&window);
        // Disabled first, so that creationSteps can tell that creating the simulation enabled the
        // button.
        ui.btnStartGame->setEnabled(false);
        simulation = createUpdateSimulation(&window, &ui);
    }
};

} // namespace

#ifndef __SANITIZE_ADDRESS__
// The global allocation functions, on malloc as the default ones, noting when the watched block goes.
// Not under AddressSanitizer, which has its own, and whose leak check covers the same fault.
void *operator new(std::size_t size)
{
    // A zero-size request still takes one byte, so each call returns a distinct non-null pointer;
    // a failed malloc throws, as the standard operator new does.
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    // Only the address is compared, and the flag is set before free, so a later allocation that
    // reuses the address cannot matter until the watch is cleared.
    if (p && p == watchedAddress)
        watchedFreed = true;
    std::free(p);
}

// The sized form forwards to the unsized one, so sized deletions are watched too.
void operator delete(void *p, std::size_t) noexcept
{
    operator delete(p);
}
#endif

class TestUpdateSimulation : public QObject
{
    Q_OBJECT

private slots:
    void commaLocaleInForce();
    void tickView_data();
    void tickView();
    void downloadLinesInEveryTick();
    void counterWrapsBeforeOverflow_data();
    void counterWrapsBeforeOverflow();
    void displayedCycleRunsOnAcrossTheWrap();
    void creationSteps();
    void timeoutsAdvanceTheCycle();
    void restart();
    void startGame();
    void reviewStopFreezesTexts();
    void counterFreedWithTimer();
};

// This is a precondition for the locale checks in the other tests; without a comma locale in
// force, their point-separator checks would prove nothing.
void TestUpdateSimulation::commaLocaleInForce()
{
    // The test runs in a German environment (LC_ALL, set by CTest) and default locale; the texts must not follow them.
    QCOMPARE(QLocale::system().decimalPoint(), QLatin1Char(','));
    QCOMPARE(QLocale().decimalPoint(), QLatin1Char(','));
}

void TestUpdateSimulation::tickView_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");

    const auto loading = [](const char *package) { return QStringLiteral("Đang tải: ") + QLatin1String(package); };
    const QString checking1 = QStringLiteral("Đang kiểm tra dữ liệu…");
    const QString checking2 = QStringLiteral("Xác minh tập tin hoàn tất");
    const QString done1 = QStringLiteral("Cập nhật hoàn tất · Sẵn sàng vào game");
    const QString done2 = QStringLiteral("Bản trình diễn · Kéo nền để di chuyển");

    // The rows trace one 330-tick cycle: ticks 0–19 connect, 20–199 download with total = tick / 2
    // (31 → 15, 199 → 99), 200–224 check, and 225–329 show completion. Counter 395 is tick 65 of
    // the second cycle, so total is 65 / 2 = 32.
    QTest::newRow("0 connecting") << 0 << 0 << 0 << connecting1 << connecting2;
    QTest::newRow("19 last connecting") << 19 << 9 << 32 << connecting1 << connecting2;
    QTest::newRow("20 first download") << 20 << 10 << 39 << loading("data/world.pak")
                                       << QStringLiteral("10%  ·  10.4 MB/s  ·  DEMO");
    QTest::newRow("31 fastest") << 31 << 15 << 15 << loading("data/world.pak")
                                << QStringLiteral("15%  ·  11.5 MB/s  ·  DEMO");
    QTest::newRow("32 speed falls back") << 32 << 16 << 22 << loading("data/world.pak")
                                         << QStringLiteral("16%  ·  8.4 MB/s  ·  DEMO");
    QTest::newRow("44 last world") << 44 << 22 << 5 << loading("data/world.pak")
                                   << QStringLiteral("22%  ·  9.6 MB/s  ·  DEMO");
    QTest::newRow("45 skills") << 45 << 22 << 12 << loading("data/skills.pak")
                               << QStringLiteral("22%  ·  9.7 MB/s  ·  DEMO");
    QTest::newRow("179 battle") << 179 << 89 << 41 << loading("sound/battle.pak")
                                << QStringLiteral("89%  ·  10.3 MB/s  ·  DEMO");
    QTest::newRow("180 world again") << 180 << 90 << 48 << loading("data/world.pak")
                                     << QStringLiteral("90%  ·  10.4 MB/s  ·  DEMO");
    QTest::newRow("199 last download") << 199 << 99 << 80 << loading("data/world.pak")
                                       << QStringLiteral("99%  ·  9.1 MB/s  ·  DEMO");
    QTest::newRow("200 checking") << 200 << 100 << 100 << checking1 << checking2;
    QTest::newRow("224 last checking") << 224 << 100 << 100 << checking1 << checking2;
    QTest::newRow("225 complete") << 225 << 100 << 100 << done1 << done2;
    QTest::newRow("329 last of cycle") << 329 << 100 << 100 << done1 << done2;
    QTest::newRow("330 next cycle") << 330 << 0 << 0 << connecting1 << connecting2;
    QTest::newRow("395 in second cycle") << 395 << 32 << 51 << loading("data/skills.pak")
                                         << QStringLiteral("32%  ·  8.5 MB/s  ·  DEMO");
}

void TestUpdateSimulation::tickView()
{
    QFETCH(int, counter);
    QFETCH(int, total);
    QFETCH(int, current);
    QFETCH(QString, line1);
    QFETCH(QString, line2);

    // The :: qualifier is needed because the slot tickView hides the free function of the same
    // name inside the class.
    const TickView view = ::tickView(counter);
    QCOMPARE(view.total, total);
    QCOMPARE(view.current, current);
    QCOMPARE(view.line1, line1);
    QCOMPARE(view.line2, line2);

    // The same values reach the widgets, and the counter moves on by one.
    SimulationFixture f;
    *f.simulation.tickCounter = counter;
    // Disabled again after the fixture's creation enabled it, so the check below proves that this
    // tick enables it.
    f.ui.btnStartGame->setEnabled(false);
    updateTick(&f.ui, f.simulation.tickCounter);
    QCOMPARE(f.ui.downloadProgress_Total->value(), total);
    QCOMPARE(f.ui.downloadProgress_Current->value(), current);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), line1);
    QCOMPARE(f.ui.lblUpdateMsg2->text(), line2);
    QVERIFY(f.ui.btnStartGame->isEnabled());
    // One call shows the tick at the counter, then moves the counter on by one.
    QCOMPARE(*f.simulation.tickCounter, counter + 1);
}

void TestUpdateSimulation::downloadLinesInEveryTick()
{
    // Every downloading tick: a point as decimal separator, whatever the locale, the bar's own
    // percentage, and a speed between 8.4 and 11.5 MB/s.
    const QRegularExpression pattern(QStringLiteral("^(\\d+)%  ·  (\\d+\\.\\d) MB/s  ·  DEMO$"));
    QSet<QString> speeds;
    // Ticks 20 to 199 are exactly the downloading phase listed in tickView_data.
    for (int c = 20; c < 200; ++c) {
        const TickView view = ::tickView(c);
        const QRegularExpressionMatch match = pattern.match(view.line2);
        QVERIFY2(match.hasMatch(), qPrintable(view.line2));
        QCOMPARE(match.captured(1).toInt(), view.total);
        // Parsed in the C locale, because the German default would read the point as a group
        // separator.
        const double speed = QLocale::c().toDouble(match.captured(2));
        // The 1e-9 margin absorbs binary rounding of the parsed tenths.
        QVERIFY2(speed >= 8.4 - 1e-9 && speed <= 11.5 + 1e-9, qPrintable(view.line2));
        // Collected as strings, so each printed tenth counts once.
        speeds.insert(match.captured(2));
    }
    // All 32 steps of a tenth between them show up.
    QCOMPARE(speeds.size(), 32);
}

void TestUpdateSimulation::counterWrapsBeforeOverflow_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<int>("next");

    QTest::newRow("start") << 0 << 1;
    QTest::newRow("end of first cycle") << 329 << 330;
    QTest::newRow("cycle boundary far from the limit") << 330000000 << 330000001;
    // No wrap occurs below the limit: INT_MAX - 1 still steps to INT_MAX.
    QTest::newRow("below the limit") << INT_MAX - 1 << INT_MAX;
    // INT_MAX is 67 ticks into a cycle (2147483647 = 330 × 6507526 + 67): on to 68, as an unbounded counter would go.
    QTest::newRow("at the limit") << INT_MAX << 68;
}

void TestUpdateSimulation::counterWrapsBeforeOverflow()
{
    QFETCH(int, counter);
    QFETCH(int, next);
    QCOMPARE(nextTickCounter(counter), next);
}

void TestUpdateSimulation::displayedCycleRunsOnAcrossTheWrap()
{
    // Run the real tick across the counter's limit and compare with a counter that cannot overflow.
    SimulationFixture f;
    // With the timer stopped, only the loop's own calls advance the counter, so each step can be
    // predicted.
    f.simulation.progressTimer->stop();
    // The loop starts 400 ticks below INT_MAX and runs 800 ticks, so the wrap falls near the
    // middle; ideal is 64-bit and cannot overflow.
    const qint64 start = qint64(INT_MAX) - 400;
    *f.simulation.tickCounter = int(start);
    for (qint64 ideal = start; ideal < start + 800; ++ideal) {
        const TickView expected = ::tickView(int(ideal % UpdateCycleTicks));
        updateTick(&f.ui, f.simulation.tickCounter);
        // After the wrap the counter stays positive, so the modulo below gives the true phase.
        QVERIFY(*f.simulation.tickCounter > 0);
        // At ideal = INT_MAX this expects (INT_MAX + 1) % 330 = 68, matching the "at the limit"
        // row of counterWrapsBeforeOverflow.
        QCOMPARE(*f.simulation.tickCounter % UpdateCycleTicks, int((ideal + 1) % UpdateCycleTicks));
        QCOMPARE(f.ui.downloadProgress_Total->value(), expected.total);
        QCOMPARE(f.ui.lblUpdateMsg1->text(), expected.line1);
        QCOMPARE(f.ui.lblUpdateMsg2->text(), expected.line2);
    }
}

void TestUpdateSimulation::creationSteps()
{
    SimulationFixture f;
    QTimer *timer = f.simulation.progressTimer;
    // Parented to the window, so the timer is deleted with the form.
    QCOMPARE(timer->parent(), &f.window);
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());
    QCOMPARE(timer->interval(), 90);
    // The DemoProgressProperty mark, a bool true, is what lets demoProgressTimers and
    // stopDemoProgressTimers pick this timer out.
    const QVariant mark = timer->property(DemoProgressProperty);
    QCOMPARE(mark.userType(), int(QMetaType::Bool));
    QCOMPARE(mark.toBool(), true);
    // Creation has already shown tick 0, leaving the counter at 1 with the connecting texts on
    // screen.
    QCOMPARE(*f.simulation.tickCounter, 1);
    QCOMPARE(f.ui.downloadProgress_Total->value(), 0);
    QCOMPARE(f.ui.downloadProgress_Current->value(), 0);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), connecting1);
    QCOMPARE(f.ui.lblUpdateMsg2->text(), connecting2);
    QVERIFY(f.ui.btnStartGame->isEnabled());

    // Exactly one marked timer is on the window.
    QCOMPARE(demoProgressTimers(&f.window), QList<QTimer *>{timer});
}

void TestUpdateSimulation::timeoutsAdvanceTheCycle()
{
    SimulationFixture f;
    QElapsedTimer clock;
    clock.start();
    // The restart shows tick 0 at once; the first download line needs the timeouts that show ticks
    // 1 to 20.
    restartSimulation(f.simulation.tickCounter, f.simulation.progressTimer, f.simulation.tick);
    // The 15 s ceiling only bounds a slow machine; the lower time bound is checked next.
    QTRY_VERIFY_WITH_TIMEOUT(f.ui.lblUpdateMsg1->text() == QStringLiteral("Đang tải: data/world.pak"), 15000);
    // Twenty timeouts of 90 ms; Qt's coarse timers may fire a little early, never this early.
    QVERIFY2(clock.elapsed() >= 1500, qPrintable(QString::number(clock.elapsed())));
    // Tick 20 gives total 20 / 2 = 10.
    QCOMPARE(f.ui.downloadProgress_Total->value(), 10);
}

void TestUpdateSimulation::restart()
{
    SimulationFixture f;
    *f.simulation.tickCounter = 150;
    // Tick 150 gives total 75; stopping the timer then checks that the restart starts it again.
    updateTick(&f.ui, f.simulation.tickCounter);
    f.simulation.progressTimer->stop();
    QCOMPARE(f.ui.downloadProgress_Total->value(), 75);

    restartSimulation(f.simulation.tickCounter, f.simulation.progressTimer, f.simulation.tick);
    // Whatever the counter held before, the restart shows tick 0 and leaves the counter at 1, with
    // the timer running at 90 ms.
    QCOMPARE(*f.simulation.tickCounter, 1);
    QVERIFY(f.simulation.progressTimer->isActive());
    QCOMPARE(f.simulation.progressTimer->interval(), 90);
    QCOMPARE(f.ui.downloadProgress_Total->value(), 0);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), connecting1);
    QCOMPARE(f.ui.lblUpdateMsg2->text(), connecting2);

    // A second restart counts from itself.
    *f.simulation.tickCounter = 40;
    restartSimulation(f.simulation.tickCounter, f.simulation.progressTimer, f.simulation.tick);
    QCOMPARE(*f.simulation.tickCounter, 1);
}

void TestUpdateSimulation::startGame()
{
    SimulationFixture f;
    // The window is shown and exposed because the confirmation appears as a tooltip on it.
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    *f.simulation.tickCounter = 60;
    // Tick 60 gives total 30 and leaves the counter at 61; startGame must change neither.
    updateTick(&f.ui, f.simulation.tickCounter);
    const ShowToast showToast{&f.window};

    // The second pass presses again while already stopped and must give the same result.
    for (int press = 0; press < 2; ++press) {
        ::startGame(&f.ui, f.simulation.progressTimer, showToast);
        QVERIFY(!f.simulation.progressTimer->isActive());
        QCOMPARE(f.ui.lblUpdateMsg1->text(), QStringLiteral("Chào mừng anh hùng bước vào giang hồ!"));
        QCOMPARE(f.ui.lblUpdateMsg2->text(), QStringLiteral("DEMO · Không khởi chạy game thật"));
        QCOMPARE(f.ui.downloadProgress_Total->value(), 30);
        QVERIFY(f.ui.btnStartGame->isEnabled());
        QCOMPARE(*f.simulation.tickCounter, 61);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Trình diễn vào game — nhấn CẬP NHẬT để chạy lại"));
    }

    // Stopped, nothing moves; a restart runs the cycle again from its first tick.
    QTest::qWait(300);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), QStringLiteral("Chào mừng anh hùng bước vào giang hồ!"));
    restartSimulation(f.simulation.tickCounter, f.simulation.progressTimer, f.simulation.tick);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), connecting1);
    // Total 1 appears at tick 2 or 3, which shows the timer ticking again after the restart.
    QTRY_COMPARE_WITH_TIMEOUT(f.ui.downloadProgress_Total->value(), 1, 10000);
}

void TestUpdateSimulation::reviewStopFreezesTexts()
{
    SimulationFixture f;
    // An unmarked timer on the same window must keep running, which shows that only the marked
    // timer is stopped.
    QTimer unmarked(&f.window);
    unmarked.start(40);
    *f.simulation.tickCounter = 20;
    const QString before = f.ui.lblUpdateMsg2->text();
    QTRY_VERIFY_WITH_TIMEOUT(f.ui.lblUpdateMsg2->text() != before, 5000);

    stopDemoProgressTimers(&f.window);
    const QString line1 = f.ui.lblUpdateMsg1->text();
    const QString line2 = f.ui.lblUpdateMsg2->text();
    const int total = f.ui.downloadProgress_Total->value();
    const int counter = *f.simulation.tickCounter;
    // 600 ms is more than six intervals without any change.
    QTest::qWait(600);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), line1);
    QCOMPARE(f.ui.lblUpdateMsg2->text(), line2);
    QCOMPARE(f.ui.downloadProgress_Total->value(), total);
    QCOMPARE(*f.simulation.tickCounter, counter);
    QVERIFY(unmarked.isActive());
}

void TestUpdateSimulation::counterFreedWithTimer()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("AddressSanitizer's leak check covers the counter's release");
#endif
    SimulationFixture f;
    // This watches the heap block of the shared counter.
    watchedAddress = f.simulation.tickCounter;
    watchedFreed = false;
    f.simulation.progressTimer->stop();
    // A restart must reuse the counter, not free it.
    restartSimulation(f.simulation.tickCounter, f.simulation.progressTimer, f.simulation.tick);
    QVERIFY(!watchedFreed);
    // The counter is freed only when the timer is deleted, which shows the timer owns it.
    delete f.simulation.progressTimer;
    QVERIFY(watchedFreed);
    // Cleared so that later deletions in the process are not matched.
    watchedAddress = nullptr;
}

int main(int argc, char *argv[])
{
    // A full QApplication is created because the tests build and show widgets and tooltips.
    QApplication app(argc, argv);
    // Together with the German LC_ALL set by CTest, both the system locale and the default locale
    // use a comma decimal separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TestUpdateSimulation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_updatesimulation.moc"
