#include "launcherstyle.h"

#include "ui_updater.h"

void applyLauncherStyle(QMainWindow *w, Ui_Updater *ui, const QString &accent)
{
    Q_UNUSED(ui);
    Q_UNUSED(accent);
    w->setWindowTitle(QStringLiteral("AutoUpdate - Interactive Design Demo"));
}
