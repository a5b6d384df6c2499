#include "filefixture.h"
#include "wholefile.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(NewFile)

namespace {

QStringList entries(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name);
}

// A folder with an entry of one kind at "name" and, beside it, an "outside" folder that a link
// may point into. Everything it made can be compared afterwards.
struct EntryInTheWay {
    QTemporaryDir root;
    QString dir = root.filePath(QStringLiteral("dir"));
    QString outside = root.filePath(QStringLiteral("outside"));
    QString name = dir + QStringLiteral("/name");

    explicit EntryInTheWay(const QString &kind)
    {
        QDir().mkpath(dir);
        QDir().mkpath(outside);
        writeFile(outside + QStringLiteral("/target"), "target");
        if (kind == QLatin1String("file"))
            writeFile(name, "earlier");
        else if (kind == QLatin1String("folder"))
            QDir().mkpath(name + QStringLiteral("/inside"));
        else if (kind == QLatin1String("dangling link"))
            QFile::link(outside + QStringLiteral("/gone"), name);
        else if (kind == QLatin1String("link to a file"))
            QFile::link(outside + QStringLiteral("/target"), name);
        else if (kind == QLatin1String("link to itself"))
            QFile::link(name, name);
        else if (kind == QLatin1String("missing folder"))
            name = dir + QStringLiteral("/gone/name");
    }

    bool outsideUntouched() const
    {
        return entries(outside) == QStringList{QStringLiteral("target")}
            && readAll(outside + QStringLiteral("/target")) == "target";
    }
};

} // namespace

class TestWholeFile : public QObject
{
    Q_OBJECT

private slots:
    void createNewFile_data();
    void createNewFile();
    void linkNew_data();
    void linkNew();
    void replaceFile_data();
    void replaceFile();
    void writeWholeUnderASizeLimit_data();
    void writeWholeUnderASizeLimit();
    void encodePngIsLossless();
};

void TestWholeFile::createNewFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<NewFile>("claim");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("nothing there") << QStringLiteral("none") << NewFile::Created << true;
    QTest::newRow("a file") << QStringLiteral("file") << NewFile::Taken << true;
    QTest::newRow("a folder") << QStringLiteral("folder") << NewFile::Taken << false;
    QTest::newRow("a dangling link") << QStringLiteral("dangling link") << NewFile::Taken << true;
    QTest::newRow("a link to a file") << QStringLiteral("link to a file") << NewFile::Taken << true;
    QTest::newRow("a link to itself") << QStringLiteral("link to itself") << NewFile::Taken << true;
    QTest::newRow("no such folder") << QStringLiteral("missing folder") << NewFile::Failed << false;
}

void TestWholeFile::createNewFile()
{
    QFETCH(QString, kind);
    QFETCH(NewFile, claim);
    EntryInTheWay fixture(kind);
    const QStringList before = entries(fixture.dir);

    QFile file(fixture.name);
    QCOMPARE(::createNewFile(file), claim);

    QCOMPARE(file.isOpen(), claim == NewFile::Created);
    if (claim != NewFile::Created)
        QCOMPARE(entries(fixture.dir), before);
    QVERIFY(fixture.outsideUntouched());
}

void TestWholeFile::linkNew_data()
{
    createNewFile_data();
}

void TestWholeFile::linkNew()
{
    QFETCH(QString, kind);
    QFETCH(NewFile, claim);
    EntryInTheWay fixture(kind);
    const QString part = fixture.root.filePath(QStringLiteral("part"));
    QVERIFY(writeFile(part, "whole"));
    const QStringList before = entries(fixture.dir);

    QCOMPARE(::linkNew(part, fixture.name), claim);

    QCOMPARE(readAll(part), QByteArray("whole"));
    if (claim == NewFile::Created) {
        QVERIFY(!QFileInfo(fixture.name).isSymLink());
        QCOMPARE(readAll(fixture.name), QByteArray("whole"));
    } else {
        QCOMPARE(entries(fixture.dir), before);
    }
    QVERIFY(fixture.outsideUntouched());
}

void TestWholeFile::replaceFile_data()
{
    createNewFile_data();
}

void TestWholeFile::replaceFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, replaced);
    EntryInTheWay fixture(kind);
    const QStringList before = entries(fixture.dir);
    const QByteArray bytes(100000, 'n');

    QCOMPARE(::replaceFile(fixture.name, bytes), replaced);

    QVERIFY(fixture.outsideUntouched());
    if (replaced) {
        const QFileInfo info(fixture.name);
        QVERIFY(info.isFile() && !info.isSymLink());
        QCOMPARE(readAll(fixture.name), bytes);
        QCOMPARE(entries(fixture.dir), QStringList{QStringLiteral("name")});
    } else {
        QCOMPARE(entries(fixture.dir), before);
        if (kind == QLatin1String("folder"))
            QCOMPARE(entries(fixture.name), QStringList{QStringLiteral("inside")});
    }
}

void TestWholeFile::writeWholeUnderASizeLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("fits") << 1000;
    QTest::newRow("held in the buffer until the flush") << 3000;
    QTest::newRow("written straight through") << 200000;
}

void TestWholeFile::writeWholeUnderASizeLimit()
{
#ifdef Q_OS_UNIX
    QFETCH(int, size);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("whole"));
    const QByteArray bytes(size, 'w');

    QFile file(path);
    bool whole = false;
    {
        FileSizeLimit limit(2048);
        QVERIFY(limit.isActive());
        QVERIFY(file.open(QIODevice::WriteOnly));
        whole = writeWhole(file, bytes);
    }

    QVERIFY(!file.isOpen());
    QCOMPARE(whole, readAll(path) == bytes);
    QCOMPARE(whole, size <= 2048);
#else
    QSKIP("needs a file-size limit");
#endif
}

void TestWholeFile::encodePngIsLossless()
{
    QImage image(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 6, y * 8, x ^ y, (x * y) & 0xff));
    }
    const QByteArray png = encodePng(image, 85);
    QVERIFY(png.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)));
    QVERIFY(png.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8)));
    QCOMPARE(QImage::fromData(png).convertToFormat(QImage::Format_ARGB32), image);
    QVERIFY(encodePng(QImage()).isEmpty());
}

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
