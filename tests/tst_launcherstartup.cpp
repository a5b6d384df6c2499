/*
 * Checks the state setUpLauncher leaves on a DemoWindow and its Ui_Updater form before the window
 * is shown. This covers the title, icon and default resolution choice, and the frameless
 * translucent window flags. It checks that every button's style sheet matches the one a plain
 * setupUi gives, and that a single motion overlay covers the frame label. It also covers the news
 * page text, the embedded resources and fonts, and the image formats Qt can read. initTestCase
 * registers two embedded fonts first, because resourcesAndFonts looks them up by family.
 */
#include "demowindow.h"
#include "launcherpreviewmotion.h"
#include "launcherstartup.h"
#include "ui_updater.h"

#include <QtTest>
#include <QFontDatabase>
#include <QImageReader>
#include <QRawFont>
#include <QWebFrame>
#include <QWebView>

// What start-up leaves behind before the window is shown.
class TestLauncherStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void titleIconAndOptions();
    void buttonsEndWithTheirFormSheets();
    void overlayLiesOverTheFrame();
    void newsPanelHoldsTheLightPage();
    void resourcesAndFonts();
    void imageFormats();
};

void TestLauncherStartup::initTestCase()
{
    // addApplicationFont returns -1 when the font cannot be loaded, so these checks stop the run
    // before any test relies on a missing family.
    QVERIFY(QFontDatabase::addApplicationFont(QStringLiteral(":/data/Res/UI_KESTRAVON_NET/TAHOMABD.TTF")) >= 0);
    QVERIFY(QFontDatabase::addApplicationFont(QStringLiteral(":/data/Res/UI_KESTRAVON_NET/FzTitleGameV2.ttf")) >= 0);
}

void TestLauncherStartup::titleIconAndOptions()
{
    DemoWindow window;
    Ui_Updater ui;
    // setUpLauncher returns the frame label, as overlayLiesOverTheFrame uses it; a non-null result
    // is taken as success.
    QVERIFY(setUpLauncher(&window, &ui));
    QCOMPARE(window.windowTitle(), QStringLiteral("Thornveil"));
    QVERIFY(!window.windowIcon().isNull());
    QVERIFY(ui.rbtnResolution1024->isChecked());
    QVERIFY(!ui.rbtnResolution800->isChecked());
    QVERIFY(!window.isVisible());
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(window.windowOpacity(), 1.0);
}

void TestLauncherStartup::buttonsEndWithTheirFormSheets()
{
    // A form built only by setupUi gives each button's style sheet exactly as the form defines it.
    QMainWindow reference;
    Ui_Updater referenceUi;
    referenceUi.setupUi(&reference);

    DemoWindow window;
    Ui_Updater ui;
    QVERIFY(setUpLauncher(&window, &ui));
    const QList<QAbstractButton *> buttons = ui.centralWidget->findChildren<QAbstractButton *>();
    // Exactly eleven buttons; each must have a namesake in the reference form whose sheet matches,
    // so any restyling that survives start-up fails here.
    QCOMPARE(buttons.size(), 11);
    for (QAbstractButton *button : buttons) {
        auto *form = referenceUi.centralWidget->findChild<QAbstractButton *>(button->objectName());
        QVERIFY(form);
        QCOMPARE(button->styleSheet(), form->styleSheet());
    }
}

void TestLauncherStartup::overlayLiesOverTheFrame()
{
    DemoWindow window;
    Ui_Updater ui;
    QLabel *frame = setUpLauncher(&window, &ui);
    QVERIFY(frame);
    QCOMPARE(frame->objectName(), QStringLiteral("corlithFrame"));
    // Only direct children are counted, so widgets inside the overlay itself do not change the
    // count of one.
    const auto overlays = frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(overlays.size(), 1);
    QVERIFY(dynamic_cast<LauncherPreviewMotion *>(overlays.first()));
    // The overlay's geometry equals the label's rect, so it covers the whole frame.
    QCOMPARE(overlays.first()->geometry(), frame->rect());
}

void TestLauncherStartup::newsPanelHoldsTheLightPage()
{
    DemoWindow window;
    Ui_Updater ui;
    QVERIFY(setUpLauncher(&window, &ui));
    const QString text = ui.webView->page()->mainFrame()->toPlainText();
    // The page must carry the gift line but not the word "Giftcode", which the page loaded by
    // applyLauncherStyle does carry.
    QVERIFY2(text.contains(QStringLiteral("Quà tặng tân thủ")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Giftcode")));
}

void TestLauncherStartup::resourcesAndFonts()
{
    for (const char *path : {":/data/Res/Icon.png", ":/data/Res/UI_KESTRAVON_NET/Philosopher-Bold.otf",
                             ":/data/Res/UI_KESTRAVON_NET/FzTitleGameV2.ttf", ":/data/Res/UI_KESTRAVON_NET/TAHOMABD.TTF",
                             ":/velmora/background-v1.png", ":/theme/icon.png"})
        QVERIFY2(QFile::exists(QString::fromLatin1(path)), path);
    // These images must not be in the resources at all, not merely be unused.
    for (const char *missing : {"tia1.png", "tia2.png", "banquyen.png", "since.png"})
        QVERIFY(!QFile::exists(QStringLiteral(":/data/Res/UI_KESTRAVON_NET/") + QString::fromLatin1(missing)));

    QCOMPARE(QImage(QStringLiteral(":/data/Res/Icon.png")).size(), QSize(48, 48));
    QCOMPARE(QImage(QStringLiteral(":/theme/icon.png")).size(), QSize(256, 256));
    QCOMPARE(QImage(QStringLiteral(":/velmora/background-v1.png")).size(), QSize(1536, 1024));
    // All three images must carry an alpha channel, not just exist at the expected size.
    for (const char *path : {":/data/Res/Icon.png", ":/theme/icon.png", ":/velmora/background-v1.png"})
        QVERIFY(QImage(QString::fromLatin1(path)).hasAlphaChannel());

    QFontDatabase fonts;
    // The bold Tahoma comes from TAHOMABD.TTF registered in initTestCase; both the family and its
    // Bold style at QFont::Bold weight must be known.
    QVERIFY(fonts.families().contains(QStringLiteral("Tahoma")));
    QVERIFY(fonts.bold(QStringLiteral("Tahoma"), QStringLiteral("Bold")));
    QCOMPARE(fonts.weight(QStringLiteral("Tahoma"), QStringLiteral("Bold")), int(QFont::Bold));
    QVERIFY(fonts.families().contains(QStringLiteral("FzTitleGame V2")));

    // The third font is embedded but never registered.
    QFile philosopher(QStringLiteral(":/data/Res/UI_KESTRAVON_NET/Philosopher-Bold.otf"));
    QVERIFY(philosopher.open(QIODevice::ReadOnly));
    const QByteArray otf = philosopher.readAll();
    QVERIFY(otf.startsWith("OTTO")); // PostScript (CFF) outlines
    // QRawFont loads the font from its bytes without adding it to the font database, so the family
    // it reports can be checked for absence there.
    QRawFont raw(otf, 12);
    QVERIFY(raw.isValid());
    QVERIFY(!fonts.families().contains(raw.familyName()));
}

void TestLauncherStartup::imageFormats()
{
    // Qt 5.15 no longer ships a DDS reader; the other formats come with Qt and its image-format plugins.
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    // Each format is listed in the failure message so a missing plugin is named.
    for (const char *format : {"icns", "ico", "tga", "tiff", "wbmp", "webp", "png"})
        QVERIFY2(formats.contains(format), format);
}

QTEST_MAIN(TestLauncherStartup)
#include "tst_launcherstartup.moc"
