#include "testmodes.h"

#include "wholefile.h"

#include <QCoreApplication>
#include <QFile>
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

int saveSnapshot(QWidget *window, QProgressBar *totalBar)
{
    totalBar->setValue(SnapshotTotalProgress);
    const QByteArray png = encodePng(window->grab().toImage());
    if (png.isEmpty())
        return 1;
    // Creating the name is the check, so snapshots started together each get a number of their own.
    for (int n = 1;; ++n) {
        QFile file(QStringLiteral("VELMORA_demo_ver_%1.png").arg(n));
        switch (createNewFile(file)) {
        case NewFile::Taken:
            continue;
        case NewFile::Failed:
            return 1;
        case NewFile::Created:
            if (writeWhole(file, png))
                return 0;
            file.remove();
            return 1;
        }
    }
}
