#pragma once

#include <QImage>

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

// "--snapshot": shows the total bar at 32 and saves the window as "VELMORA_demo_ver_N.png" in the
// current directory, N the lowest number from 1 up whose name it can create; 0 when the whole
// file is saved, 1 when not, and then no file is left.
int saveSnapshot(QWidget *window, QProgressBar *totalBar);
