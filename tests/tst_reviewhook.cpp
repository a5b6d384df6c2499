#include "demowindow.h"
#include "orndocspreviewreview.h"

#include <QtTest>

// The window's review hook, with "--orndocs-review" on the command line.
class TestReviewHook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowIsInvisibleAndFocusless();
    void reviewStartsAtFirstEventProcessing();
    void noReviewWhenWindowGoesFirst();

private:
    QTemporaryDir m_output;
};

static int reviewsOf(QObject *window)
{
    int n = 0;
    for (QObject *child : window->children())
        n += dynamic_cast<OrndocsPreviewReview *>(child) != nullptr;
    return n;
}

void TestReviewHook::initTestCase()
{
    QVERIFY(QCoreApplication::arguments().contains(QStringLiteral("--orndocs-review")));
    QVERIFY(m_output.isValid());
    qputenv("ORNDOCS_REVIEW_OUTPUT", QFile::encodeName(m_output.path()));
}

void TestReviewHook::windowIsInvisibleAndFocusless()
{
    DemoWindow window;
    QCOMPARE(window.windowOpacity(), 0.0);
    QVERIFY(window.testAttribute(Qt::WA_ShowWithoutActivating));
    // The attribute alone does not keep a modal window from taking focus.
    QVERIFY(window.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
}

void TestReviewHook::reviewStartsAtFirstEventProcessing()
{
    DemoWindow window;
    QCOMPARE(reviewsOf(&window), 0);
    window.show();
    QCoreApplication::processEvents();
    QCOMPARE(reviewsOf(&window), 1);
    QCoreApplication::processEvents();
    QCOMPARE(reviewsOf(&window), 1);
}

void TestReviewHook::noReviewWhenWindowGoesFirst()
{
    // A folder not made yet: a review makes it as it starts, and writes its first frame there later.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    qputenv("ORNDOCS_REVIEW_OUTPUT", QFile::encodeName(root.filePath(QStringLiteral("review"))));

    auto *window = new DemoWindow;
    delete window;
    QCoreApplication::processEvents(); // the scheduled action must not run on a dead window
    QTest::qWait(OrndocsPreviewReview::StartDelayMs + 2 * OrndocsPreviewReview::FrameIntervalMs);

    qputenv("ORNDOCS_REVIEW_OUTPUT", QFile::encodeName(m_output.path()));
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList());
}

int main(int argc, char *argv[])
{
    // The switch is read from the application's own arguments; QtTest must not see it.
    QVector<char *> appArgs(argv, argv + argc);
    char reviewSwitch[] = "--orndocs-review";
    appArgs.append(reviewSwitch);
    int appArgc = appArgs.size();
    QApplication app(appArgc, appArgs.data());
    TestReviewHook test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reviewhook.moc"
