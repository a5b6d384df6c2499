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

// Puts the whole picture in `part` under the first free number; claiming the name is the check, so
// snapshots started together each get a number of their own. `part` is gone afterwards.
bool claimSnapshotName(const QString &part, const QByteArray &png)
{
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("VELMORA_demo_ver_%1.png").arg(n);
        NewFile claim = linkNew(part, name);
        if (claim == NewFile::Failed) {
            // No hard links here: the part itself moves into place, by a move that replaces nothing.
            claim = moveNew(part, name);
            if (claim == NewFile::Created)
                return true;
        }
        // Nor such a move: the picture can only be written under its name.
        if (claim == NewFile::Unsupported)
            claim = writeNew(name, png);
        if (claim != NewFile::Taken) {
            QFile::remove(part);
            return claim == NewFile::Created;
        }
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
    // Written whole first and then linked or moved to its number, so even a killed run leaves no cut
    // picture.
    const QString part = writePart(QStringLiteral("VELMORA_demo_ver.png"), png);
    return !part.isEmpty() && claimSnapshotName(part, png) ? 0 : 1;
}
