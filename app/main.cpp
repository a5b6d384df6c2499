#include "backgroundframe.h"
#include "demowindow.h"
#include "launcherpreviewmotion.h"
#include "launcherstyle.h"
#include "newspanel.h"
#include "testmodes.h"
#include "ui_updater.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBitmap>
#include <QFontDatabase>
#include <QLabel>
#include <QMap>
#include <QTimer>
#include <QWebView>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QFontDatabase::addApplicationFont(QStringLiteral(":/data/Res/UI_KESTRAVON_NET/TAHOMABD.TTF"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/data/Res/UI_KESTRAVON_NET/FzTitleGameV2.ttf"));

    DemoWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);

    buildBackgroundFrame(ui.centralWidget);
    auto *frame = ui.centralWidget->findChild<QLabel *>(QStringLiteral("corlithFrame"));
    if (!frame || frame->pixmap(Qt::ReturnByValue).isNull())
        return 1;

    new LauncherPreviewMotion(frame, QRegion(frame->pixmap(Qt::ReturnByValue).mask()), ui.btnStartGame->geometry(),
                              QColor(QStringLiteral("#ff8056")), false);

    // The form's button sheets are the launcher's look; keep them over the launcher styling.
    QMap<QAbstractButton *, QString> formSheets;
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>())
        formSheets.insert(button, button->styleSheet());
    applyLauncherStyle(&window, &ui, QStringLiteral("#f4a034"));
    for (auto it = formSheets.cbegin(); it != formSheets.cend(); ++it) {
        if (!it.value().isEmpty())
            it.key()->setStyleSheet(it.value());
    }

    applyNewsCss(ui.webView, true);
    ui.webView->setHtml(lightNewsPage().arg(QStringLiteral("#fff0d5"), QStringLiteral("#8b7565")), QUrl());
    ui.rbtnResolution1024->setChecked(true);
    window.setWindowIcon(QIcon(QStringLiteral(":/theme/icon.png")));
    window.setWindowTitle(QStringLiteral("Thornveil"));
    window.show();
    QCoreApplication::processEvents();

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--check-motion"))) {
        const QImage first = grabFrame(frame);
        QTimer::singleShot(450, &window, [frame, first] { finishMotionCheck(frame, first); });
        return app.exec();
    }
    if (arguments.contains(QStringLiteral("--snapshot")))
        return saveSnapshot(&window, ui.downloadProgress_Total);
    return app.exec();
}
