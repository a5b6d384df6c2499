#pragma once

#include <QByteArray>
#include <QImage>

class QRegion;
class QString;
class QWidget;

// The writer's quality argument for every review picture. For PNG, Qt turns quality q into zlib
// level (100 - q) * 9 / 91: 85 gives level 1, still lossless, and on a painted picture several
// times faster than the default level, so a frame step keeps well inside its 120 ms slot.
constexpr int ReviewPngQuality = 85;

// The whole window rendered off screen, whatever its opacity, as 32-bit ARGB (not premultiplied).
QImage grabReviewFrame(QWidget *window);

// A review picture as the PNG bytes the review writes; empty when the encoder fails.
QByteArray encodeReviewPicture(const QImage &image);

// Puts an encoded picture under `path`, whole or not at all, replacing whatever entry is there
// without following it; true when saved (never for empty bytes).
bool saveReviewPicture(const QByteArray &png, const QString &path);

// SHA-256 of the frame's pixel buffer after every pixel inside `uiRegion` was set to 0, so only
// what lies outside the interface widgets tells frames apart. The frame itself is not changed.
QByteArray backgroundDigest(const QImage &frame, const QRegion &uiRegion);
