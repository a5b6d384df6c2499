#include "launcherfixture.h"
#include "launcherpreviewmotion.h"

#include <QImage>
#include <QLabel>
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
    std::unique_ptr<LauncherFixture> m_launcher;
    LauncherPreviewMotion *m_overlay = nullptr;
};

void BenchOverlay::initTestCase()
{
    m_launcher = std::make_unique<LauncherFixture>();
    QVERIFY(m_launcher->frame);
    // The overlay declares no meta-object of its own, so it is told apart by its C++ type.
    m_overlay = dynamic_cast<LauncherPreviewMotion *>(
        m_launcher->frame->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    QVERIFY(m_overlay);
    m_launcher->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_launcher->window));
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
