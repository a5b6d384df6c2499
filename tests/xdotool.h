#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class QWidget;

// Real input on the test's X server, through xdotool; each returns whether xdotool succeeded.
bool xdotool(const QStringList &arguments);
bool clickAt(const QPoint &global);
bool clickWidget(const QWidget *widget);
bool moveMouseTo(const QPoint &global);
bool pressKey(const QString &key);

// The value of an X property of a window, as xprop prints it.
QString xprop(const QWidget *window, const QString &property);
