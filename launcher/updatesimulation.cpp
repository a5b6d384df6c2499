/*
 * Drives the fake update display. A QTimer owned by the window fires every TickMilliseconds. Each
 * tick maps a shared counter through tickView to two bar values and two status lines, then
 * advances the counter. The counter lives on the heap and is freed when the timer is destroyed.
 */
#include "updatesimulation.h"

#include "demoprogress.h"
#include "notices.h"
#include "ui_updater.h"

#include <QTimer>
#include <QVariant>

#include <climits>

namespace {

constexpr int TickMilliseconds = 90;

// The package names shown in turn while downloading; packageCount follows the array's length.
const char *const packages[] = {"data/world.pak", "data/skills.pak", "ui/interface.pak", "sound/battle.pak"};
constexpr int packageCount = int(sizeof packages / sizeof packages[0]);

} // namespace

TickView tickView(int counter)
{
    // Every shown value depends only on the counter's place in the cycle, so the display repeats
    // every UpdateCycleTicks ticks.
    const int c = counter % UpdateCycleTicks;
    TickView view;
    // The total bar climbs by one every two ticks and stays at 100 once c reaches 200.
    view.total = qMin(c / 2, 100);
    // Example: c = 30 gives total 15 and current 210 % 101 = 8; the current bar is full only when
    // the total is.
    view.current = view.total == 100 ? 100 : (7 * c) % 101;
    if (c < 20) {
        view.line1 = QStringLiteral("Đang kết nối máy chủ cập nhật…");
        view.line2 = QStringLiteral("Đang kiểm tra phiên bản client");
    } else if (c < 200) {
        // Example: c = 40 gives 40 % 32 = 8, so the line shows 0.8 + 8.4 = 9.2 MB/s.
        const double speed = (c % 32) / 10.0 + 8.4;
        // Each name stays for 45 ticks: c from 45 to 89 shows index 1, "data/skills.pak".
        view.line1 = QStringLiteral("Đang tải: %1").arg(QLatin1String(packages[(c / 45) % packageCount]));
        // QString::number is never locale-aware: a point in every locale.
        view.line2 = QStringLiteral("%1%  ·  %2 MB/s  ·  DEMO")
                         .arg(QString::number(view.total), QString::number(speed, 'f', 1));
    } else if (c < 225) {
        view.line1 = QStringLiteral("Đang kiểm tra dữ liệu…");
        view.line2 = QStringLiteral("Xác minh tập tin hoàn tất");
    } else {
        view.line1 = QStringLiteral("Cập nhật hoàn tất · Sẵn sàng vào game");
        view.line2 = QStringLiteral("Bản trình diễn · Kéo nền để di chuyển");
    }
    return view;
}

int nextTickCounter(int counter)
{
    // At INT_MAX the counter goes to the value just past INT_MAX's place in the cycle, so the
    // cycle carries on without signed overflow.
    if (counter == INT_MAX)
        return INT_MAX % UpdateCycleTicks + 1;
    return counter + 1;
}

void updateTick(Ui_Updater *ui, int *tickCounter)
{
    const TickView view = tickView(*tickCounter);
    ui->downloadProgress_Total->setValue(view.total);
    ui->downloadProgress_Current->setValue(view.current);
    // The start button is enabled again on every tick.
    ui->btnStartGame->setEnabled(true);
    ui->lblUpdateMsg1->setText(view.line1);
    ui->lblUpdateMsg2->setText(view.line2);
    *tickCounter = nextTickCounter(*tickCounter);
}

void restartSimulation(int *tickCounter, QTimer *progressTimer, const std::function<void()> &tick)
{
    *tickCounter = 0;
    // start restarts a running timer, so the next timeout comes a full interval after this call,
    // and the tick below shows the reset state at once.
    progressTimer->start(TickMilliseconds);
    tick();
}

void startGame(Ui_Updater *ui, QTimer *progressTimer, const ShowToast &showToast)
{
    // Stopping leaves the counter where it was; only restartSimulation resets it.
    progressTimer->stop();
    ui->lblUpdateMsg1->setText(QStringLiteral("Chào mừng anh hùng bước vào giang hồ!"));
    ui->lblUpdateMsg2->setText(QStringLiteral("DEMO · Không khởi chạy game thật"));
    showToast(ui->btnStartGame, QStringLiteral("Trình diễn vào game — nhấn CẬP NHẬT để chạy lại"));
}

UpdateSimulation createUpdateSimulation(QWidget *window, Ui_Updater *ui)
{
    auto *progressTimer = new QTimer(window);
    // The self-review stops the timers carrying this mark, so the status texts stand still.
    progressTimer->setProperty(DemoProgressProperty, QVariant(true));
    int *tickCounter = new int(0);
    // The counter is deleted together with the timer, which the window owns.
    QObject::connect(progressTimer, &QObject::destroyed, [tickCounter] { delete tickCounter; });
    const auto tick = [ui, tickCounter] { updateTick(ui, tickCounter); };
    // Connected without a context object, the tick runs for as long as the timer exists.
    QObject::connect(progressTimer, &QTimer::timeout, tick);
    progressTimer->start(TickMilliseconds);
    // Runs the first tick now, so the bars show tick 0 before the first timeout.
    tick();
    return UpdateSimulation{progressTimer, tickCounter, tick};
}
