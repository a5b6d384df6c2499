/*
 * Tests the filter for warnings about absent pictures: its path list must equal the form's missing
 * style-sheet pictures, isAbsentPictureWarning must match only warnings with the exact text for a
 * listed path, and with the filter installed other messages must still reach the handler beneath
 * it. Real Qt style-sheet warnings and a full launcher start-up are checked the same way, through
 * a recording handler that keeps every message passed on to it.
 */
#include "absentpicturewarnings.h"
#include "launcherfixture.h"
#include "ui_updater.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QRegularExpression>
#include <QtTest>

// Needed so QtMsgType can be a data column in dropped_data.
Q_DECLARE_METATYPE(QtMsgType)

namespace {

struct Message
{
    QtMsgType type;
    QString category;
    QString text;
};

// Global because a message handler is a plain function; each FilteredMessages clears it.
QList<Message> received;

void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    received.append({type, QString::fromUtf8(context.category), text});
}

// The filter installed over a recording handler for the fixture's lifetime; QtTest's own handler
// comes back afterwards.
struct FilteredMessages
{
    // Member initializers run before the constructor body, so the recording handler is installed
    // first and the filter then goes over it; the handler saved here is the one from before both.
    QtMessageHandler testlibHandler = qInstallMessageHandler(record);

    FilteredMessages()
    {
        received.clear();
        silenceAbsentPictureWarnings();
    }
    // Putting QtTest's handler back takes the filter and the recorder out together.
    ~FilteredMessages() { qInstallMessageHandler(testlibHandler); }
};

QString pixmapWarning(const QString &path)
{
    return QStringLiteral("Could not create pixmap from ") + path;
}

const QString tia1 = QStringLiteral(":/data/Res/UI_KESTRAVON_NET/tia1.png");

} // namespace

class TestAbsentPictureWarnings : public QObject
{
    Q_OBJECT

private slots:
    void formNamesExactlyTheAbsentPictures();
    void dropped_data();
    void dropped();
    void otherMessagesReachThePreviousHandler();
    void realStyleSheetWarnings();
    void launcherStartsWithoutMessages();
};

// The list in the filter is the form's: every picture a sheet names that no bundle holds.
void TestAbsentPictureWarnings::formNamesExactlyTheAbsentPictures()
{
    QMainWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    // Captures a url() argument without its surrounding whitespace, e.g. url( :/a/b.png ) gives
    // :/a/b.png.
    const QRegularExpression url(QStringLiteral("url\\(\\s*([^)\\s]+)\\s*\\)"));
    QStringList absent;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        auto matches = url.globalMatch(widget->styleSheet());
        while (matches.hasNext()) {
            const QString path = matches.next().captured(1);
            // For a path starting with a colon, QFile::exists looks in the compiled resources.
            if (!QFile::exists(path))
                absent.append(path);
        }
    }
    absent.sort();
    QStringList expected = absentPicturePaths();
    expected.sort();
    QCOMPARE(absent, expected);
}

void TestAbsentPictureWarnings::dropped_data()
{
    QTest::addColumn<QtMsgType>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("dropped");

    // A listed path in Qt's exact wording is the only kind of row expected to be dropped; each row
    // below changes one thing: the message type, the path, or the text around it.
    for (const QString &path : absentPicturePaths())
        QTest::addRow("warning for %s", qPrintable(path)) << QtWarningMsg << pixmapWarning(path) << true;
    QTest::newRow("same text as debug") << QtDebugMsg << pixmapWarning(tia1) << false;
    QTest::newRow("same text as info") << QtInfoMsg << pixmapWarning(tia1) << false;
    QTest::newRow("same text as critical") << QtCriticalMsg << pixmapWarning(tia1) << false;
    QTest::newRow("another resource picture")
        << QtWarningMsg << pixmapWarning(QStringLiteral(":/data/Res/UI_KESTRAVON_NET/tia3.png")) << false;
    QTest::newRow("same name in another folder")
        << QtWarningMsg << pixmapWarning(QStringLiteral(":/data/Res/tia1.png")) << false;
    QTest::newRow("same path on disk")
        << QtWarningMsg << pixmapWarning(QStringLiteral("/data/Res/UI_KESTRAVON_NET/tia1.png")) << false;
    QTest::newRow("longer name") << QtWarningMsg << pixmapWarning(tia1 + QStringLiteral(".bak")) << false;
    QTest::newRow("other case")
        << QtWarningMsg << pixmapWarning(QStringLiteral(":/data/Res/UI_KESTRAVON_NET/TIA1.png")) << false;
    QTest::newRow("text after the path") << QtWarningMsg << pixmapWarning(tia1) + QStringLiteral(" (2)") << false;
    QTest::newRow("text before") << QtWarningMsg << QStringLiteral("x") + pixmapWarning(tia1) << false;
    QTest::newRow("other wording")
        << QtWarningMsg << QStringLiteral("Could not load pixmap from ") + tia1 << false;
    QTest::newRow("the path alone") << QtWarningMsg << tia1 << false;
    QTest::newRow("empty") << QtWarningMsg << QString() << false;
    // Qt prints the path with the platform's separators.
    QTest::newRow("backslashes") << QtWarningMsg
                                 << pixmapWarning(QStringLiteral(":\\data\\Res\\UI_KESTRAVON_NET\\tia1.png"))
                                 << (QDir::separator() == QLatin1Char('\\'));
}

void TestAbsentPictureWarnings::dropped()
{
    QFETCH(QtMsgType, type);
    QFETCH(QString, message);
    QFETCH(bool, dropped);
    QCOMPARE(isAbsentPictureWarning(type, message), dropped);
}

void TestAbsentPictureWarnings::otherMessagesReachThePreviousHandler()
{
    const QLoggingCategory category("thornveil.test");
    {
        FilteredMessages filter;
        // The tia1 and since.png warnings are expected to be dropped, since only four messages
        // arrive: the other.png warning, the debug and critical copies of the tia1 text, and the
        // categorized warning, in that order.
        qWarning("Could not create pixmap from %s", qPrintable(tia1));
        qWarning("Could not create pixmap from %s", ":/data/Res/UI_KESTRAVON_NET/since.png");
        qWarning("Could not create pixmap from %s", ":/data/Res/UI_KESTRAVON_NET/other.png");
        qDebug("Could not create pixmap from %s", qPrintable(tia1));
        qCritical("Could not create pixmap from %s", qPrintable(tia1));
        qCWarning(category, "something else");
    }
    QCOMPARE(received.size(), 4);
    QCOMPARE(received.at(0).type, QtWarningMsg);
    QCOMPARE(received.at(0).text, pixmapWarning(QStringLiteral(":/data/Res/UI_KESTRAVON_NET/other.png")));
    QCOMPARE(received.at(1).type, QtDebugMsg);
    QCOMPARE(received.at(1).text, pixmapWarning(tia1));
    QCOMPARE(received.at(2).type, QtCriticalMsg);
    QCOMPARE(received.at(3).type, QtWarningMsg);
    // The category is checked too, so the handler beneath must get the message's context
    // unchanged.
    QCOMPARE(received.at(3).category, QStringLiteral("thornveil.test"));
    QCOMPARE(received.at(3).text, QStringLiteral("something else"));
}

// Qt's own style-sheet warnings: the form's picture is silent, any other missing picture is reported.
void TestAbsentPictureWarnings::realStyleSheetWarnings()
{
    FilteredMessages filter;
    QLabel form;
    form.setStyleSheet(QStringLiteral("background: url(%1);").arg(tia1));
    // grab() paints the label, which loads its style-sheet picture and so triggers Qt's warning
    // when it is missing.
    form.grab();
    QCOMPARE(received.size(), 0);

    QLabel other;
    other.setStyleSheet(QStringLiteral("background: url(:/nowhere/missing.png);"));
    other.grab();
    QVERIFY(!received.isEmpty());
    // The warning may come more than once, so every recorded message must be that warning.
    for (const Message &message : qAsConst(received)) {
        QCOMPARE(message.type, QtWarningMsg);
        QCOMPARE(message.text, pixmapWarning(QStringLiteral(":/nowhere/missing.png")));
    }
}

void TestAbsentPictureWarnings::launcherStartsWithoutMessages()
{
    FilteredMessages filter;
    // Built inside the filter's lifetime, so messages from the form's set-up count too.
    LauncherFixture launcher;
    QVERIFY(launcher.frame);
    launcher.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&launcher.window));
    launcher.window.grab();
    QCOMPARE(received.size(), 0);
}

QTEST_MAIN(TestAbsentPictureWarnings)
#include "tst_absentpicturewarnings.moc"
