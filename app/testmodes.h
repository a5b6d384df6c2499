#pragma once

#include <QImage>
#include <QString>

class QLabel;
class QProgressBar;
class QWidget;

// How long the motion check waits between its two grabs.
constexpr int MotionCheckDelayMs = 450;

// The grab that the motion check compares: the frame with everything painted over it.
QImage grabFrame(QLabel *frame);

// "--check-motion": grabs the frame now and, MotionCheckDelayMs later in the event loop, finishes
// the check.
void startMotionCheck(QLabel *frame);

// Second half of "--check-motion": ends the event loop with 0 if the frame changed since `first`, else 2.
void finishMotionCheck(QLabel *frame, const QImage &first);

// "VELMORA_demo_ver_N.png" with the lowest N from 1 up that names no file in the current directory.
QString nextSnapshotName();

// "--snapshot": shows the total bar at 32 and saves the window; 0 when saved, 1 when not.
int saveSnapshot(QWidget *window, QProgressBar *totalBar);
