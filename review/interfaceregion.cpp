/*
 * Builds the interface region by uniting one grown rectangle per qualifying widget; labels without
 * text, such as picture labels, stay part of the background.
 */
#include "interfaceregion.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <QWebView>
#include <QWidget>

namespace {

constexpr int RegionMargin = 8;

} // namespace

QRegion interfaceRegion(QWidget *window)
{
    QRegion region;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!w->isVisibleTo(window))
            continue;
        const auto *label = qobject_cast<QLabel *>(w);
        const bool counts = qobject_cast<QAbstractButton *>(w) || qobject_cast<QWebView *>(w)
            || qobject_cast<QProgressBar *>(w) || (label && !label->text().isEmpty());
        if (counts) {
            const QPoint p = w->mapTo(window, QPoint(0, 0));
            // Example: a widget at (10, 20) in the window, 100 by 30, adds the rectangle from (2,
            // 12), 116 by 46, which may reach past the window's edge.
            region += QRect(p.x() - RegionMargin, p.y() - RegionMargin,
                            w->width() + 2 * RegionMargin, w->height() + 2 * RegionMargin);
        }
    }
    return region;
}
