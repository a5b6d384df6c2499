#pragma once

#include "backgroundframe.h"
#include "demowindow.h"
#include "launcherstyle.h"
#include "newspanel.h"
#include "ui_updater.h"

#include <QAbstractButton>
#include <QMap>
#include <QRadioButton>
#include <QTest>
#include <QWebView>

// The launcher window as main builds it, without the motion overlay.
struct LauncherFixture
{
    DemoWindow window;
    Ui_Updater ui;

    explicit LauncherFixture(const QString &accent = QStringLiteral("#f4a034"))
    {
        ui.setupUi(&window);
        buildBackgroundFrame(ui.centralWidget);
        QMap<QAbstractButton *, QString> formSheets;
        for (QAbstractButton *button : window.findChildren<QAbstractButton *>())
            formSheets.insert(button, button->styleSheet());
        applyLauncherStyle(&window, &ui, accent);
        for (auto it = formSheets.cbegin(); it != formSheets.cend(); ++it) {
            if (!it.value().isEmpty())
                it.key()->setStyleSheet(it.value());
        }
        applyNewsCss(ui.webView, true);
        ui.webView->setHtml(lightNewsPage().arg(QStringLiteral("#fff0d5"), QStringLiteral("#8b7565")), QUrl());
        ui.rbtnResolution1024->setChecked(true);
        window.setWindowTitle(QStringLiteral("Thornveil"));
    }

    // Shows the window and waits until it can take input.
    bool show()
    {
        window.move(100, 100);
        window.show();
        return QTest::qWaitForWindowActive(&window, 10000);
    }
};
