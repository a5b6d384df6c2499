#pragma once

#include <QMainWindow>
#include <QPoint>

// The launcher's frameless, translucent main window. It filters the events of the whole
// application so that a left-button drag on any part of it but a button or the news view
// moves the window.
class DemoWindow : public QMainWindow
{
public:
    DemoWindow();
    ~DemoWindow() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_dragging = false;
    QPoint m_dragOffset;
};
