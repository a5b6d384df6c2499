/*
 * Finds the timers below a root object whose DemoProgressProperty is true and stops them; a timer
 * without that property reads as an invalid QVariant, which converts to false.
 */
#include "demoprogress.h"

#include <QTimer>
#include <QVariant>

QList<QTimer *> demoProgressTimers(const QObject *root)
{
    QList<QTimer *> marked;
    const QList<QTimer *> timers = root->findChildren<QTimer *>(QString(), Qt::FindChildrenRecursively);
    for (QTimer *timer : timers) {
        if (timer->property(DemoProgressProperty).toBool())
            marked.append(timer);
    }
    return marked;
}

void stopDemoProgressTimers(const QObject *root)
{
    const QList<QTimer *> timers = demoProgressTimers(root);
    for (QTimer *timer : timers)
        timer->stop();
}
