/*
 * Drives the self-review on two timers owned by the object: a single shot after StartDelayMs calls
 * start, which freezes the marked timers, collects the text facts and interface region, and starts
 * the frame timer; each timeout captures one frame until FrameCount are saved, then the report is
 * finished and the event loop ends. The object is a child of the window, so it is destroyed with
 * it.
 */
#include "orndocspreviewreview.h"

#include "demoprogress.h"
#include "framecapture.h"
#include "interfaceregion.h"
#include "reviewoutput.h"
#include "textfacts.h"

#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QWidget>

namespace {

constexpr int IconSize = 64;

} // namespace

OrndocsPreviewReview::OrndocsPreviewReview(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    m_outDir = reviewOutputDir();
    // Not checked: a folder that cannot be made or named shows up as a failed save of the first frame.
    if (!m_outDir.isEmpty())
        QDir().mkpath(m_outDir);
    connect(&m_frameTimer, &QTimer::timeout, this, [this] { captureFrame(); });
    QTimer::singleShot(StartDelayMs, Qt::PreciseTimer, this, [this] { start(); });
}

OrndocsPreviewReview::~OrndocsPreviewReview() = default;

void OrndocsPreviewReview::start()
{
    // Stopped before the facts are collected, so the texts read are the ones every later frame
    // shows.
    stopDemoProgressTimers(m_window);
    collectRuntimeFacts();
    m_frameTimer.start(FrameIntervalMs);
}

void OrndocsPreviewReview::captureFrame()
{
    const QImage frame = grabReviewFrame(m_window);
    // Encoded once: the snapshot is the same picture as frame 0.
    const QByteArray png = encodeReviewPicture(frame);
    // Without a folder every name would be at the root of the file system.
    if (m_outDir.isEmpty() || !saveReviewPicture(png, filePath(frameFileName(m_frames)))) {
        m_frameTimer.stop();
        QCoreApplication::exit(3);
        return;
    }
    // Equal digests collapse in the set, so its size counts the frames whose background differs.
    m_frameHashes.insert(backgroundDigest(frame, m_uiRegion));
    if (m_frames == 0)
        saveReviewPicture(png, filePath(snapshotFileName()));
    if (++m_frames < FrameCount)
        return;

    m_frameTimer.stop();
    m_report[QStringLiteral("frames")] = m_frames;
    m_report[QStringLiteral("background_unique_frames")] = m_frameHashes.size();
    m_report[QStringLiteral("background_animated")] = m_frameHashes.size() > 1;
    const QIcon icon = m_window->windowIcon();
    m_report[QStringLiteral("window_icon")] = !icon.isNull();
    if (!icon.isNull()) {
        const QImage picture = icon.pixmap(QSize(IconSize, IconSize), QIcon::Normal, QIcon::Off).toImage();
        saveReviewPicture(encodeReviewPicture(picture), filePath(iconFileName()));
    }
    // The exit code is 0 whenever the report was written; the results of the snapshot and icon
    // saves do not change it.
    const bool written = writeReviewReport(filePath(reportFileName()), m_report);
    QCoreApplication::exit(written ? 0 : 4);
}

QString OrndocsPreviewReview::filePath(const QString &name) const
{
    return m_outDir + QLatin1Char('/') + name;
}

void OrndocsPreviewReview::collectRuntimeFacts()
{
    m_report = textFacts(m_window);
    m_uiRegion = interfaceRegion(m_window);
}
