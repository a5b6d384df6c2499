#pragma once

#include <QList>

class QObject;
class QTimer;

// The property that marks the timers driving the simulated update; the review stops them.
constexpr char DemoProgressProperty[] = "orndocsDemoProgress";

// The timers below `root`, at any depth, whose mark is set to true.
QList<QTimer *> demoProgressTimers(const QObject *root);

// Stops every marked timer below `root`, so the status texts stand still.
void stopDemoProgressTimers(const QObject *root);
