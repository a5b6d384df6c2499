/*
 * Tests the news panel: the built-in light and dark pages, the user style sheet newsUserStyleSheet
 * makes for each theme, and how applyNewsCss installs it on a QWebView as a base64 data URL with a
 * transparent background. Those checks run on strings and a bare QWebView. The remaining tests
 * need f.show() on a LauncherFixture to succeed first. They read the rendered page through the
 * main frame that frameOf returns, and send link clicks as real pointer events with clickAt.
 */
#include "launcherfixture.h"
#include "newspanel.h"
#include "ui_updater.h"
#include "xdotool.h"

#include <QApplication>
#include <QSignalSpy>
#include <QToolTip>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>
#include <QtTest>

namespace {

// applyNewsCss must write exactly this prefix before the base64 text, and the test strips it by
// length to decode the rest.
const QByteArray dataUrlPrefix = QByteArrayLiteral("data:text/css;charset=utf-8;base64,");

// The plain text the light page renders: four dated items, one per line.
const QString lightText = QStringLiteral("08/11◆Khai mở tính năng Liên Đấu\n"
                                         "08/11◆Lịch Công Thành Chiến tuần này\n"
                                         "07/11◆Quà tặng tân thủ\n"
                                         "06/11◆Hướng dẫn tải và cài đặt");

QWebFrame *frameOf(QWebView *view)
{
    return view->page()->mainFrame();
}

} // namespace

class TestNewsPanel : public QObject
{
    Q_OBJECT

private slots:
    void pageLengths();
    void userStyleSheet_data();
    void userStyleSheet();
    void applyNewsCss_data();
    void applyNewsCss();
    void shownPageIsTheLightPage();
    void userStyleSheetApplies();
    void noScrollBars();
    void linkClickShowsNoticeOnly_data();
    void linkClickShowsNoticeOnly();
};

void TestNewsPanel::pageLengths()
{
    // Exact page lengths are pinned, so any edit to either page must update these counts. The
    // light page carries two %1 and one %2 placeholder, and the dark page has no % sign at all.
    QCOMPARE(darkNewsPage().size(), 776);
    QCOMPARE(lightNewsPage().size(), 721);
    QCOMPARE(lightNewsPage().count(QStringLiteral("%1")), 2);
    QCOMPARE(lightNewsPage().count(QStringLiteral("%2")), 1);
    QCOMPARE(darkNewsPage().count(QLatin1Char('%')), 0);
}

void TestNewsPanel::userStyleSheet_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<QByteArray>("sheet");

    // The two sheets differ only in text colour and border colour. Both force a transparent
    // background and a 14px Georgia font with !important.
    QTest::newRow("light") << true
                           << QByteArrayLiteral(
                                  "html,body{background:transparent!important;color:#fff0d5!important;font:14px Georgia!important;} a{background:transparent!important;color:#fff0d5!important;border-color:#706055!important;} a:hover{background:rgba(166,105,62,.18)!important;} small,.date{color:#fff0d5!important;} li{border-color:#706055!important;}");
    QTest::newRow("dark") << false
                          << QByteArrayLiteral(
                                 "html,body{background:transparent!important;color:#402319!important;font:14px Georgia!important;} a{background:transparent!important;color:#402319!important;border-color:#b79876!important;} a:hover{background:rgba(166,105,62,.18)!important;} small,.date{color:#402319!important;} li{border-color:#b79876!important;}");
}

void TestNewsPanel::userStyleSheet()
{
    QFETCH(bool, light);
    QFETCH(QByteArray, sheet);

    const QByteArray made = newsUserStyleSheet(light);
    QCOMPARE(made, sheet);
    // The 314 bytes encode to 420 base64 characters: 314 = 3 × 104 + 2, so 104 full groups plus
    // one padded group give 105 × 4 = 420, ending in exactly one '='.
    QCOMPARE(made.size(), 314);
    const QByteArray encoded = made.toBase64();
    QCOMPARE(encoded.size(), 420);
    QVERIFY(encoded.endsWith('=') && !encoded.endsWith("=="));
}

void TestNewsPanel::applyNewsCss_data()
{
    // Reuses the same two rows, so applyNewsCss is checked against the very sheets pinned above.
    userStyleSheet_data();
}

void TestNewsPanel::applyNewsCss()
{
    QFETCH(bool, light);
    QFETCH(QByteArray, sheet);

    QWebView view;
    // The attribute is set first, so the check below proves applyNewsCss clears it rather than
    // finding it already off.
    view.setAttribute(Qt::WA_OpaquePaintEvent, true);
    ::applyNewsCss(&view, light);

    QVERIFY(!view.testAttribute(Qt::WA_OpaquePaintEvent));
    const QPalette palette = view.page()->palette();
    // The Base brush must be solid transparent in all three colour groups, so the page stays
    // see-through when the window is inactive or disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(palette.brush(group, QPalette::Base).style(), Qt::SolidPattern);
        QCOMPARE(palette.brush(group, QPalette::Base).color(), QColor(Qt::transparent));
    }
    const QByteArray url = view.settings()->userStyleSheetUrl().toEncoded();
    QVERIFY2(url.startsWith(dataUrlPrefix), url.constData());
    // Decoding the remainder must give back the row's sheet byte for byte.
    QCOMPARE(QByteArray::fromBase64(url.mid(dataUrlPrefix.size())), sheet);
}

void TestNewsPanel::shownPageIsTheLightPage()
{
    LauncherFixture f;
    QVERIFY(f.show());
    QCOMPARE(frameOf(f.ui.webView)->toPlainText(), lightText);
}

void TestNewsPanel::userStyleSheetApplies()
{
    // The data URL is decoded by the web engine: the line under each item takes the sheet's colour.
    LauncherFixture f;
    QVERIFY(f.show());
    const auto style = [&](const QString &selector, const QString &property) {
        return frameOf(f.ui.webView)
            ->evaluateJavaScript(QStringLiteral("getComputedStyle(document.querySelector('%1')).%2").arg(selector, property))
            .toString();
    };
    // QTRY waits for the engine to apply the sheet. 112, 96, 85 is the light sheet's #706055 and
    // 255, 240, 213 is its #fff0d5, and a transparent background computes to rgba(0, 0, 0, 0).
    QTRY_COMPARE(style(QStringLiteral("li"), QStringLiteral("borderBottomColor")), QStringLiteral("rgb(112, 96, 85)"));
    QCOMPARE(style(QStringLiteral("a"), QStringLiteral("color")), QStringLiteral("rgb(255, 240, 213)"));
    QCOMPARE(style(QStringLiteral("body"), QStringLiteral("backgroundColor")), QStringLiteral("rgba(0, 0, 0, 0)"));
}

void TestNewsPanel::noScrollBars()
{
    LauncherFixture f;
    QVERIFY(f.show());
    QWebFrame *frame = frameOf(f.ui.webView);
    // Both bars are forced off on the frame and take no space.
    QCOMPARE(frame->scrollBarPolicy(Qt::Vertical), Qt::ScrollBarAlwaysOff);
    QCOMPARE(frame->scrollBarPolicy(Qt::Horizontal), Qt::ScrollBarAlwaysOff);
    QVERIFY(frame->scrollBarGeometry(Qt::Vertical).isEmpty());
    QVERIFY(frame->scrollBarGeometry(Qt::Horizontal).isEmpty());

    // Content far larger than the view still gets no bars: the policy is the frame's, not the page's.
    f.ui.webView->setHtml(QStringLiteral("<div style='width:3000px;height:3000px'>x</div>"), QUrl());
    // QTRY waits for the new content to be laid out. Only once it is taller and wider than the
    // view does the empty bar geometry prove the policy holds.
    QTRY_VERIFY(frame->contentsSize().height() > f.ui.webView->height());
    QVERIFY(frame->contentsSize().width() > f.ui.webView->width());
    QVERIFY(frame->scrollBarGeometry(Qt::Vertical).isEmpty());
    QVERIFY(frame->scrollBarGeometry(Qt::Horizontal).isEmpty());
}

void TestNewsPanel::linkClickShowsNoticeOnly_data()
{
    QTest::addColumn<QString>("link");
    // Each demo link name serves as both the row tag and the href to look up.
    for (const char *link : {"demo:news1", "demo:news2", "demo:news3", "demo:news4"})
        QTest::newRow(link) << QString::fromLatin1(link);
}

void TestNewsPanel::linkClickShowsNoticeOnly()
{
    QFETCH(QString, link);

    LauncherFixture f;
    QVERIFY(f.show());
    QWebFrame *frame = frameOf(f.ui.webView);
    // Element geometry is in page coordinates; subtracting the scroll position and mapping to
    // global gives the screen point clickAt needs.
    const QRect box = frame->findFirstElement(QStringLiteral("a[href='%1']").arg(link)).geometry();
    QVERIFY(!box.isEmpty());
    const QUrl urlBefore = frame->url();
    // The spies are attached before the click. linkClicked fires only when the page delegates
    // links, and loadStarted would reveal any navigation.
    QSignalSpy clicked(f.ui.webView, &QWebView::linkClicked);
    QSignalSpy loads(f.ui.webView, &QWebView::loadStarted);

    QVERIFY(clickAt(f.ui.webView->mapToGlobal(box.center() - frame->scrollPosition())));
    // Allows up to 5 s for the real pointer event to arrive and be handled.
    QTRY_COMPARE_WITH_TIMEOUT(clicked.size(), 1, 5000);
    QCOMPARE(clicked.first().first().toUrl(), QUrl(link));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Tin tức minh họa — không mở trình duyệt bên ngoài"));

    // The 200 ms pause lets a late second signal or load appear before the checks that the count,
    // URL and text are unchanged.
    QTest::qWait(200);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(loads.size(), 0);
    QCOMPARE(frame->url(), urlBefore);
    QCOMPARE(frame->toPlainText(), lightText);
}

QTEST_MAIN(TestNewsPanel)

#include "tst_newspanel.moc"
