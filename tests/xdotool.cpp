/*
 * Drives and inspects the test's X server by running the xdotool and xprop programs as child
 * processes, waiting up to ten seconds for each.
 */
#include "xdotool.h"

#include <QProcess>
#include <QRect>
#include <QWidget>

bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // Success needs the process to finish within 10 s, exit normally and return code 0; a program
    // that cannot start fails the wait.
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// No --sync: it waits forever when the pointer is already there. One connection keeps the order.
bool moveMouseTo(const QPoint &global)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

bool clickAt(const QPoint &global)
{
    // The move and the click go in one invocation, so they happen in order.
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

bool clickWidget(const QWidget *widget)
{
    // The widget's centre is mapped to global screen coordinates, as xdotool expects.
    return clickAt(widget->mapToGlobal(widget->rect().center()));
}

bool pressKey(const QString &key)
{
    return xdotool({QStringLiteral("key"), key});
}

QString xprop(const QWidget *window, const QString &property)
{
    QProcess process;
    process.start(QStringLiteral("xprop"),
                  {QStringLiteral("-id"), QString::number(window->winId()), property});
    // On a timeout the caller gets an empty string.
    if (!process.waitForFinished(10000))
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}
