/*
 * Benchmarks the review's frame step on a launcher-built DemoWindow with QtTest. initTestCase()
 * builds and shows the window, stops its demo progress timers, and records the interface region
 * and one grabbed frame for the later benchmarks to reuse. frameStep() times grab, encode, save
 * and background digest together, while grab(), encode() and digest() each time one part alone.
 * encode() runs over rows from encode_data(), each pairing a PNG quality with either the grabbed
 * frame or a noisy painted version of it.
 */
#include "demoprogress.h"
#include "demowindow.h"
#include "framecapture.h"
#include "interfaceregion.h"
#include "launcherstartup.h"
#include "reviewoutput.h"
#include "ui_updater.h"

#include <QtTest>

#include <QBuffer>
#include <QFontDatabase>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// A stand-in for a painted background: gradients under fine noise, which PNG compresses as
// poorly as a real painting.
QImage paintedFrame(const QImage &launcherFrame)
{
    // Fills a frame-sized image with per-channel gradients plus noise from -12 to 11, then draws
    // the grabbed frame over it, so any transparent parts of the frame show the noisy picture.
    QImage image(launcherFrame.size(), QImage::Format_ARGB32);
    // The fixed seed makes the noise, and so the encoded size, the same on every run.
    QRandomGenerator random(11);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int noise = int(random.bounded(24u)) - 12;
            line[x] = qRgba(qBound(0, 60 + x / 6 + noise, 255), qBound(0, 30 + y / 5 + noise, 255),
                            qBound(0, 20 + (x + y) / 12 + noise / 2, 255), 255);
        }
    }
    QPainter painter(&image);
    painter.drawImage(0, 0, launcherFrame);
    return image;
}

} // namespace

// One frame step of the review (grab, encode, erase, hash) on a window built like the launcher's,
// and the PNG encoder's cost at a few quality settings for comparison.
class BenchReview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frameStep();
    void grab();
    void encode_data();
    void encode();
    void digest();

private:
    QTemporaryDir m_dir;
    DemoWindow m_window;
    Ui_Updater m_ui;
    QRegion m_uiRegion;
    QImage m_frame;
};

void BenchReview::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFontDatabase::addApplicationFont(QStringLiteral(":/data/Res/UI_KESTRAVON_NET/TAHOMABD.TTF"));
    QVERIFY(setUpLauncher(&m_window, &m_ui));
    m_window.setWindowIcon(QIcon(QStringLiteral(":/theme/icon.png")));
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));

    stopDemoProgressTimers(&m_window);
    m_uiRegion = interfaceRegion(&m_window);
    QVERIFY(!m_uiRegion.isEmpty());
    m_frame = grabReviewFrame(&m_window);
    // Checks that the grab comes out at 960 by 640, the size at which every encode row is
    // measured.
    QCOMPARE(m_frame.size(), QSize(960, 640));
}

void BenchReview::frameStep()
{
    const QString path = m_dir.filePath(frameFileName(0));
    // Every iteration writes to frame 0's file name, so the file is overwritten each time; the
    // digest is also checked to be 32 bytes long.
    QBENCHMARK {
        const QImage frame = grabReviewFrame(&m_window);
        QVERIFY(saveReviewPicture(encodeReviewPicture(frame), path));
        QCOMPARE(backgroundDigest(frame, m_uiRegion).size(), 32);
    }
}

void BenchReview::grab()
{
    QBENCHMARK {
        grabReviewFrame(&m_window);
    }
}

void BenchReview::encode_data()
{
    QTest::addColumn<bool>("painted");
    QTest::addColumn<int>("quality");
    QTest::newRow("launcher, default") << false << -1;
    QTest::newRow("launcher, review's quality (zlib 1)") << false << ReviewPngQuality;
    QTest::newRow("launcher, 95 (zlib 0, stored)") << false << 95;
    QTest::newRow("painted, default") << true << -1;
    QTest::newRow("painted, review's quality (zlib 1)") << true << ReviewPngQuality;
    QTest::newRow("painted, 50 (zlib 4)") << true << 50;
}

void BenchReview::encode()
{
    QFETCH(bool, painted);
    QFETCH(int, quality);
    // The painted image is built outside QBENCHMARK, so only the encoding is timed.
    const QImage frame = painted ? paintedFrame(m_frame) : m_frame;
    QByteArray bytes;
    QBENCHMARK {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(frame.save(&buffer, "PNG", quality));
    }
    qInfo("%d bytes", int(bytes.size()));
    // Decoding the last encoding and comparing it with the source checks that each tested quality
    // setting round-trips the pixels exactly.
    QCOMPARE(QImage::fromData(bytes).convertToFormat(QImage::Format_ARGB32), frame);
}

void BenchReview::digest()
{
    QBENCHMARK {
        backgroundDigest(m_frame, m_uiRegion);
    }
}

QTEST_MAIN(BenchReview)
#include "bench_review.moc"
