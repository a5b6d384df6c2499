#pragma once

class QWidget;

// Puts the background picture, scaled to the window, on a label named "corlithFrame"
// beneath every other child of centralWidget.
void buildBackgroundFrame(QWidget *centralWidget);
