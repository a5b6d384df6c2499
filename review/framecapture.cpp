/*
 * Turns the window into a review frame, encodes and saves it through the whole-file writer, and
 * fingerprints its background so frames can be compared without their interface widgets.
 */
#include "framecapture.h"

#include "wholefile.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QString>
#include <QWidget>

QImage grabReviewFrame(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QByteArray encodeReviewPicture(const QImage &image)
{
    return encodePng(image, ReviewPngQuality);
}

bool saveReviewPicture(const QByteArray &png, const QString &path)
{
    return !png.isEmpty() && replaceFile(path, png);
}

QByteArray backgroundDigest(const QImage &frame, const QRegion &uiRegion)
{
    QImage copy = frame;
    {
        QPainter painter(&copy);
        painter.setClipRegion(uiRegion, Qt::ReplaceClip);
        // Source mode writes the transparent colour as it is instead of blending it, so every
        // clipped pixel becomes exactly 0.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(copy.rect(), QColor(Qt::transparent));
    }
    return QCryptographicHash::hash(
        QByteArray::fromRawData(reinterpret_cast<const char *>(copy.constBits()), copy.sizeInBytes()),
        QCryptographicHash::Sha256);
}
