#pragma once

class DemoWindow;
class QLabel;
class QWidget;
class Ui_Updater;

// The background label "corlithFrame" below centralWidget, or nullptr when it is missing or
// holds no picture.
QLabel *findBackgroundFrame(QWidget *centralWidget);

// Builds the form, the background frame, the overlay, the styling and the news panel into the
// window, in start-up order, up to the moment it is shown. Returns the background frame, or
// nullptr (having done nothing after the frame step) when the frame is missing.
QLabel *setUpLauncher(DemoWindow *window, Ui_Updater *ui);
