#include "testmodes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>

QImage grabFrame(QLabel *frame)
{
    return frame->grab().toImage();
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
    totalBar->setValue(32);
    return window->grab().save(nextSnapshotName()) ? 0 : 1;
}
