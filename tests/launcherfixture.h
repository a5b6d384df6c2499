#pragma once

#include "demowindow.h"
#include "launcherstartup.h"
#include "ui_updater.h"

#include <QTest>

// The launcher window as start-up builds it, not yet shown.
struct LauncherFixture
{
    DemoWindow window;
    Ui_Updater ui;
    QLabel *frame = setUpLauncher(&window, &ui);

    // Shows the window and waits until it can take input.
    bool show()
    {
        window.move(100, 100);
        window.show();
        return QTest::qWaitForWindowActive(&window, 10000);
    }
};
