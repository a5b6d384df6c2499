#pragma once

class QWidget;

// Runs the demo settings dialog modally over `window`. It is built afresh on every call and
// nothing chosen in it is kept.
void showSettingsDialog(QWidget *window);
