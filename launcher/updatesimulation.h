#pragma once

#include <QString>

#include <functional>

class QTimer;
class QWidget;
class Ui_Updater;
struct ShowToast;

// Length of one update cycle in ticks.
constexpr int UpdateCycleTicks = 330;

// What one tick shows: the two bars and the two status lines.
struct TickView
{
    int total = 0;
    int current = 0;
    QString line1;
    QString line2;
};

// The view of the tick that runs while the counter holds `counter`.
TickView tickView(int counter);

// The counter's value after a tick. It wraps before it could overflow, onto a value with the
// same remainder modulo the cycle, so the shown cycle runs on unchanged.
int nextTickCounter(int counter);

// One step of the simulation: shows tickView(*tickCounter) and advances the counter.
void updateTick(Ui_Updater *ui, int *tickCounter);

// The restart button: back to tick 0, timer restarted, that tick shown at once.
void restartSimulation(int *tickCounter, QTimer *progressTimer, const std::function<void()> &tick);

// The start button: stops the cycle and shows the welcome lines and a notice.
void startGame(Ui_Updater *ui, QTimer *progressTimer, const ShowToast &showToast);

// The simulation's state and its tick handler, as made by createUpdateSimulation.
struct UpdateSimulation
{
    QTimer *progressTimer = nullptr;
    int *tickCounter = nullptr;
    std::function<void()> tick;
};

// Creates the marked 90 ms timer (child of `window`) and the counter, which the timer's
// destruction frees, starts the timer and runs the first tick.
UpdateSimulation createUpdateSimulation(QWidget *window, Ui_Updater *ui);
