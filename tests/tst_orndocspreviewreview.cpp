/*
 * Tests OrndocsPreviewReview and the helpers under it. textFacts walks a widget tree and reports
 * visible texts, font problems and news-view content as JSON, using checkText for each text. The
 * file also covers interfaceRegion, the lookup of timers marked with DemoProgressProperty, and a
 * whole review run. That run grabs frames of a never-shown window and writes files into the folder
 * named by ORNDOCS_REVIEW_OUTPUT. Each test that builds a review sets that variable first;
 * wholeRun points it at a fresh folder and restores the shared one afterwards.
 */
#include "demoprogress.h"
#include "interfaceregion.h"
#include "orndocspreviewreview.h"
#include "reviewoutput.h"
#include "textfacts.h"

#include <QtTest>

#include <QIcon>
#include <QJsonArray>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebView>

namespace {

// A non-array value gives an empty list and non-string items give empty strings, by QJsonValue's
// conversions.
QStringList strings(const QJsonValue &value)
{
    QStringList list;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &item : array)
        list.append(item.toString());
    return list;
}

// Used where the report's order is not fixed, such as font families.
QSet<QString> stringSet(const QJsonValue &value)
{
    const QStringList list = strings(value);
    return QSet<QString>(list.begin(), list.end());
}

// The expected area of one widget in interfaceRegion is its geometry grown by 8 on every side,
// e.g. 10, 20, 100 × 15 becomes 2, 12, 116 × 31.
QRect grown(int x, int y, int w, int h)
{
    return QRect(x - 8, y - 8, w + 16, h + 16);
}

// The text is HTML-escaped so characters such as < stay text rather than markup; parent owns the
// view.
QWebView *webView(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *view = new QWebView(parent);
    view->setObjectName(name);
    view->setGeometry(geometry);
    view->setHtml(QStringLiteral("<html><body><p>%1</p></body></html>").arg(text.toHtmlEscaped()));
    return view;
}

// A character that no installed font has a glyph for.
const QChar NoGlyph(0xE000);

// Paints itself in the other of two colours each time it is drawn, so every grab of an unshown
// window tells it apart from the one before.
template<class Base>
class Flicker : public Base
{
public:
    using Base::Base;

protected:
    // Alternates colours on each paint, blue first since m_paints starts at 0 and 0 % 2 is false.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(this->rect(), m_paints++ % 2 ? Qt::green : Qt::blue);
    }

private:
    // Each widget keeps its own paint count.
    int m_paints = 0;
};

// Runs the event loop until the review ends it, with a bound in case it never does.
int runReview()
{
    // If the review never calls exit, the guard ends the loop after 60 s with 99, which fails
    // wholeRun's comparison with 0 instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(60000);
    return QCoreApplication::exec();
}

} // namespace

class TestOrndocsPreviewReview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constructorMakesTheFolder();
    void checkText_data();
    void checkText();
    void checkTextRecordsFamilies();
    void collectionPass();
    void news_data();
    void news();
    void stopsOnlyMarkedTimers();
    void wholeRun_data();
    void wholeRun();

private:
    // The shared output root for the whole test case; it is removed with everything under it when
    // the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestOrndocsPreviewReview::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Points the review at a nested a/b/review path that need not exist.
    qputenv("ORNDOCS_REVIEW_OUTPUT", QFile::encodeName(m_dir.filePath(QStringLiteral("a/b/review"))));
}

void TestOrndocsPreviewReview::constructorMakesTheFolder()
{
    QWidget window;
    const QString folder = m_dir.filePath(QStringLiteral("a/b/review"));
    // Deleting a and everything under it first means the check below proves the constructor
    // recreates the whole chain.
    QDir(m_dir.filePath(QStringLiteral("a"))).removeRecursively();
    auto *review = new OrndocsPreviewReview(&window);
    QCOMPARE(review->parent(), &window);
    QCOMPARE(review->outputDir(), folder);
    QVERIFY(QFileInfo(folder).isDir());
}

void TestOrndocsPreviewReview::checkText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("problems");

    // longText has three leading spaces and 74 code units. The quoted excerpt is its first 60 with
    // the spaces kept, so the excerpt comes from the untrimmed text. sixty is exactly 60 units and
    // is quoted whole.
    const QString longText = QStringLiteral("   Ä") + QString(70, QLatin1Char('x'));
    const QString sixty = QStringLiteral("Ä") + QString(59, QLatin1Char('y'));

    QTest::newRow("clean Vietnamese") << QStringLiteral("Hướng dẫn tải và cài đặt") << QStringList();
    QTest::newRow("white space only") << QStringLiteral(" \t\n ") << QStringList();
    // Problems come in a fixed order: replacement character, then encoding, then missing glyph.
    // U+FFFD also trips the encoding check, which quotes the text.
    QTest::newRow("replacement character, then mojibake")
        << QStringLiteral("a\uFFFDb")
        << QStringList{QStringLiteral("w: replacement character"), QStringLiteral("w: mojibake encoding (a\uFFFDb)")};
    QTest::newRow("mojibake only") << QStringLiteral("Cháº¡y")
                                   << QStringList{QStringLiteral("w: mojibake encoding (Cháº¡y)")};
    QTest::newRow("excerpt from the untrimmed text")
        << longText << QStringList{QStringLiteral("w: mojibake encoding (") + longText.left(60) + QStringLiteral(")")};
    QTest::newRow("60 code units quoted whole")
        << sixty << QStringList{QStringLiteral("w: mojibake encoding (") + sixty + QStringLiteral(")")};
    // Three missing glyphs in a row still give one problem, not one per character.
    QTest::newRow("missing glyphs in one run: one problem")
        << QString(NoGlyph) + NoGlyph + NoGlyph << QStringList{QStringLiteral("w: missing glyph")};
    QTest::newRow("all three, in order")
        << QStringLiteral("x\uFFFD") + NoGlyph
        << QStringList{QStringLiteral("w: replacement character"),
                       QStringLiteral("w: mojibake encoding (x\uFFFD") + NoGlyph + QStringLiteral(")"),
                       QStringLiteral("w: missing glyph")};
}

void TestOrndocsPreviewReview::checkText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, problems);

    QJsonArray found;
    QSet<QString> families;
    ::checkText(text, QFont(), QStringLiteral("w"), found, families);
    QCOMPARE(strings(found), problems);
}

void TestOrndocsPreviewReview::checkTextRecordsFamilies()
{
    // A problem already in the array must survive, because checkText only appends.
    QJsonArray problems{QStringLiteral("earlier")};
    QSet<QString> families;
    ::checkText(QStringLiteral("   "), QFont(), QStringLiteral("w"), problems, families);
    // Blank text is skipped entirely: no family is recorded and no problem is added.
    QVERIFY(families.isEmpty());
    QCOMPARE(problems.size(), 1);

    // The family that draws the text is recorded, so this expects DejaVu Sans to be installed and
    // to cover these Vietnamese letters.
    QFont font(QStringLiteral("DejaVu Sans"));
    ::checkText(QStringLiteral("Bắt Đầu"), font, QStringLiteral("w"), problems, families);
    QCOMPARE(families, QSet<QString>{QStringLiteral("DejaVu Sans")});
    QCOMPARE(strings(problems), QStringList{QStringLiteral("earlier")});

    ::checkText(QString(NoGlyph), font, QStringLiteral("w"), problems, families);
    // Even when a glyph is missing, some family is still recorded.
    QVERIFY(!families.isEmpty());
    QCOMPARE(strings(problems), (QStringList{QStringLiteral("earlier"), QStringLiteral("w: missing glyph")}));
}

void TestOrndocsPreviewReview::collectionPass()
{
    QWidget window;
    window.resize(400, 300);

    auto *status = new QLabel(QStringLiteral("Đang kiểm tra"), &window);
    status->setObjectName(QStringLiteral("status"));
    status->setGeometry(10, 20, 100, 15);

    auto *box = new QWidget(&window);
    box->setGeometry(100, 50, 200, 100);
    auto *inner = new QPushButton(QStringLiteral("Chạy Lại"), box);
    inner->setObjectName(QStringLiteral("inner"));
    inner->setGeometry(10, 10, 40, 20);

    // A blank label is still listed in visible_texts and counted in the region, unlike hidden
    // widgets.
    auto *blank = new QLabel(QStringLiteral("   "), &window);
    blank->setGeometry(0, 280, 50, 10);

    // The textless label adds nothing. The empty button and the progress bar add no text but do
    // join the region.
    auto *picture = new QLabel(&window);
    picture->setGeometry(200, 200, 20, 20);
    auto *empty = new QPushButton(&window);
    empty->setGeometry(300, 10, 30, 30);
    auto *bar = new QProgressBar(&window);
    bar->setGeometry(20, 250, 300, 12);

    // Hiding a parent hides its child too, so neither insideHidden nor hiddenButton appears in the
    // texts or the region.
    auto *hiddenBox = new QWidget(&window);
    hiddenBox->setGeometry(0, 0, 50, 50);
    auto *insideHidden = new QLabel(QStringLiteral("unseen"), hiddenBox);
    insideHidden->setGeometry(1, 1, 10, 10);
    hiddenBox->hide();
    auto *hiddenButton = new QPushButton(QStringLiteral("unseen too"), &window);
    hiddenButton->hide();

    // The one broken text: its problem is named by objectName and makes font_ok false.
    auto *broken = new QRadioButton(QStringLiteral("Cá»­a"), &window);
    broken->setObjectName(QStringLiteral("broken"));
    broken->setGeometry(150, 200, 80, 20);

    // Lowered to the front of the child list, so the pass meets it first.
    auto *first = new QLabel(QStringLiteral("Auto PK"), &window);
    first->setGeometry(380, 290, 40, 20);
    first->lower();

    const QJsonObject report = textFacts(&window);

    // Texts follow child order, depth first: the lowered label, status, the button inside box, the
    // blank label, then the radio button.
    QCOMPARE(strings(report.value(QStringLiteral("visible_texts"))),
             (QStringList{QStringLiteral("Auto PK"), QStringLiteral("Đang kiểm tra"), QStringLiteral("Chạy Lại"),
                          QStringLiteral("   "), QStringLiteral("Cá»­a")}));
    QCOMPARE(strings(report.value(QStringLiteral("font_missing"))),
             QStringList{QStringLiteral("broken: mojibake encoding (Cá»­a)")});
    QCOMPARE(report.value(QStringLiteral("font_ok")), QJsonValue(false));
    QVERIFY(!report.value(QStringLiteral("font_families")).toArray().isEmpty());
    // With no web view, news_ok is false and the snippet is empty; the report has exactly these
    // six keys.
    QCOMPARE(report.value(QStringLiteral("news_ok")), QJsonValue(false));
    QCOMPARE(report.value(QStringLiteral("news_snippet")), QJsonValue(QString()));
    QCOMPARE(report.size(), 6);

    // inner lies at 110, 60 because box's origin 100, 50 is added to its own 10, 10.
    QRegion expected;
    expected += grown(380, 290, 40, 20);
    expected += grown(10, 20, 100, 15);
    expected += grown(110, 60, 40, 20);
    expected += grown(0, 280, 50, 10);
    expected += grown(300, 10, 30, 30);
    expected += grown(20, 250, 300, 12);
    expected += grown(150, 200, 80, 20);
    QCOMPARE(interfaceRegion(&window), expected);
}

void TestOrndocsPreviewReview::news_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("visibility");
    QTest::addColumn<bool>("newsOk");
    QTest::addColumn<QString>("snippet");
    QTest::addColumn<QStringList>("problems");

    // A visible news text passes only at 15 code units or more, so fourteen fails and fifteen
    // passes.
    const QString fourteen = QStringLiteral("Quà tặng tân!!");
    const QString fifteen = QStringLiteral("Quà tặng tân!!!");
    // No font draws the control character U+0080, so it is also a missing glyph.
    const QString control = QStringLiteral("Khai mở tính năng ") + QChar(0x0080);
    // 130 units, of which the snippet keeps the first 120.
    const QString longNews = QString(130, QLatin1Char('n'));
    QCOMPARE(fourteen.size(), 14);

    // visibility has one letter per view, h for hidden and v for visible.
    QTest::newRow("no web view") << QStringList() << QString() << false << QString() << QStringList();
    QTest::newRow("only a hidden one") << QStringList{fifteen} << QStringLiteral("h") << false << QString()
                                       << QStringList();
    QTest::newRow("14 code units") << QStringList{fourteen} << QStringLiteral("v") << false << fourteen
                                   << QStringList();
    QTest::newRow("15 code units") << QStringList{fifteen} << QStringLiteral("v") << true << fifteen << QStringList();
    QTest::newRow("snippet of 120") << QStringList{longNews} << QStringLiteral("v") << true << longNews.left(120)
                                    << QStringList();
    // A text with a problem fails news_ok even though its 19 units are long enough, and the
    // problems name the view by objectName.
    QTest::newRow("U+0080 fails")
        << QStringList{control} << QStringLiteral("v") << false << control
        << QStringList{QStringLiteral("news1: mojibake encoding (") + control + QStringLiteral(")"),
                       QStringLiteral("news1: missing glyph")};
    // With two visible views, news_ok is true if any passes, and the snippet comes from the last
    // visible one.
    QTest::newRow("two, first passes, snippet from the last")
        << QStringList{fifteen, fourteen} << QStringLiteral("vv") << true << fourteen << QStringList();
    QTest::newRow("two, second passes") << QStringList{fourteen, fifteen} << QStringLiteral("vv") << true << fifteen
                                        << QStringList();
    // A hidden view counts for nothing, even when its text would pass.
    QTest::newRow("two, the passing one hidden")
        << QStringList{fifteen, fourteen} << QStringLiteral("hv") << false << fourteen << QStringList();
}

void TestOrndocsPreviewReview::news()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, visibility);
    QFETCH(bool, newsOk);
    QFETCH(QString, snippet);
    QFETCH(QStringList, problems);

    QWidget window;
    window.resize(600, 400);
    QStringList visibleTexts;
    for (int i = 0; i < texts.size(); ++i) {
        // Views sit 150 apart so they do not overlap, and are named news1, news2 and so on.
        QWebView *view = webView(&window, QStringLiteral("news%1").arg(i + 1), texts.at(i), QRect(10, 10 + 150 * i, 300, 120));
        if (visibility.at(i) == QLatin1Char('h'))
            view->hide();
        else
            visibleTexts.append(view->page()->mainFrame()->toPlainText());
    }

    const QJsonObject report = textFacts(&window);

    QCOMPARE(report.value(QStringLiteral("news_ok")), QJsonValue(newsOk));
    QCOMPARE(report.value(QStringLiteral("news_snippet")).toString(), snippet);
    QCOMPARE(strings(report.value(QStringLiteral("font_missing"))), problems);
    // visible_texts must equal each shown view's own frame plain text.
    QCOMPARE(strings(report.value(QStringLiteral("visible_texts"))), visibleTexts);
}

void TestOrndocsPreviewReview::stopsOnlyMarkedTimers()
{
    QWidget window;
    auto *box = new QWidget(&window);
    // This marked timer sits two levels down under a plain QObject, so the search must cover all
    // QObject children, not only widgets.
    auto *deepMarked = new QTimer(new QObject(box));
    deepMarked->setProperty(DemoProgressProperty, true);
    auto *marked = new QTimer(&window);
    marked->setProperty(DemoProgressProperty, true);
    // A property that is present but false does not count as marked.
    auto *markedFalse = new QTimer(&window);
    markedFalse->setProperty(DemoProgressProperty, false);
    auto *unmarked = new QTimer(box);
    for (QTimer *timer : {deepMarked, marked, markedFalse, unmarked})
        timer->start(90);

    const QList<QTimer *> found = demoProgressTimers(&window);
    QCOMPARE(QSet<QTimer *>(found.begin(), found.end()), (QSet<QTimer *>{deepMarked, marked}));
    // Exactly two timers, with no duplicates, in any order.
    QCOMPARE(found.size(), 2);

    // Stopping leaves the unmarked and false-marked timers running.
    stopDemoProgressTimers(&window);
    QVERIFY(!deepMarked->isActive());
    QVERIFY(!marked->isActive());
    QVERIFY(markedFalse->isActive());
    QVERIFY(unmarked->isActive());
}

void TestOrndocsPreviewReview::wholeRun_data()
{
    QTest::addColumn<bool>("changeOutside");
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<int>("uniqueFrames");

    // uniqueFrames counts distinct backgrounds. When only the button changes, inside the interface
    // region, every frame matches. A flickering patch outside the region gives its two alternating
    // colours.
    QTest::newRow("changes only inside the region, no icon") << false << false << 1;
    QTest::newRow("changes outside the region, icon") << true << true << 2;
}

// The review on its own timers, from construction to the exit code, on a window that is never
// shown: only the review's grabs paint it.
void TestOrndocsPreviewReview::wholeRun()
{
    QFETCH(bool, changeOutside);
    QFETCH(bool, withIcon);
    QFETCH(int, uniqueFrames);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A fresh folder for each row, so the file list below sees only this run's output.
    qputenv("ORNDOCS_REVIEW_OUTPUT", QFile::encodeName(dir.path()));

    QWidget window;
    window.resize(200, 100);
    if (withIcon) {
        // A 256 × 256 icon, so the 64 × 64 saved icon shows the review scales it down.
        QPixmap icon(256, 256);
        icon.fill(Qt::red);
        window.setWindowIcon(QIcon(icon));
    }
    auto *button = new Flicker<QPushButton>(QStringLiteral("Chạy Lại"), &window);
    button->setGeometry(10, 10, 60, 20);
    // A plain QWidget paints the same on every grab, so only with changeOutside does the area
    // outside the region change.
    QWidget *patch = changeOutside ? new Flicker<QWidget>(&window) : new QWidget(&window);
    patch->setGeometry(120, 50, 40, 40);
    auto *marked = new QTimer(&window);
    marked->setProperty(DemoProgressProperty, true);
    auto *unmarked = new QTimer(&window);
    for (QTimer *timer : {marked, unmarked})
        timer->start(90);

    // window owns the review, which runs on its own timers with no further call.
    new OrndocsPreviewReview(&window);
    QCOMPARE(runReview(), 0);
    // The shared folder is restored for later tests before any check here can fail and return
    // early.
    qputenv("ORNDOCS_REVIEW_OUTPUT", QFile::encodeName(m_dir.filePath(QStringLiteral("a/b/review"))));
    QVERIFY(!marked->isActive());
    QVERIFY(unmarked->isActive());

    QDir out(dir.path());
    QFile json(out.filePath(reportFileName()));
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QJsonObject report = QJsonDocument::fromJson(json.readAll()).object();
    // 24 frames are grabbed. The ten keys are the six text facts plus frames, the two background
    // keys and window_icon.
    QCOMPARE(report.value(QStringLiteral("frames")), QJsonValue(24));
    QCOMPARE(report.value(QStringLiteral("background_unique_frames")), QJsonValue(uniqueFrames));
    QCOMPARE(report.value(QStringLiteral("background_animated")), QJsonValue(uniqueFrames > 1));
    QCOMPARE(report.value(QStringLiteral("window_icon")), QJsonValue(withIcon));
    QCOMPARE(report.size(), 10);
    // The text facts of the one button, collected at the start.
    QCOMPARE(strings(report.value(QStringLiteral("visible_texts"))), QStringList{QStringLiteral("Chạy Lại")});
    QCOMPARE(report.value(QStringLiteral("font_missing")), QJsonValue(QJsonArray()));
    QCOMPARE(report.value(QStringLiteral("font_ok")), QJsonValue(true));
    QCOMPARE(report.value(QStringLiteral("news_ok")), QJsonValue(false));
    QCOMPARE(report.value(QStringLiteral("news_snippet")), QJsonValue(QString()));
    // Which fonts draw it depends on the fonts installed; the families come in any order.
    const QSet<QString> families = stringSet(report.value(QStringLiteral("font_families")));
    QVERIFY(!families.isEmpty());
    // The recorded families must match a fresh textFacts call on the same window, compared as
    // sets.
    QCOMPARE(families, stringSet(textFacts(&window).value(QStringLiteral("font_families"))));

    QStringList expected;
    for (int k = 0; k < 24; ++k)
        expected.append(frameFileName(k));
    // Exactly the 24 frame files, the report, the snapshot and, with an icon, the icon file;
    // nothing else may be written.
    expected << reportFileName() << snapshotFileName();
    if (withIcon)
        expected << iconFileName();
    expected.sort();
    QCOMPARE(out.entryList(QDir::Files, QDir::Name), expected);
    // The snapshot equals the first frame, and in both rows the flickering button makes frame 23
    // differ from frame 0.
    QCOMPARE(QImage(out.filePath(snapshotFileName())), QImage(out.filePath(frameFileName(0))));
    QVERIFY(QImage(out.filePath(frameFileName(0))) != QImage(out.filePath(frameFileName(23))));
    if (withIcon)
        QCOMPARE(QImage(out.filePath(iconFileName())).size(), QSize(64, 64));
}

QTEST_MAIN(TestOrndocsPreviewReview)
#include "tst_orndocspreviewreview.moc"
