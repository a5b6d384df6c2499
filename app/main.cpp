/*
 * Starts the launcher demo: it installs the warning filter and the GL setting before the
 * application object exists, loads two bundled fonts, builds the window through setUpLauncher and
 * shows it. Command-line flags then choose between the motion check, which finishes inside the
 * event loop, and a one-shot snapshot whose result becomes the exit code.
 */
#include "absentpicturewarnings.h"
#include "demowindow.h"
#include "glintegration.h"
#include "launcherstartup.h"
#include "testmodes.h"
#include "ui_updater.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>

int main(int argc, char *argv[])
{
    // Both steps must come before QApplication is constructed, because the platform reads the GL
    // variable when it starts up.
    silenceAbsentPictureWarnings();
    turnOffUnchosenGlIntegration();
    QApplication app(argc, argv);
    QFontDatabase::addApplicationFont(QStringLiteral(":/data/Res/UI_KESTRAVON_NET/TAHOMABD.TTF"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/data/Res/UI_KESTRAVON_NET/FzTitleGameV2.ttf"));

    DemoWindow window;
    Ui_Updater ui;
    QLabel *frame = setUpLauncher(&window, &ui);
    // A missing background frame ends the run with exit code 1, before anything is shown.
    if (!frame)
        return 1;
    window.show();
    // Handles the events from showing the window once, before either test mode grabs it.
    QCoreApplication::processEvents();

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--check-motion"))) {
        startMotionCheck(frame);
        return app.exec();
    }
    if (arguments.contains(QStringLiteral("--snapshot")))
        return saveSnapshot(&window, ui.downloadProgress_Total);
    return app.exec();
}
