#include "xdotool.h"

#include <QProcess>
#include <QRect>
#include <QWidget>

bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

bool moveMouseTo(const QPoint &global)
{
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                    QString::number(global.y())});
}

bool clickAt(const QPoint &global)
{
    return moveMouseTo(global) && xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

bool clickWidget(const QWidget *widget)
{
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
    if (!process.waitForFinished(10000))
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}
