/*
 * Tests the review output helpers: where reviewOutputDir() points for each state of
 * ORNDOCS_REVIEW_OUTPUT, the fixed names of the frame, snapshot, icon and report files, and the
 * exact bytes writeReviewReport() produces. Each writing test works in its own QTemporaryDir and
 * reads the file back with readAll. The failure tests compare the folder listing before and after
 * the call, so a failed write must leave no partial file and no extra entry behind. The
 * short-write case runs the write inside a FileSizeLimit scope so that the report cannot be
 * written whole.
 */
#include "filefixture.h"
#include "reviewoutput.h"

#include <QtTest>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// Builds 200 non-ASCII strings numbered 0 to 199, so the serialized report is large; the failure
// tests need a write of many bytes, far more than the 64 allowed in shortWriteKeepsEarlierReport.
QJsonObject bigReport()
{
    QJsonArray texts;
    for (int i = 0; i < 200; ++i)
        texts.append(QStringLiteral("Lịch Công Thành Chiến tuần này %1").arg(i));
    QJsonObject report;
    report[QStringLiteral("visible_texts")] = texts;
    return report;
}

} // namespace

class TestReviewOutput : public QObject
{
    Q_OBJECT

private slots:
    void outputDir_data();
    void outputDir();
    void fileNames_data();
    void fileNames();
    void reportByteForm();
    void reportReplacesEarlierOne();
    void reportFailures_data();
    void reportFailures();
    void shortWriteKeepsEarlierReport();
};

// An unset or empty variable gives the relative fallback, a set value comes back as given with no
// path cleanup, and bytes that do not decode give an empty string.
void TestReviewOutput::outputDir_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");

    // Relative, so the current folder's name is never decoded.
    const QString fallback = QStringLiteral("orndocs-review");
    QTest::newRow("unset") << false << QByteArray() << fallback;
    QTest::newRow("empty counts as unset") << true << QByteArray() << fallback;
    QTest::newRow("relative, unchanged") << true << QByteArray("out/../review") << QStringLiteral("out/../review");
    QTest::newRow("trailing slash kept") << true << QByteArray("/tmp/review/") << QStringLiteral("/tmp/review/");
    QTest::newRow("non-ASCII from local 8-bit") << true << QStringLiteral("/tmp/thư mục").toLocal8Bit()
                                                << QStringLiteral("/tmp/thư mục");
    // The tests run in a UTF-8 locale, where a lone 0xff byte decodes to U+FFFD.
    QTest::newRow("bytes that do not decode, refused") << true << QByteArray("/tmp/bad\xff/out") << QString();
}

void TestReviewOutput::outputDir()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);

    // Both the value and whether it was set are saved, because an empty value and an unset
    // variable are different rows here.
    const QByteArray saved = qgetenv("ORNDOCS_REVIEW_OUTPUT");
    const bool wasSet = qEnvironmentVariableIsSet("ORNDOCS_REVIEW_OUTPUT");
    if (set)
        qputenv("ORNDOCS_REVIEW_OUTPUT", value);
    else
        qunsetenv("ORNDOCS_REVIEW_OUTPUT");
    // The environment is restored before QCOMPARE, because a failing QCOMPARE returns from the
    // function and would skip the restore, leaking this row's value into later rows.
    const QString dir = reviewOutputDir();
    if (wasSet)
        qputenv("ORNDOCS_REVIEW_OUTPUT", saved);
    else
        qunsetenv("ORNDOCS_REVIEW_OUTPUT");

    QCOMPARE(dir, expected);
}

void TestReviewOutput::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // Frame numbers are zero-padded to three digits: index 9 gives frame-009.png.
    QTest::newRow("first frame") << frameFileName(0) << QStringLiteral("frame-000.png");
    QTest::newRow("tenth frame") << frameFileName(9) << QStringLiteral("frame-009.png");
    QTest::newRow("last frame") << frameFileName(23) << QStringLiteral("frame-023.png");
    QTest::newRow("snapshot") << snapshotFileName() << QStringLiteral("snapshot.png");
    QTest::newRow("icon") << iconFileName() << QStringLiteral("window-icon.png");
    QTest::newRow("report") << reportFileName() << QStringLiteral("runtime.json");
}

void TestReviewOutput::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(name, expected);
}

// Pins the report layout: keys in sorted order ("zeta" is inserted first and written last),
// four-space indentation, an empty array split over two lines, and a final newline.
void TestReviewOutput::reportByteForm()
{
    QJsonObject report;
    report[QStringLiteral("zeta")] = true;
    report[QStringLiteral("frames")] = 24;
    report[QStringLiteral("font_missing")] = QJsonArray();
    report[QStringLiteral("visible_texts")] = QJsonArray{QStringLiteral("Bắt Đầu"), QStringLiteral("a\nb\t\"c\"\\/")};
    report[QStringLiteral("news_snippet")] = QStringLiteral("x") + QChar(0x01) + QChar(0x1f) + QChar(0x7f);
    report[QStringLiteral("background_animated")] = false;

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(reportFileName());
    QVERIFY(writeReviewReport(path, report));

    const QByteArray expected = QStringLiteral(
        "{\n"
        "    \"background_animated\": false,\n"
        "    \"font_missing\": [\n"
        "    ],\n"
        "    \"frames\": 24,\n"
        "    \"news_snippet\": \"x\\u0001\\u001f\x7f\",\n"
        "    \"visible_texts\": [\n"
        "        \"Bắt Đầu\",\n"
        "        \"a\\nb\\t\\\"c\\\"\\\\/\"\n"
        "    ],\n"
        "    \"zeta\": true\n"
        "}\n").toUtf8();
    QCOMPARE(readAll(path), expected);
}

void TestReviewOutput::reportReplacesEarlierOne()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(reportFileName());
    // The earlier 5000-byte file is longer than the new report, so any bytes left over from it
    // would show up after the new content.
    QVERIFY(writeFile(path, QByteArray(5000, 'x')));

    QJsonObject report;
    report[QStringLiteral("frames")] = 24;
    QVERIFY(writeReviewReport(path, report));

    QCOMPARE(readAll(path), QByteArray("{\n    \"frames\": 24\n}\n"));
    // Only the report remains in the folder, so the write leaves no side file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{reportFileName()});
}

void TestReviewOutput::reportFailures_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<bool>("makeFolder");
    // Two ways the path cannot take a file: a folder already sits at it, or its parent folder does
    // not exist.
    QTest::newRow("a folder in the way") << reportFileName() << true;
    QTest::newRow("missing folder") << QStringLiteral("gone/") + reportFileName() << false;
}

void TestReviewOutput::reportFailures()
{
    QFETCH(QString, relativePath);
    QFETCH(bool, makeFolder);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(relativePath);
    if (makeFolder) {
        QVERIFY(QDir().mkpath(path));
        // A file inside the folder lets the test check that the failed write neither removed the
        // folder nor emptied it.
        QVERIFY(writeFile(path + QStringLiteral("/inside.txt"), "kept"));
    }
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QVERIFY(!writeReviewReport(path, bigReport()));

    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    if (makeFolder)
        QCOMPARE(readAll(path + QStringLiteral("/inside.txt")), QByteArray("kept"));
}

void TestReviewOutput::shortWriteKeepsEarlierReport()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(reportFileName());
    const QByteArray earlier("{\n    \"frames\": 24\n}\n");
    QVERIFY(writeFile(path, earlier));

    // Starts as true, so the check below passes only if the call really returned false.
    bool written = true;
    {
        // The limit is dropped at the end of the block, so only the report write runs under it.
        FileSizeLimit limit(64);
        QVERIFY(limit.isActive());
        written = writeReviewReport(path, bigReport());
    }
    QVERIFY(!written);
    // After the failed write, the earlier report must still be there, byte for byte.
    QCOMPARE(readAll(path), earlier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{reportFileName()});
#else
    QSKIP("needs a file-size limit");
#endif
}

// No GUI application is needed, because these helpers only touch files and the environment.
QTEST_GUILESS_MAIN(TestReviewOutput)
#include "tst_reviewoutput.moc"
