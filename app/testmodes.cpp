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

// Claiming the name is the check, so snapshots started together each get a number of their own.
int claimSnapshotName(const QString &part, const QByteArray &png)
{
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("VELMORA_demo_ver_%1.png").arg(n);
        NewFile claim = linkNew(part, name);
        if (claim == NewFile::Failed) {
            // A file system without hard links: create the name and write the picture there.
            QFile file(name);
            claim = createNewFile(file);
            if (claim == NewFile::Created && !writeWhole(file, png)) {
                file.remove();
                return 1;
            }
        }
        if (claim != NewFile::Taken)
            return claim == NewFile::Created ? 0 : 1;
    }
}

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
    // Written whole first and then linked to its number, so even a killed run leaves no cut picture.
    const QString part = writePart(QStringLiteral("VELMORA_demo_ver.png"), png);
    if (part.isEmpty())
        return 1;
    const int code = claimSnapshotName(part, png);
    QFile::remove(part);
    return code;
}
