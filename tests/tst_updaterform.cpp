/*
 * Checks what Ui_Updater::setupUi builds on a fresh QMainWindow: the window's own settings, and
 * for each direct child of centralWidget its class, geometry, visibility and cursor. It also
 * checks creation order, fonts, palettes, texts, style sheets, the progress bars and the radio
 * pair. Each test makes its own window and form, so no state passes from one test to the next. The
 * data-driven tests use the row's data tag as the widget's object name and look that widget up
 * under centralWidget. Several hidden widgets sit at 0,0 with a size of 1×1.
 */
#include "ui_updater.h"

#include <QtTest>

// The designer form: the tree, the settings of every widget and the texts and sheets.
class TestUpdaterForm : public QObject
{
    Q_OBJECT

private slots:
    void windowSettings();
    void keepsAnExistingWindowName();
    void children_data();
    void children();
    void creationOrder();
    void fonts_data();
    void fonts();
    void palettes();
    void texts_data();
    void texts();
    void sheets();
    void progressBars();
    void radioButtons();
};

void TestUpdaterForm::windowSettings()
{
    // setupUi gives the window its name, size, font, modality, icon and central widget, but never
    // shows it.
    QMainWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);

    QCOMPARE(window.objectName(), QStringLiteral("Updater"));
    QCOMPARE(window.windowModality(), Qt::ApplicationModal);
    QCOMPARE(window.size(), QSize(960, 640));
    QCOMPARE(window.font().pointSize(), 6);
    QVERIFY(window.hasMouseTracking());
    QCOMPARE(window.contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(!window.windowIcon().isNull());
    // value(0) gives an invalid QSize when the icon has no sizes, so an icon without sizes fails
    // the compare instead of crashing.
    QCOMPARE(window.windowIcon().availableSizes().value(0), QSize(256, 256));
    QCOMPARE(window.styleSheet(), QString());
    QVERIFY(window.isAnimated());
    QCOMPARE(window.windowTitle(), QStringLiteral("Thornveil"));
    QCOMPARE(window.centralWidget(), ui.centralWidget);
    QCOMPARE(ui.centralWidget->objectName(), QStringLiteral("centralWidget"));
    QCOMPARE(ui.centralWidget->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(ui.centralWidget->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QVERIFY(!window.isVisible());
}

// setupUi sets the window's object name only when the window has none yet.
void TestUpdaterForm::keepsAnExistingWindowName()
{
    QMainWindow window;
    window.setObjectName(QStringLiteral("launcher"));
    Ui_Updater ui;
    ui.setupUi(&window);
    QCOMPARE(window.objectName(), QStringLiteral("launcher"));
}

void TestUpdaterForm::children_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("handCursor");

    // A row's tag is the widget's object name; shown false means isHidden() must be true, and hand
    // true means a pointing-hand cursor was set on that widget itself.
    const auto row = [](const char *name, const char *cls, QRect r, bool shown, bool hand) {
        QTest::newRow(name) << QString::fromLatin1(cls) << r << shown << hand;
    };
    row("lblUpdateMsg2", "QLabel", {377, 475, 483, 16}, true, false);
    row("releaseNotes", "QTextBrowser", {0, 0, 1, 1}, false, false);
    row("streamedMessages", "QTextBrowser", {0, 0, 1, 1}, false, false);
    row("btnStartGame", "QPushButton", {386, 496, 200, 49}, true, true);
    row("lblUpdateMsg1", "QLabel", {377, 458, 483, 16}, true, false);
    row("btnStartStop", "QPushButton", {757, 504, 126, 32}, true, true);
    row("btnExit", "QPushButton", {845, 121, 34, 30}, true, true);
    row("webView", "QWebView", {411, 242, 469, 138}, true, false);
    row("btnHide", "QPushButton", {806, 121, 39, 30}, true, true);
    row("btnBatAuto", "QPushButton", {243, 504, 128, 32}, true, true);
    row("downloadProgress_Total", "QProgressBar", {377, 437, 483, 20}, true, false);
    // This bar is created but kept hidden, with geometry unlike that of the other hidden widgets.
    row("downloadProgress_Current", "QProgressBar", {140, 515, 310, 10}, false, false);
    row("rbtnResolution1024", "QRadioButton", {455, 394, 205, 30}, true, true);
    row("rbtnResolution800", "QRadioButton", {681, 394, 194, 30}, true, true);
    row("btnOpenConfigDlg", "QPushButton", {610, 504, 132, 32}, true, true);
    row("toolButton_fan_1", "QLabel", {0, 0, 1, 1}, false, false);
    // Both of these are push buttons, hidden and without a hand cursor.
    row("lblCurrentProcess", "QPushButton", {72, 514, 62, 16}, false, false);
    row("lblTotalProcess", "QPushButton", {190, 490, 52, 12}, false, false);
    row("label", "QLabel", {0, 0, 1, 1}, false, false);
    row("btnOpenAutoPK", "QPushButton", {100, 506, 120, 31}, true, true);
    row("tia2", "QLabel", {0, 0, 1, 1}, false, false);
    row("since", "QLabel", {0, 0, 1, 1}, false, false);
    row("tia1", "QLabel", {0, 0, 1, 1}, false, false);
    row("since_2", "QLabel", {0, 0, 1, 1}, false, false);
}

void TestUpdaterForm::children()
{
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QFETCH(bool, shown);
    QFETCH(bool, handCursor);

    QMainWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // Only direct children are searched, so a widget nested one level deeper fails the lookup.
    auto *w = ui.centralWidget->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(w);
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
    QCOMPARE(w->geometry(), geometry);
    // isHidden() reads the widget's own flag, so it still works while the window is never shown;
    // isVisible() would be false for every child.
    QCOMPARE(w->isHidden(), !shown);
    QVERIFY(w->isEnabled());
    // WA_SetCursor is set only when a cursor was set on the widget itself, which tells an explicit
    // cursor apart from an inherited one.
    QCOMPARE(w->testAttribute(Qt::WA_SetCursor), handCursor);
    if (handCursor)
        QCOMPARE(w->cursor().shape(), Qt::PointingHandCursor);
}

void TestUpdaterForm::creationOrder()
{
    QMainWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    // children() lists objects in creation order, which is also the order of children_data's rows;
    // for sibling widgets, later ones stack above earlier ones.
    const QList<QWidget *> expected = {
        ui.lblUpdateMsg2, ui.releaseNotes, ui.streamedMessages, ui.btnStartGame, ui.lblUpdateMsg1,
        ui.btnStartStop, ui.btnExit, ui.webView, ui.btnHide, ui.btnBatAuto, ui.downloadProgress_Total,
        ui.downloadProgress_Current, ui.rbtnResolution1024, ui.rbtnResolution800, ui.btnOpenConfigDlg,
        ui.toolButton_fan_1, ui.lblCurrentProcess, ui.lblTotalProcess, ui.label, ui.btnOpenAutoPK,
        ui.tia2, ui.since, ui.tia1, ui.since_2,
    };
    QList<QWidget *> actual;
    for (QObject *child : ui.centralWidget->children()) {
        // Only widgets are kept, because children() can also hold objects that are not widgets.
        if (child->isWidgetType())
            actual << static_cast<QWidget *>(child);
    }
    QCOMPARE(actual, expected);
}

// Weight 75 is bold and 50 is normal; the family is checked only where a row gives one.
void TestUpdaterForm::fonts_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("family");

    const QString none;
    QTest::newRow("lblUpdateMsg2") << 8 << 75 << none;
    QTest::newRow("lblUpdateMsg1") << 8 << 75 << none;
    QTest::newRow("releaseNotes") << 10 << 50 << none;
    QTest::newRow("btnStartGame") << 12 << 75 << none;
    QTest::newRow("btnStartStop") << 6 << 75 << none;
    QTest::newRow("btnExit") << 6 << 75 << none;
    QTest::newRow("btnOpenConfigDlg") << 6 << 50 << none;
    QTest::newRow("btnOpenAutoPK") << 6 << 50 << none;
    QTest::newRow("btnBatAuto") << 6 << 50 << none;
    // Bold off, then weight 9: the weight that stays is 9.
    QTest::newRow("downloadProgress_Current") << 8 << 9 << QStringLiteral("MS Shell Dlg 2");
}

void TestUpdaterForm::fonts()
{
    QFETCH(int, pointSize);
    QFETCH(int, weight);
    QFETCH(QString, family);

    QMainWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    // Unlike the lookup in children(), this search is recursive.
    auto *w = ui.centralWidget->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
    QCOMPARE(w->font().pointSize(), pointSize);
    QCOMPARE(w->font().weight(), weight);
    QVERIFY(!w->font().italic());
    if (!family.isEmpty())
        QCOMPARE(w->font().family(), family);
}

void TestUpdaterForm::palettes()
{
    QMainWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    // This is the same colour that tia1's sheet sets.
    const QColor status(0xf4, 0xcf, 0x8f);
    // The colour is the same in all three groups and three text roles, so the status labels look
    // the same when inactive or disabled.
    for (QLabel *label : {ui.lblUpdateMsg1, ui.lblUpdateMsg2}) {
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                QCOMPARE(label->palette().color(group, role), status);
        }
    }
    for (QTextBrowser *browser : {ui.releaseNotes, ui.streamedMessages}) {
        const QPalette p = browser->palette();
        QCOMPARE(p.color(QPalette::Active, QPalette::Text), QColor(202, 202, 202));
        QCOMPARE(p.color(QPalette::Inactive, QPalette::WindowText), QColor(202, 202, 202));
        QCOMPARE(p.color(QPalette::Disabled, QPalette::Text), QColor(120, 120, 120));
        QCOMPARE(p.color(QPalette::Disabled, QPalette::BrightText), QColor(202, 202, 202));
        QCOMPARE(p.color(QPalette::Active, QPalette::ButtonText), QColor(200, 200, 200));
        QCOMPARE(p.color(QPalette::Disabled, QPalette::ButtonText), QColor(120, 120, 120));
        // No brush in the Base role in any group, so the browser paints no background of its own.
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(p.brush(group, QPalette::Base).style(), Qt::NoBrush);
        QCOMPARE(browser->frameShape(), QFrame::NoFrame);
        QCOMPARE(browser->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(browser->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(browser->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    }
}

void TestUpdaterForm::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("btnStartGame") << QStringLiteral("Bắt Đầu");
    QTest::newRow("btnStartStop") << QStringLiteral("Chạy Lại");
    QTest::newRow("btnExit") << QStringLiteral("×");
    QTest::newRow("btnHide") << QStringLiteral("−");
    QTest::newRow("btnBatAuto") << QStringLiteral("Auto Train");
    QTest::newRow("rbtnResolution1024") << QStringLiteral("CỬA SỔ GAME LỚN");
    QTest::newRow("rbtnResolution800") << QStringLiteral("CỬA SỔ GAME NHỎ");
    QTest::newRow("btnOpenConfigDlg") << QStringLiteral("Cấu Hình");
    QTest::newRow("lblCurrentProcess") << QStringLiteral("Hiện tại");
    QTest::newRow("lblTotalProcess") << QStringLiteral("Toàn bộ");
    QTest::newRow("btnOpenAutoPK") << QStringLiteral("Auto PK");
    // These eight widgets carry no text.
    for (const char *label : {"lblUpdateMsg2", "lblUpdateMsg1", "toolButton_fan_1", "label", "tia2", "since",
                              "tia1", "since_2"})
        QTest::newRow(label) << QString();
}

void TestUpdaterForm::texts()
{
    QFETCH(QString, text);
    QMainWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    // Reading the "text" property lets one check cover both labels and buttons; an object with no
    // such property gives an invalid QVariant and so an empty string, which also matches an empty
    // row.
    QObject *o = ui.centralWidget->findChild<QObject *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(o);
    const QString actual = o->property("text").toString();
    QCOMPARE(actual, text);
    // Precomposed: every accented letter is one code point.
    QCOMPARE(actual.normalized(QString::NormalizationForm_C), actual);
}

void TestUpdaterForm::sheets()
{
    QMainWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    // The four launcher buttons must carry exactly this sheet.
    const QString launcherSheet = QStringLiteral(
        "QPushButton{color:#ffedc8;background:transparent;border:1px solid transparent;border-radius:5px;"
        "font:bold 17px \"Times New Roman\";padding:0;} QPushButton:hover,QPushButton:focus{background:rgba(255,230,154,48);"
        "border-color:#f4a034;} QPushButton:pressed{background:rgba(30,13,3,64);} "
        "QPushButton:disabled{color:#ffedc8;background:rgba(24,18,14,34);}");
    for (QPushButton *b : {ui.btnStartStop, ui.btnBatAuto, ui.btnOpenConfigDlg, ui.btnOpenAutoPK})
        QCOMPARE(b->styleSheet(), launcherSheet);
    QCOMPARE(ui.centralWidget->styleSheet(),
             QStringLiteral("QWidget#centralWidget{background:transparent;border:0;} QLabel{color:#dfd7bf;}"));
    QCOMPARE(ui.lblUpdateMsg1->styleSheet(),
             QStringLiteral("QLabel{color:#ffedc8;background:rgba(22,15,10,170);font:11px Tahoma;padding-left:4px;}"));
    // Comparing the two sheets of a pair to each other pins them as equal without writing either
    // one out twice.
    QCOMPARE(ui.lblUpdateMsg2->styleSheet(), ui.lblUpdateMsg1->styleSheet());
    QCOMPARE(ui.btnExit->styleSheet(), ui.btnHide->styleSheet());
    QVERIFY(ui.btnExit->styleSheet().startsWith(QStringLiteral("QPushButton{background:transparent;color:transparent;")));
    QVERIFY(ui.btnStartGame->styleSheet().startsWith(QStringLiteral("QPushButton{color:#361b08;")));
    QVERIFY(ui.btnStartGame->styleSheet().contains(QStringLiteral("font:bold 25px \"Times New Roman\"")));
    QCOMPARE(ui.webView->styleSheet(), QStringLiteral("background:transparent;"));
    QCOMPARE(ui.rbtnResolution1024->styleSheet(), ui.rbtnResolution800->styleSheet());
    QCOMPARE(ui.lblCurrentProcess->styleSheet(),
             QStringLiteral("QPushButton{color:#dfc78f;border:0;background:transparent;text-align:left;font:12px Tahoma;}"));
    // The compare includes every newline, tab and space, so reformatting this sheet fails the
    // test.
    QCOMPARE(ui.label->styleSheet(), QStringLiteral("QLabel\n{\n\tmargin:0;\n\tborder :0;\n border-radius: 10px;\n}"));
    QCOMPARE(ui.tia1->styleSheet(),
             QStringLiteral("QLabel { \nbackground: url(:/data/Res/UI_KESTRAVON_NET/tia1.png);\n"
                            "background-repeat: no-repeat;\ncolor: #f4cf8f;\n }"));
    QCOMPARE(ui.since_2->styleSheet(), QStringLiteral("image:url(:/data/Res/UI_KESTRAVON_NET/since.png)"));
    QCOMPARE(ui.since->styleSheet(), QStringLiteral("image:url(:/data/Res/UI_KESTRAVON_NET/banquyen.png)"));
    // Every push button and radio button carries a sheet of its own: start-up relies on it.
    for (QAbstractButton *b : ui.centralWidget->findChildren<QAbstractButton *>())
        QVERIFY2(!b->styleSheet().isEmpty(), qPrintable(b->objectName()));
}

void TestUpdaterForm::progressBars()
{
    QMainWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    QCOMPARE(ui.downloadProgress_Total->value(), 0);
    QVERIFY(!ui.downloadProgress_Total->isTextVisible());
    QCOMPARE(ui.downloadProgress_Total->focusPolicy(), Qt::NoFocus);
    // The total bar hides its text and takes no focus, while the current bar shows its text
    // centred vertically.
    QCOMPARE(ui.downloadProgress_Total->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(ui.downloadProgress_Total->format(), QStringLiteral("%p%"));
    QCOMPARE(ui.downloadProgress_Current->value(), 0);
    QVERIFY(ui.downloadProgress_Current->isTextVisible());
    QCOMPARE(ui.downloadProgress_Current->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(ui.downloadProgress_Current->format(), QStringLiteral("%p%"));
    QCOMPARE(ui.lblUpdateMsg2->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    // Comparing with a new QLabel shows that this label's alignment was never set, without writing
    // the default out.
    QCOMPARE(ui.lblUpdateMsg1->alignment(), QLabel().alignment());
}

void TestUpdaterForm::radioButtons()
{
    QMainWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    QVERIFY(ui.rbtnResolution1024->isChecked());
    QVERIFY(!ui.rbtnResolution800->isChecked());
    // The two radio buttons share a parent, so checking one unchecks the other.
    ui.rbtnResolution800->setChecked(true);
    QVERIFY(!ui.rbtnResolution1024->isChecked());
}

// QTEST_MAIN builds a full application here, because the form creates widgets.
QTEST_MAIN(TestUpdaterForm)
#include "tst_updaterform.moc"
