/*
 * Checks the frame-capture helpers. backgroundDigest must hash a frame with a region blanked, the
 * save helpers must write a PNG that reads back unchanged, and the grab helper must return an
 * ARGB32 image of the whole window. The digest tests compare the helper with a pixel-by-pixel
 * reference built here from a seeded random frame, so every run sees the same pixels.
 */
#include "framecapture.h"
#include "reviewoutput.h"

#include <QtTest>

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegion>
#include <QTemporaryDir>

namespace {

QImage sampleFrame()
{
    QImage image(64, 48, QImage::Format_ARGB32);
    // The fixed seed makes every call produce the same 64 × 48 frame; each pixel is a random
    // 32-bit value, so alpha varies too.
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate());
    }
    return image;
}

QByteArray sha256(const QImage &image)
{
    // Hashes the raw pixel bytes. At 64 pixels wide in ARGB32 each row is 256 bytes, so the 12,288
    // bytes have no padding between rows.
    return QCryptographicHash::hash(
        QByteArray(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes())),
        QCryptographicHash::Sha256);
}

// The erasing done by hand, pixel by pixel.
QImage erasedByHand(QImage image, const QRegion &region)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (region.contains(QPoint(x, y)))
                image.setPixel(x, y, 0);
        }
    }
    return image;
}

} // namespace

class TestFrameCapture : public QObject
{
    Q_OBJECT

private slots:
    void digestErasesExactlyTheRegion_data();
    void digestErasesExactlyTheRegion();
    void changesInsideTheRegionGiveOneDigest();
    void changesOutsideTheRegionShow();
    void savedPicturesAreLossless();
    void grabIsArgb32OfTheWholeWindow();
};

void TestFrameCapture::digestErasesExactlyTheRegion_data()
{
    QTest::addColumn<QRegion>("region");
    QTest::newRow("empty region erases nothing") << QRegion();
    QTest::newRow("one rectangle") << QRegion(5, 6, 20, 10);
    QTest::newRow("overlapping grown rectangles") << (QRegion(2, 2, 30, 12) + QRegion(20, 8, 30, 30));
    // The parts outside the 64 × 48 frame are simply clipped away.
    QTest::newRow("rectangle beyond the edges") << QRegion(-8, -8, 40, 30) + QRegion(50, 40, 30, 30);
}

void TestFrameCapture::digestErasesExactlyTheRegion()
{
    QFETCH(QRegion, region);
    const QImage frame = sampleFrame();
    const QImage untouched = frame.copy();

    const QByteArray digest = backgroundDigest(frame, region);

    // 32 bytes is the length of a SHA-256 digest.
    QCOMPARE(digest.size(), 32);
    QCOMPARE(digest, sha256(erasedByHand(frame, region)));
    // The frame passed in must come back unchanged, so the helper erases a copy.
    QCOMPARE(frame, untouched);
    // With nothing to erase, the digest equals the hash of the frame as it is.
    if (region.isEmpty())
        QCOMPARE(digest, sha256(frame));
}

void TestFrameCapture::changesInsideTheRegionGiveOneDigest()
{
    const QRegion region(10, 10, 20, 20);
    const QImage frame = sampleFrame();
    QImage changed = frame.copy();
    // A 20 × 20 rectangle at (10, 10) covers 10..29, so (10, 10) and (29, 29) are its first and
    // last pixels and are both blanked before hashing.
    changed.setPixel(10, 10, 0xff123456);
    changed.setPixel(29, 29, 0x00000001);
    QCOMPARE(backgroundDigest(changed, region), backgroundDigest(frame, region));
}

void TestFrameCapture::changesOutsideTheRegionShow()
{
    const QRegion region(10, 10, 20, 20);
    const QImage frame = sampleFrame();
    QImage changed = frame.copy();
    // (30, 10) lies one pixel right of the region, so flipping its lowest bit must change the
    // digest.
    changed.setPixel(30, 10, changed.pixel(30, 10) ^ 1);
    QVERIFY(backgroundDigest(changed, region) != backgroundDigest(frame, region));
}

void TestFrameCapture::savedPicturesAreLossless()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(frameFileName(0));
    const QImage frame = sampleFrame();
    QVERIFY(saveReviewPicture(encodeReviewPicture(frame), path));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    // Equality after converting back shows every channel survived, alpha included.
    QCOMPARE(QImage(path).convertToFormat(QImage::Format_ARGB32), frame);
}

void TestFrameCapture::grabIsArgb32OfTheWholeWindow()
{
    QWidget window;
    window.resize(120, 80);
    auto *child = new QWidget(&window);
    child->setGeometry(10, 10, 30, 30);
    child->setStyleSheet(QStringLiteral("background:#ff0000;"));
    child->setAttribute(Qt::WA_StyledBackground, true);
    // Zero opacity must not affect the grab: the red child must still come back at full alpha.
    window.setWindowOpacity(0.0);

    const QImage frame = grabReviewFrame(&window);

    QCOMPARE(frame.format(), QImage::Format_ARGB32);
    QCOMPARE(frame.size(), QSize(120, 80));
    // (20, 20) lies inside the child, which covers 10..39, and 0xffff0000 is opaque red.
    QCOMPARE(frame.pixel(20, 20), 0xffff0000u);
}

QTEST_MAIN(TestFrameCapture)
#include "tst_framecapture.moc"
