/*
 * Assembles the launcher in order: form, background frame, overlay, styling, then news page.
 * setUpLauncher stops after the frame step when findBackgroundFrame finds no usable picture.
 * Otherwise it returns the frame to main for its test modes.
 */
#include "launcherstartup.h"

#include "backgroundframe.h"
#include "demowindow.h"
#include "launcherpreviewmotion.h"
#include "launcherstyle.h"
#include "newspanel.h"
#include "ui_updater.h"

#include <QAbstractButton>
#include <QBitmap>
#include <QLabel>
#include <QMap>
#include <QWebView>

QLabel *findBackgroundFrame(QWidget *centralWidget)
{
    auto *frame = centralWidget->findChild<QLabel *>(QStringLiteral("corlithFrame"));
    // A label whose picture failed to load counts as missing, so start-up fails rather than
    // showing an empty frame.
    return frame && !frame->pixmap(Qt::ReturnByValue).isNull() ? frame : nullptr;
}

QLabel *setUpLauncher(DemoWindow *window, Ui_Updater *ui)
{
    ui->setupUi(window);
    buildBackgroundFrame(ui->centralWidget);
    QLabel *frame = findBackgroundFrame(ui->centralWidget);
    if (!frame)
        return nullptr;

    // The overlay is a child of the frame, which owns it. The picture's mask keeps the glints off
    // transparent pixels, and false puts the glints at the left base.
    new LauncherPreviewMotion(frame, QRegion(frame->pixmap(Qt::ReturnByValue).mask()),
                              ui->btnStartGame->geometry(), QColor(QStringLiteral("#ff8056")), false);

    // The form's button sheets are the launcher's look; they win over the launcher styling.
    QMap<QAbstractButton *, QString> formSheets;
    // Each button's form sheet is saved before styling and restored afterwards, but only where the
    // form set one; buttons with no form sheet keep the launcher style.
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        formSheets.insert(button, button->styleSheet());
    applyLauncherStyle(window, ui, QStringLiteral("#f4a034"));
    for (auto it = formSheets.cbegin(); it != formSheets.cend(); ++it) {
        if (!it.value().isEmpty())
            it.key()->setStyleSheet(it.value());
    }

    applyNewsCss(ui->webView, true);
    // Fills %1 of lightNewsPage with the text colour and %2 with the line colour, replacing the
    // dark page that the styling loaded.
    ui->webView->setHtml(lightNewsPage().arg(QStringLiteral("#fff0d5"), QStringLiteral("#8b7565")), QUrl());
    ui->rbtnResolution1024->setChecked(true);
    window->setWindowIcon(QIcon(QStringLiteral(":/theme/icon.png")));
    // Replaces the title that applyLauncherStyle set.
    window->setWindowTitle(QStringLiteral("Thornveil"));
    return frame;
}
