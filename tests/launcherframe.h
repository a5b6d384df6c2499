#pragma once

#include "backgroundframe.h"
#include "demowindow.h"
#include "launcherpreviewmotion.h"
#include "ui_updater.h"

#include <QBitmap>
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QRegion>

// The launcher's window, form and background frame, built in main's order up to the overlay.
struct LauncherFrame
{
    DemoWindow window;
    Ui_Updater ui;
    QLabel *frame = nullptr;

    LauncherFrame()
    {
        ui.setupUi(&window);
        buildBackgroundFrame(ui.centralWidget);
        frame = ui.centralWidget->findChild<QLabel *>(QStringLiteral("corlithFrame"));
    }

    QImage picture() const { return frame->pixmap(Qt::ReturnByValue).toImage(); }
    QRegion pictureRegion() const { return QRegion(frame->pixmap(Qt::ReturnByValue).mask()); }

    // The overlay with main's arguments, or another band rectangle and clip where given.
    LauncherPreviewMotion *addOverlay() { return addOverlay(ui.btnStartGame->geometry(), pictureRegion()); }
    LauncherPreviewMotion *addOverlay(const QRect &buttonRect, const QRegion &clip)
    {
        return new LauncherPreviewMotion(frame, clip, buttonRect, QColor(QStringLiteral("#ff8056")), false);
    }
};
