#include "reviewhook.h"

#include "orndocspreviewreview.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

void installReviewHook(QWidget *window)
{
    if (!QCoreApplication::arguments().contains(QStringLiteral("--orndocs-review")))
        return;
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    // The form makes the window application-modal, and a modal window is activated when shown
    // whatever the attribute says; refusing focus keeps the review from taking it.
    window->setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
    window->setWindowOpacity(0.0);
    // Fires at the first processing of events, right after main has shown the window.
    QTimer::singleShot(0, window, [window] { new OrndocsPreviewReview(window); });
}
