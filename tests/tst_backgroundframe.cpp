/*
 * Builds the launcher form with its background frame and checks that the frame matches the 960 ×
 * 640 central widget and sits lowest in the stacking order. It also checks that the frame keeps
 * the scaled picture's alpha away from the outline and fills a 300 × 300 parent edge to edge.
 * findBackgroundFrame must find the frame only under the expected name and with a pixmap. Each
 * test builds its own widgets, so no state passes between tests.
 */
#include "backgroundframe.h"
#include "demowindow.h"
#include "launcherstartup.h"
#include "ui_updater.h"

#include <QtTest>

// The background label: size, place in the stacking order, the picture's alpha, and the check
// that start-up makes before going on.
class TestBackgroundFrame : public QObject
{
    Q_OBJECT

private slots:
    void coversTheWindow();
    void liesBeneathTheForm();
    void keepsThePicturesAlpha();
    void stretchesAnyPicture();
    void findFrame_data();
    void findFrame();
};

void TestBackgroundFrame::coversTheWindow()
{
    DemoWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    buildBackgroundFrame(ui.centralWidget);

    auto *frame = findBackgroundFrame(ui.centralWidget);
    QVERIFY(frame);
    // The frame and its pixmap must match the central widget exactly and sit at the origin, so
    // picture pixel (x, y) lies under widget point (x, y).
    QCOMPARE(ui.centralWidget->size(), QSize(960, 640));
    QCOMPARE(frame->geometry(), QRect(0, 0, 960, 640));
    QCOMPARE(frame->pixmap(Qt::ReturnByValue).size(), QSize(960, 640));
    QVERIFY(frame->pixmap(Qt::ReturnByValue).hasAlphaChannel());
    // Presses on the frame go to the widget beneath it instead of stopping at the label.
    QVERIFY(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(frame->text().isEmpty());
    QVERIFY(frame->styleSheet().isEmpty());
    // Exactly one label of that name shows that building the frame once adds no duplicate.
    QCOMPARE(ui.centralWidget->findChildren<QLabel *>(QStringLiteral("corlithFrame")).size(), 1);
}

void TestBackgroundFrame::liesBeneathTheForm()
{
    DemoWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    buildBackgroundFrame(ui.centralWidget);
    QObject *lowest = nullptr;
    // children() lists child widgets in stacking order, lowest first, so the first widget found is
    // painted beneath all the others.
    for (QObject *child : ui.centralWidget->children()) {
        if (child->isWidgetType()) {
            lowest = child;
            break;
        }
    }
    QCOMPARE(lowest->objectName(), QStringLiteral("corlithFrame"));
    // The last child is the topmost, so adding the frame must leave the form's since_2 on top.
    QCOMPARE(ui.centralWidget->children().last(), static_cast<QObject *>(ui.since_2));
}

void TestBackgroundFrame::keepsThePicturesAlpha()
{
    DemoWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    buildBackgroundFrame(ui.centralWidget);
    const QImage canvas = findBackgroundFrame(ui.centralWidget)->pixmap(Qt::ReturnByValue).toImage();
    // Scaled as the frame would need, smoothly and ignoring the aspect ratio, so it can be
    // compared pixel for pixel with the canvas.
    const QImage picture = QImage(QStringLiteral(":/velmora/background-v1.png"))
                               .scaled(960, 640, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // Away from the outline, the canvas is exactly as transparent or as opaque as the picture.
    int transparent = 0, opaque = 0;
    // Sampling every third pixel from 2 keeps the 5 × 5 neighbourhood inside 960 × 640: the last x
    // is 956 and the last y is 635, giving 319 × 212 samples.
    for (int y = 2; y < 638; y += 3) {
        for (int x = 2; x < 958; x += 3) {
            bool uniform = true;
            const int a = qAlpha(picture.pixel(x, y));
            for (int dy = -2; dy <= 2 && uniform; ++dy)
                for (int dx = -2; dx <= 2 && uniform; ++dx)
                    uniform = qAlpha(picture.pixel(x + dx, y + dy)) == a;
            // Only points whose whole neighbourhood shares one alpha of 0 or 255 are compared, so
            // resampling differences along the outline can't fail the test.
            if (!uniform || (a != 0 && a != 255))
                continue;
            QCOMPARE(qAlpha(canvas.pixel(x, y)), a);
            // Both operands of the conditional are int lvalues, so it yields a counter that can be
            // incremented.
            ++(a == 0 ? transparent : opaque);
        }
    }
    // The lower bounds stop the test from passing on too few compared points.
    QVERIFY(transparent > 1000);
    QVERIFY(opaque > 10000);
}

void TestBackgroundFrame::stretchesAnyPicture()
{
    // A canvas is made from the window's size, not the picture's: a parent of another size
    // gets a frame of its own size, filled edge to edge.
    QWidget parent;
    parent.resize(300, 300);
    auto *central = new QWidget(&parent);
    buildBackgroundFrame(central);
    auto *frame = findBackgroundFrame(central);
    QVERIFY(frame);
    QCOMPARE(frame->pixmap(Qt::ReturnByValue).size(), QSize(300, 300));
    const QImage canvas = frame->pixmap(Qt::ReturnByValue).toImage();
    // An opaque centre pixel shows the picture was stretched across the frame and not left
    // transparent there.
    QCOMPARE(qAlpha(canvas.pixel(150, 150)), 255);
}

void TestBackgroundFrame::findFrame_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withPixmap");
    QTest::addColumn<bool>("nested");
    QTest::addColumn<bool>("found");
    QTest::newRow("frame with picture") << QStringLiteral("corlithFrame") << true << false << true;
    QTest::newRow("nested deeper") << QStringLiteral("corlithFrame") << true << true << true;
    QTest::newRow("no picture") << QStringLiteral("corlithFrame") << false << false << false;
    QTest::newRow("other name") << QStringLiteral("frame") << true << false << false;
}

void TestBackgroundFrame::findFrame()
{
    QFETCH(QString, name);
    QFETCH(bool, withPixmap);
    QFETCH(bool, nested);
    QFETCH(bool, found);

    QWidget central;
    // In nested rows the label sits under an extra widget, so the lookup has to search below
    // direct children.
    auto *label = new QLabel(nested ? new QWidget(&central) : &central);
    label->setObjectName(name);
    if (withPixmap) {
        QPixmap pixmap(4, 4);
        // A blank 4 × 4 transparent pixmap is enough to count as having a picture.
        pixmap.fill(Qt::transparent);
        label->setPixmap(pixmap);
    }
    // Found rows need exactly this label back; the other rows need it not to be returned.
    QCOMPARE(findBackgroundFrame(&central) == label, found);
    if (!found)
        QVERIFY(!findBackgroundFrame(&central));
}

QTEST_MAIN(TestBackgroundFrame)
#include "tst_backgroundframe.moc"
