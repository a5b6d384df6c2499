#pragma once

#include <QRegion>

class QWidget;

// The part of `window` covered by its interface: every widget visible to it that is a button, a
// progress bar, a web view or a label with text, in window coordinates, each grown by a margin of
// a few pixels on every side. What lies outside is the background.
QRegion interfaceRegion(QWidget *window);
