#include "launcherfixture.h"
#include "notices.h"
#include "ui_updater.h"
#include "xdotool.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QToolTip>
#include <QtTest>

namespace {

const QString batAutoText = QStringLiteral("DEMO · Auto luyện công đã sẵn sàng");
const QString autoPkText = QStringLiteral("DEMO · Auto PK đã sẵn sàng");
const QString newsText = QStringLiteral("Tin tức minh họa — không mở trình duyệt bên ngoài");

QList<QWidget *> visibleTips()
{
    QList<QWidget *> tips;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            tips << widget;
    }
    return tips;
}

// Where each anchor's notice goes, in the window: half the anchor's width in from its left edge and
// 12 pixels above its top edge, read off its rectangle (x y width height) in updater.ui.
const QMap<QString, QPoint> noticePoints = {
    {QStringLiteral("btnBatAuto"), QPoint(307, 492)},      // 243 504 128 32
    {QStringLiteral("btnOpenAutoPK"), QPoint(160, 494)},   // 100 506 120 31
    {QStringLiteral("btnStartGame"), QPoint(486, 484)},    // 386 496 200 49
    {QStringLiteral("webView"), QPoint(645, 230)},         // 411 242 469 138
    {QStringLiteral("lblTotalProcess"), QPoint(216, 478)}, // 190 490 52 12
};

// The notice point of a widget of the launcher window, on the screen; far off the screen for one not listed.
QPoint expectedPoint(const QWidget *anchor)
{
    return anchor->window()->mapToGlobal(noticePoints.value(anchor->objectName(), QPoint(-99999, -99999)));
}

// Qt draws a tip at a fixed offset from the point it is given; the offset is Qt's, the point ours.
QPoint tipOffset(const QWidget *anchor)
{
    const QList<QWidget *> tips = visibleTips();
    return tips.size() == 1 ? tips.first()->pos() - expectedPoint(anchor) : QPoint(-9999, -9999);
}

} // namespace

class TestNotices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void noticePoint_data();
    void noticePoint();
    void buttonNotices_data();
    void buttonNotices();
    void oneNoticeAtATime();
    void hiddenWhenPointerLeavesWindow();
    void hiddenAfterDisplayTime();
};

void TestNotices::init()
{
    QToolTip::hideText();
    QTRY_VERIFY(visibleTips().isEmpty());
}

void TestNotices::noticePoint_data()
{
    QTest::addColumn<QString>("anchor");
    for (auto it = noticePoints.cbegin(); it != noticePoints.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

void TestNotices::noticePoint()
{
    QFETCH(QString, anchor);
    LauncherFixture f;
    f.window.move(100, 100);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const auto *widget = f.window.findChild<QWidget *>(anchor);
    QVERIFY(widget);
    QCOMPARE(::noticePoint(widget), expectedPoint(widget));
}

void TestNotices::buttonNotices_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("Auto Train") << QStringLiteral("btnBatAuto") << batAutoText;
    QTest::newRow("Auto PK") << QStringLiteral("btnOpenAutoPK") << autoPkText;
}

void TestNotices::buttonNotices()
{
    QFETCH(QString, button);
    QFETCH(QString, text);

    LauncherFixture f;
    QVERIFY(f.show());
    auto *anchor = f.window.findChild<QWidget *>(button);
    QVERIFY(clickWidget(anchor));
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
    QCOMPARE(QToolTip::text(), text);
    QCOMPARE(visibleTips().size(), 1);
    const QPoint offset = tipOffset(anchor);

    // The same offset from each anchor's own point: the notice is placed by that point.
    ShowToast{&f.window}(f.ui.webView, newsText);
    QTRY_COMPARE(QToolTip::text(), newsText);
    QCOMPARE(tipOffset(f.ui.webView), offset);
    ShowToast{&f.window}(f.ui.btnStartGame, text);
    QTRY_COMPARE(QToolTip::text(), text);
    QCOMPARE(tipOffset(f.ui.btnStartGame), offset);
    // Qt's own offset on X11 with the test server's small default cursor.
    QCOMPARE(offset, QPoint(2, 16));
}

void TestNotices::oneNoticeAtATime()
{
    LauncherFixture f;
    QVERIFY(f.show());
    QVERIFY(clickWidget(f.ui.btnBatAuto));
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), batAutoText, 5000);
    const QPoint offset = tipOffset(f.ui.btnBatAuto);
    QVERIFY(clickWidget(f.ui.btnOpenAutoPK));
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), autoPkText, 5000);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(visibleTips().size(), 1);
    QCOMPARE(tipOffset(f.ui.btnOpenAutoPK), offset);
}

void TestNotices::hiddenWhenPointerLeavesWindow()
{
    LauncherFixture f;
    QVERIFY(f.show());
    QElapsedTimer clock;
    QVERIFY(clickWidget(f.ui.btnBatAuto));
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
    const QRect frame = f.window.frameGeometry();
    QVERIFY(moveMouseTo(frame.bottomRight() + QPoint(60, 60)));
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 5000);
    QVERIFY2(clock.elapsed() < 2200, qPrintable(QString::number(clock.elapsed())));
}

void TestNotices::hiddenAfterDisplayTime()
{
    LauncherFixture f;
    QVERIFY(f.show());
    QVERIFY(clickWidget(f.ui.btnOpenAutoPK));
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
    // The pointer rests on the button: the notice stays well past a second, and goes by itself.
    QTest::qWait(1200);
    QVERIFY(QToolTip::isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 6000);
}

QTEST_MAIN(TestNotices)

#include "tst_notices.moc"
