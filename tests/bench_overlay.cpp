#include "launcherframe.h"
#include "launcherstyle.h"
#include "newspanel.h"

#include <QAbstractButton>
#include <QImage>
#include <QMap>
#include <QWebView>
#include <QtTest>

#include <memory>

// The overlay's cost per frame, which is the launcher's idle cost 25 times a second.
class BenchOverlay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void overlayPaint();
    void overlayRepaint();
    void windowGrab();
    void windowRepaint();

private:
    std::unique_ptr<LauncherFrame> m_launcher;
    LauncherPreviewMotion *m_overlay = nullptr;
};

void BenchOverlay::initTestCase()
{
    // The rest of main's start-up, so the whole window is the one the user sees.
    m_launcher = std::make_unique<LauncherFrame>();
    Ui_Updater &ui = m_launcher->ui;
    m_overlay = m_launcher->addOverlay();
    QMap<QAbstractButton *, QString> formSheets;
    for (QAbstractButton *button : m_launcher->window.findChildren<QAbstractButton *>())
        formSheets.insert(button, button->styleSheet());
    applyLauncherStyle(&m_launcher->window, &ui, QStringLiteral("#f4a034"));
    for (auto it = formSheets.cbegin(); it != formSheets.cend(); ++it) {
        if (!it.value().isEmpty())
            it.key()->setStyleSheet(it.value());
    }
    applyNewsCss(ui.webView, true);
    ui.webView->setHtml(lightNewsPage().arg(QStringLiteral("#fff0d5"), QStringLiteral("#8b7565")), QUrl());
    ui.rbtnResolution1024->setChecked(true);
    m_launcher->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_launcher->window));
    qInfo("clip region: %d rectangles", m_launcher->pictureRegion().rectCount());
}

void BenchOverlay::overlayPaint()
{
    // The overlay's paintEvent alone, into a buffer like the window's backing store.
    QImage target(m_overlay->size(), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QBENCHMARK {
        m_overlay->render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
    }
}

void BenchOverlay::overlayRepaint()
{
    // What each timeout costs: the picture beneath, the overlay and the form widgets above it.
    QBENCHMARK {
        m_overlay->repaint();
    }
}

void BenchOverlay::windowGrab()
{
    QBENCHMARK {
        const QPixmap pixmap = m_launcher->window.grab();
        Q_UNUSED(pixmap)
    }
}

void BenchOverlay::windowRepaint()
{
    QBENCHMARK {
        m_launcher->window.repaint();
    }
}

QTEST_MAIN(BenchOverlay)
#include "bench_overlay.moc"
