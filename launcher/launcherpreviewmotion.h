#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QRect>
#include <QRegion>
#include <QTimer>
#include <QWidget>

// How often the overlay repaints: 25 frames a second.
constexpr int RepaintMilliseconds = 40;

// Transparent overlay on the background frame: rising glints and a band of light sweeping
// across the start button, repainted every RepaintMilliseconds from the elapsed time alone.
class LauncherPreviewMotion : public QWidget
{
public:
    LauncherPreviewMotion(QWidget *parent, const QRegion &clip, const QRect &buttonRect,
                          const QColor &color, bool rightSide);
    ~LauncherPreviewMotion() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRegion m_clip;
    QRect m_buttonRect;
    QColor m_color;
    bool m_rightSide;
    QElapsedTimer m_clock;
    QTimer m_timer;
};
