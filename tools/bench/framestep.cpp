/*
 * Times the review's frame step on a real launcher window as a standalone program. After
 * StartDelayMs, a single shot stops the demo progress timers, records the interface region and
 * starts a repeating timer at FrameIntervalMs. Each timeout grabs a frame, encodes and saves it as
 * PNG, then digests the background, recording the split times in milliseconds. After FrameCount
 * frames the event loop quits, and the median, minimum and maximum of each phase go to standard
 * output.
 */
#include "demoprogress.h"
#include "demowindow.h"
#include "framecapture.h"
#include "interfaceregion.h"
#include "launcherstartup.h"
#include "orndocspreviewreview.h"
#include "reviewoutput.h"
#include "ui_updater.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <vector>

// One review frame step on the real launcher window, on the review's own schedule, phase by phase
// with the review's own functions: grab, PNG write, erase and hash.
namespace {

QString summary(std::vector<double> v)
{
    // Takes v by value, so sorting leaves the caller's vector alone; for an even count, size/2
    // picks the upper of the two middle values, for example index 2 of 4.
    std::sort(v.begin(), v.end());
    return QStringLiteral("median %1 ms, min %2, max %3")
        .arg(v[v.size() / 2], 0, 'f', 2)
        .arg(v.front(), 0, 'f', 2)
        .arg(v.back(), 0, 'f', 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QFontDatabase::addApplicationFont(QStringLiteral(":/data/Res/UI_KESTRAVON_NET/TAHOMABD.TTF"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/data/Res/UI_KESTRAVON_NET/FzTitleGameV2.ttf"));
    DemoWindow window;
    Ui_Updater ui;
    if (!setUpLauncher(&window, &ui))
        return 1;
    window.show();
    QCoreApplication::processEvents();
    QTemporaryDir dir;
    QRegion region;

    std::vector<double> grab, png, hash, whole;
    int frame = 0;
    QTimer timer;
    timer.setInterval(OrndocsPreviewReview::FrameIntervalMs);
    QObject::connect(&timer, &QTimer::timeout, &app, [&] {
        QElapsedTimer clock;
        clock.start();
        const QImage image = grabReviewFrame(&window);
        // nsecsElapsed is read after each phase, so each split is the difference between
        // consecutive stamps, divided by 1e6 to give milliseconds.
        const qint64 t1 = clock.nsecsElapsed();
        saveReviewPicture(encodeReviewPicture(image), dir.filePath(frameFileName(frame)));
        const qint64 t2 = clock.nsecsElapsed();
        const QByteArray digest = backgroundDigest(image, region);
        const qint64 t3 = clock.nsecsElapsed();
        Q_UNUSED(digest)
        grab.push_back(t1 / 1e6);
        png.push_back((t2 - t1) / 1e6);
        hash.push_back((t3 - t2) / 1e6);
        whole.push_back(t3 / 1e6);
        if (++frame == OrndocsPreviewReview::FrameCount)
            app.quit();
    });
    QTimer::singleShot(OrndocsPreviewReview::StartDelayMs, &timer, [&] {
        stopDemoProgressTimers(&window);
        region = interfaceRegion(&window);
        timer.start();
    });
    app.exec();

    QTextStream out(stdout);
    out << "grab:        " << summary(grab) << '\n'
        << "PNG write:   " << summary(png) << '\n'
        << "erase+hash:  " << summary(hash) << '\n'
        << "whole step:  " << summary(whole) << '\n';
    return 0;
}
