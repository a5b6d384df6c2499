#pragma once

#include <QString>

class QMainWindow;
class Ui_Updater;

// Styles the built form's controls, starts the update simulation and connects every control.
void applyLauncherStyle(QMainWindow *w, Ui_Updater *ui, const QString &accent);
