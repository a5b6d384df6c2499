/*
 * Draws an animated overlay over its parent: glints and a light band placed by motiongeometry for
 * the elapsed seconds. A QTimer asks for a repaint every RepaintMilliseconds, and each paint reads
 * the one clock. A late or skipped frame therefore changes no position, only how often the motion
 * is seen.
 */
#include "launcherpreviewmotion.h"

#include "motiongeometry.h"

#include <QBrush>
#include <QLinearGradient>
#include <QPainter>

LauncherPreviewMotion::LauncherPreviewMotion(QWidget *parent, const QRegion &clip, const QRect &buttonRect,
                                             const QColor &color, bool rightSide)
    : QWidget(parent)
    , m_clip(clip)
    , m_buttonRect(buttonRect)
    , m_color(color)
    , m_rightSide(rightSide)
{
    // Covers the parent at its size at construction; nothing here follows a later resize.
    setGeometry(0, 0, parent->width(), parent->height());
    // Nothing is painted beneath the shapes, so the frame shows through, and mouse events pass to
    // the widgets below.
    setAttribute(Qt::WA_NoSystemBackground, true);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_clock.start();
    connect(&m_timer, &QTimer::timeout, this, [this] { update(); });
    m_timer.start(RepaintMilliseconds);
}

LauncherPreviewMotion::~LauncherPreviewMotion() = default;

void LauncherPreviewMotion::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Replacing the clip with the region given at construction keeps every shape inside that area.
    painter.setClipRegion(m_clip, Qt::ReplaceClip);

    // One time for the whole frame, so every shape moves from the clock alone.
    const double t = m_clock.elapsed() / 1000.0;
    painter.setPen(Qt::NoPen);

    for (int k = 0; k < glintCount; ++k) {
        const Glint glint = glintAt(k, t, size(), m_rightSide);
        QColor color = m_color;
        // Each glint's alpha, from 0 to 155, replaces the alpha of the base colour.
        color.setAlpha(glint.alpha);
        painter.setBrush(QBrush(color, Qt::SolidPattern));
        painter.drawEllipse(glint.ellipse);
    }

    const LightBand band = lightBandAt(m_buttonRect, t);
    QLinearGradient gradient(band.gradientStart, band.gradientEnd);
    gradient.setColorAt(0, Qt::transparent);
    // Only the middle of the gradient is lit, a pale gold at alpha 73 that fades to clear at both
    // ends.
    gradient.setColorAt(0.5, QColor(255, 242, 180, 73));
    gradient.setColorAt(1, Qt::transparent);
    painter.setBrush(QBrush(gradient));
    // The 8-pixel corner radii are absolute pixels, not a percentage of the rectangle.
    painter.drawRoundedRect(QRectF(band.rect), 8.0, 8.0, Qt::AbsoluteSize);
}
