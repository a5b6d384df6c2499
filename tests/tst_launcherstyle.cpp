/*
 * Tests applyLauncherStyle on a freshly built Updater form, and then the demo's behaviour through
 * real clicks on a shown LauncherFixture. StyledForm builds the form twice, one copy styled and
 * one left plain, so each widget can be compared with its unstyled self. The expected sheets are
 * literal strings. withAccent swaps the accent colour for #f4a034 in them, so every styling row
 * runs with two accents. The later tests drive the start, restart, exit and hide buttons. They
 * check labels, the tooltip notice and the single demo progress timer, then the event loop's exit
 * code and the X window manager's state.
 */
#include "demoprogress.h"
#include "demowindow.h"
#include "launcherfixture.h"
#include "launcherstyle.h"
#include "ui_updater.h"
#include "xdotool.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolTip>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QtTest>

namespace {

// Every restyled push button must carry this exact tooltip; onlyThePushButtonsCarryTooltips checks
// that no other widget has one.
const QString tooltip = QStringLiteral("Nhấn để trải nghiệm mô phỏng giao diện");

// Holds no #f4a034, so withAccent would leave it unchanged; the start button expects this sheet
// under both accents.
const QString goldSheet = QStringLiteral(
    "QPushButton{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #f5d88e,stop:.48 #d7a74f,stop:1 #9e6c25);color:#24180d;border:1px solid #f1d393;font:bold 16px Tahoma;padding:2px;} QPushButton:hover{background:#ffe6a3;border:2px solid #fff0c0;} QPushButton:pressed{background:#aa7432;padding-top:5px;} QPushButton:disabled{background:#635641;color:#a69a80;}");
// The accent appears only as the hover border colour.
const QString darkSheet = QStringLiteral(
    "QPushButton{background:#182323;color:#f4dfb3;border:1px solid #9e8252;font:bold 11px Tahoma;} QPushButton:hover{background:#465044;border:1px solid #f4a034;color:white;} QPushButton:pressed{background:#0b1417;padding-top:3px;}");
// The accent appears only in the checked indicator's background.
const QString radioSheet = QStringLiteral(
    "QRadioButton{color:#e0d4b8;background:transparent;font:10px Tahoma;spacing:5px;} QRadioButton::indicator{width:11px;height:11px;border:1px solid #a88b52;border-radius:6px;background:#142020;} QRadioButton::indicator:checked{background:#f4a034;} QRadioButton:hover{color:white;}");

// The form as built, and the same form right after the styling step (before main restores sheets).
struct StyledForm
{
    // Never styled: it holds each widget's state exactly as setupUi left it.
    DemoWindow plainWindow;
    Ui_Updater plain;
    DemoWindow window;
    Ui_Updater ui;

    explicit StyledForm(const QString &accent)
    {
        plain.setupUi(&plainWindow);
        ui.setupUi(&window);
        // Only the second copy is styled, with the given accent, so each widget can be looked up
        // by the same name in both copies.
        applyLauncherStyle(&window, &ui, accent);
    }
};

QString withAccent(QString sheet, const QString &accent)
{
    // Replaces every occurrence in a copy of the sheet. For example, "#3399cc" turns the dark
    // sheet's hover border into "border:1px solid #3399cc"; with "#f4a034" the sheet comes back
    // unchanged.
    return sheet.replace(QStringLiteral("#f4a034"), accent);
}

} // namespace

class TestLauncherStyle : public QObject
{
    Q_OBJECT

private slots:
    void interimTitle();
    void pushButtons_data();
    void pushButtons();
    void radioButtons_data();
    void radioButtons();
    void onlyThePushButtonsCarryTooltips();
    void newsViewAfterCall();
    void simulationRunningAfterCall();
    void startAndRestartButtons();
    void exitButtonEndsEventLoop();
    void hideButtonMinimises();
};

void TestLauncherStyle::interimTitle()
{
    StyledForm f(QStringLiteral("#f4a034"));
    // The title applyLauncherStyle sets; the style step alone, without main's later steps, leaves
    // this one.
    QCOMPARE(f.window.windowTitle(), QStringLiteral("AutoUpdate - Interactive Design Demo"));
}

void TestLauncherStyle::pushButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accent");
    QTest::addColumn<QString>("sheet"); // empty: untouched, as the form left it

    const QString other = QStringLiteral("#3399cc");
    // Nine rows per accent, eighteen in all; the accent is part of each row name so names stay
    // unique.
    for (const QString &accent : {QStringLiteral("#f4a034"), other}) {
        const QByteArray a = accent.toLatin1();
        QTest::newRow(("btnStartGame " + a).constData()) << QStringLiteral("btnStartGame") << accent << goldSheet;
        for (const char *name : {"btnStartStop", "btnExit", "btnHide", "btnBatAuto", "btnOpenConfigDlg", "btnOpenAutoPK"}) {
            QTest::newRow((QByteArray(name) + ' ' + a).constData())
                << QString::fromLatin1(name) << accent << withAccent(darkSheet, accent);
        }
        // These two are looked up as QPushButton too. Their rows expect an empty sheet, meaning
        // the styling must leave them exactly as the form built them.
        QTest::newRow(("lblCurrentProcess " + a).constData()) << QStringLiteral("lblCurrentProcess") << accent << QString();
        QTest::newRow(("lblTotalProcess " + a).constData()) << QStringLiteral("lblTotalProcess") << accent << QString();
    }
}

void TestLauncherStyle::pushButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, accent);
    QFETCH(QString, sheet);

    StyledForm f(accent);
    auto *button = f.window.findChild<QPushButton *>(name);
    auto *formButton = f.plainWindow.findChild<QPushButton *>(name);
    QVERIFY(button && formButton);
    // The untouched case checks sheet, tooltip, explicit-cursor flag and cursor shape against the
    // plain form.
    if (sheet.isEmpty()) {
        QCOMPARE(button->styleSheet(), formButton->styleSheet());
        // The form's own sheet must not be empty, or the equality above would pass even if styling
        // had cleared it.
        QVERIFY(!button->styleSheet().isEmpty());
        QCOMPARE(button->toolTip(), QString());
        QCOMPARE(button->testAttribute(Qt::WA_SetCursor), formButton->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(button->cursor().shape(), formButton->cursor().shape());
        return;
    }
    QCOMPARE(button->styleSheet(), sheet);
    QVERIFY(button->styleSheet() != formButton->styleSheet());
    QCOMPARE(button->toolTip(), tooltip);
    // WA_SetCursor is set only when a cursor was set explicitly on the widget, not merely
    // inherited.
    QVERIFY(button->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
}

void TestLauncherStyle::radioButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accent");
    for (const char *name : {"rbtnResolution1024", "rbtnResolution800"}) {
        for (const char *accent : {"#f4a034", "#3399cc"})
            QTest::newRow((QByteArray(name) + ' ' + accent).constData())
                << QString::fromLatin1(name) << QString::fromLatin1(accent);
    }
}

void TestLauncherStyle::radioButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, accent);

    StyledForm f(accent);
    auto *radio = f.window.findChild<QRadioButton *>(name);
    QVERIFY(radio);
    // Both radio buttons take the accent in their sheet but, unlike the push buttons, get no
    // tooltip.
    QCOMPARE(radio->styleSheet(), withAccent(radioSheet, accent));
    QCOMPARE(radio->toolTip(), QString());
    QCOMPARE(radio->cursor().shape(), Qt::PointingHandCursor);
}

void TestLauncherStyle::onlyThePushButtonsCarryTooltips()
{
    StyledForm f(QStringLiteral("#f4a034"));
    QStringList carriers;
    // Every widget in the window is scanned, so a tooltip on any widget outside the expected seven
    // fails the comparison.
    for (QWidget *widget : f.window.findChildren<QWidget *>()) {
        if (!widget->toolTip().isEmpty())
            carriers << widget->objectName();
    }
    // Sorted because findChildren gives no useful order for comparing against a fixed list.
    carriers.sort();
    QCOMPARE(carriers, QStringList({QStringLiteral("btnBatAuto"), QStringLiteral("btnExit"), QStringLiteral("btnHide"),
                                    QStringLiteral("btnOpenAutoPK"), QStringLiteral("btnOpenConfigDlg"),
                                    QStringLiteral("btnStartGame"), QStringLiteral("btnStartStop")}));
}

void TestLauncherStyle::newsViewAfterCall()
{
    StyledForm f(QStringLiteral("#f4a034"));
    QWebPage *page = f.ui.webView->page();
    // DelegateAllLinks makes the page emit linkClicked instead of navigating itself.
    QCOMPARE(page->linkDelegationPolicy(), QWebPage::DelegateAllLinks);
    QCOMPARE(page->mainFrame()->scrollBarPolicy(Qt::Vertical), Qt::ScrollBarAlwaysOff);
    QCOMPARE(page->mainFrame()->scrollBarPolicy(Qt::Horizontal), Qt::ScrollBarAlwaysOff);
    const QString text = page->mainFrame()->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("Quà tặng tân thủ · Giftcode")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("DEMO GIAO DIỆN · Không kết nối máy chủ")), qPrintable(text));
}

void TestLauncherStyle::simulationRunningAfterCall()
{
    StyledForm f(QStringLiteral("#f4a034"));
    // Exactly one marked timer, owned by the window and already running every 90 ms, with the
    // labels at their first message and the progress bar at zero.
    const QList<QTimer *> marked = demoProgressTimers(&f.window);
    QCOMPARE(marked.size(), 1);
    QCOMPARE(marked.first()->parent(), &f.window);
    QVERIFY(marked.first()->isActive());
    QCOMPARE(marked.first()->interval(), 90);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), QStringLiteral("Đang kết nối máy chủ cập nhật…"));
    QCOMPARE(f.ui.lblUpdateMsg2->text(), QStringLiteral("Đang kiểm tra phiên bản client"));
    QCOMPARE(f.ui.downloadProgress_Total->value(), 0);
}

void TestLauncherStyle::startAndRestartButtons()
{
    LauncherFixture f;
    QVERIFY(f.show());
    const QList<QTimer *> marked = demoProgressTimers(&f.window);
    QCOMPARE(marked.size(), 1);
    QTimer *timer = marked.first();

    // Clicking start stops the progress timer; the labels and the tooltip notice then show the
    // welcome messages.
    QVERIFY(clickWidget(f.ui.btnStartGame));
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 5000);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), QStringLiteral("Chào mừng anh hùng bước vào giang hồ!"));
    QCOMPARE(f.ui.lblUpdateMsg2->text(), QStringLiteral("DEMO · Không khởi chạy game thật"));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Trình diễn vào game — nhấn CẬP NHẬT để chạy lại"));

    // The notice is drawn over the neighbouring buttons; out of the way before the next click.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QVERIFY(clickWidget(f.ui.btnStartStop));
    // The restart reuses the same timer object, so watching it tells whether the simulation
    // restarted at the same 90 ms pace.
    QTRY_VERIFY_WITH_TIMEOUT(timer->isActive(), 5000);
    QCOMPARE(timer->interval(), 90);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), QStringLiteral("Đang kết nối máy chủ cập nhật…"));
    // Up to 15 s for the simulation to move from connecting to the download stage.
    QTRY_VERIFY_WITH_TIMEOUT(f.ui.lblUpdateMsg1->text().startsWith(QStringLiteral("Đang tải: ")), 15000);
}

void TestLauncherStyle::exitButtonEndsEventLoop()
{
    LauncherFixture f;
    QVERIFY(f.show());
    const QPoint target = f.ui.btnExit->mapToGlobal(f.ui.btnExit->rect().center());
    bool clicked = false;
    // The click runs once exec has started, since the exit button can only end an event loop that
    // is running.
    QTimer::singleShot(0, [&] { clicked = clickAt(target); });
    // Guard timer: exit code 99 means the click never ended the loop.
    QTimer::singleShot(15000, [] { QCoreApplication::exit(99); });
    const int code = QApplication::exec();
    QVERIFY(clicked);
    // Code 0 and a hidden window show the exit button closed the window and ended the loop
    // normally.
    QCOMPARE(code, 0);
    QVERIFY(!f.window.isVisible());
}

void TestLauncherStyle::hideButtonMinimises()
{
    LauncherFixture f;
    QVERIFY(f.show());
    // Read through xprop before the click, so a window already hidden cannot make the later checks
    // pass.
    QVERIFY(!xprop(&f.window, QStringLiteral("_NET_WM_STATE")).contains(QStringLiteral("_NET_WM_STATE_HIDDEN")));
    QVERIFY(clickWidget(f.ui.btnHide));
    QTRY_VERIFY_WITH_TIMEOUT(f.window.isMinimized(), 5000);
    // The window manager iconified it: the X window is hidden, not only Qt's state.
    QTRY_VERIFY_WITH_TIMEOUT(
        xprop(&f.window, QStringLiteral("_NET_WM_STATE")).contains(QStringLiteral("_NET_WM_STATE_HIDDEN")), 5000);
    // WM_STATE at Iconic confirms the same minimised state from the ICCCM side.
    QTRY_VERIFY_WITH_TIMEOUT(xprop(&f.window, QStringLiteral("WM_STATE")).contains(QStringLiteral("Iconic")), 5000);
}

QTEST_MAIN(TestLauncherStyle)

#include "tst_launcherstyle.moc"
