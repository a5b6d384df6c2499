#include "launcherpreviewmotion.h"

LauncherPreviewMotion::LauncherPreviewMotion(QWidget *parent, const QRegion &clip, const QRect &buttonRect,
                                             const QColor &color, bool rightSide)
    : QWidget(parent)
    , m_clip(clip)
    , m_buttonRect(buttonRect)
    , m_color(color)
    , m_rightSide(rightSide)
{
    setGeometry(0, 0, parent->width(), parent->height());
    setAttribute(Qt::WA_NoSystemBackground, true);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_clock.start();
}

LauncherPreviewMotion::~LauncherPreviewMotion() = default;

void LauncherPreviewMotion::paintEvent(QPaintEvent *)
{
}
