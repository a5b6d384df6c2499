#pragma once

#include <QImage>

class QRawFont;

// The launcher's background picture, 1536 x 1024 with the window's outline in its alpha.
QImage paintBackground(const QRawFont &titleFont);
