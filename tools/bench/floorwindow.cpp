#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QWebView>

// The floor of this stack for the benchmarks: the least a frameless translucent window with a
// background picture and one web view costs, run the way the launcher's snapshot mode runs.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setAttribute(Qt::WA_TranslucentBackground);
    window.resize(960, 640);

    auto *central = new QWidget(&window);
    window.setCentralWidget(central);
    auto *background = new QLabel(central);
    background->setGeometry(0, 0, 960, 640);
    background->setPixmap(QPixmap(QStringLiteral(":/velmora/background-v1.png"))
                              .scaled(960, 640, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    auto *news = new QWebView(central);
    news->setGeometry(411, 242, 469, 138);
    news->setHtml(QStringLiteral("<html><body style='background:transparent'><ul><li><a href='demo:1'>08/11 News one</a></li>"
                                 "<li><a href='demo:2'>08/11 News two</a></li></ul></body></html>"));

    window.show();
    QCoreApplication::processEvents();
    if (!QCoreApplication::arguments().contains(QStringLiteral("--snapshot")))
        return app.exec();
    int n = 1;
    while (QFileInfo::exists(QStringLiteral("floor_%1.png").arg(n)))
        ++n;
    return window.grab().save(QStringLiteral("floor_%1.png").arg(n)) ? 0 : 1;
}
