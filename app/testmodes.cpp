#include "testmodes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QTimer>

namespace {

constexpr int SnapshotTotalProgress = 32;

} // namespace

QImage grabFrame(QLabel *frame)
{
    return frame->grab().toImage();
}

void startMotionCheck(QLabel *frame)
{
    const QImage first = grabFrame(frame);
    // The window owns the frame: should it go first, the shot goes with it.
    QTimer::singleShot(MotionCheckDelayMs, frame->window(), [frame, first] { finishMotionCheck(frame, first); });
}

void finishMotionCheck(QLabel *frame, const QImage &first)
{
    QCoreApplication::exit(grabFrame(frame) != first ? 0 : 2);
}

QString nextSnapshotName()
{
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("VELMORA_demo_ver_%1.png").arg(n);
        if (!QFileInfo::exists(name))
            return name;
    }
}

int saveSnapshot(QWidget *window, QProgressBar *totalBar)
{
    totalBar->setValue(SnapshotTotalProgress);
    return window->grab().save(nextSnapshotName()) ? 0 : 1;
}
