/*
 * Makes a frameless, translucent main window that a left-button drag moves. It filters every event
 * in the application, keeps only mouse events for widgets in this window, and follows a drag
 * through m_dragging and m_dragOffset. A press starts the drag, moves carry the window while the
 * left button stays down, and a release ends it.
 */
#include "demowindow.h"

#include "reviewhook.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWebView>

DemoWindow::DemoWindow()
    : QMainWindow(nullptr)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    // Filtering at application level sees a press on any child before the child does; the
    // destructor removes the filter.
    QCoreApplication::instance()->installEventFilter(this);
    installReviewHook(this);
}

DemoWindow::~DemoWindow()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool DemoWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Called for every event of the application: turn away the common cases before anything else.
    if (!watched || !watched->isWidgetType())
        return false;
    // Events for widgets in other top-level windows, such as the settings dialog, pass through
    // untouched.
    if (static_cast<QWidget *>(watched)->window() != this)
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        break;
    case QEvent::MouseMove:
        if (m_dragging) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->buttons() & Qt::LeftButton) {
                // Subtracting the stored offset keeps the grabbed point under the cursor; the move
                // event is consumed.
                move(mouse->globalPos() - m_dragOffset);
                return true;
            }
            // A move without the left button means the release was missed, so the drag ends here.
            m_dragging = false;
        }
        break;
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        // Buttons and the news view keep their own presses, and so does any widget inside a news
        // view, which the loop below checks.
        if (qobject_cast<QAbstractButton *>(watched) || qobject_cast<QWebView *>(watched))
            break;
        for (QObject *o = watched; o && o != this; o = o->parent()) {
            if (qobject_cast<QWebView *>(o))
                return false;
        }
        m_dragging = true;
        // Example: a press at global (500, 300) with the window's corner at (400, 200) stores
        // (100, 100).
        m_dragOffset = mouse->globalPos() - frameGeometry().topLeft();
        return true;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
