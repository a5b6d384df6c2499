/*
 * Tests the whole-file helpers: createNewFile and writeNew, which create a file only where the
 * name is free, and linkNew and moveNew, which give a finished part its final name. It also covers
 * replaceFile, writeWhole under a file-size limit, and encodePng. EntryInTheWay builds a temporary
 * folder holding one kind of entry at the target name, plus an "outside" folder that links point
 * into. entryKinds pairs each kind with the NewFile a claim should return and whether replaceFile
 * replaces it; four data functions share it. Every case checks that the outside folder keeps its
 * one file and content, and that failures leave the folder listing as it was.
 */
#include "filefixture.h"
#include "wholefile.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// Declared so that NewFile can serve as a QTest column and be read with QFETCH.
Q_DECLARE_METATYPE(NewFile)

namespace {

QStringList entries(const QString &path)
{
    // The listing is sorted by name, leaves out . and .., and includes hidden and system entries,
    // so two listings compare exactly.
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name);
}

// A folder with an entry of one kind at "name" and, beside it, an "outside" folder that a link
// may point into. Everything it made can be compared afterwards.
struct EntryInTheWay {
    QTemporaryDir root;
    // Members initialise in declaration order, so root exists before these paths are derived from
    // it.
    QString dir = root.filePath(QStringLiteral("dir"));
    QString outside = root.filePath(QStringLiteral("outside"));
    QString name = dir + QStringLiteral("/name");

    explicit EntryInTheWay(const QString &kind)
    {
        QDir().mkpath(dir);
        QDir().mkpath(outside);
        writeFile(outside + QStringLiteral("/target"), "target");
        // The kind "none" matches no branch and leaves the name free. "missing folder" only moves
        // the name under a parent that was never made.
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

    // A write that followed a link into the outside folder would change either its single entry or
    // that entry's text.
    bool outsideUntouched() const
    {
        return entries(outside) == QStringList{QStringLiteral("target")}
            && readAll(outside + QStringLiteral("/target")) == "target";
    }
};

// Each kind of entry at the name: what claiming the name gives, and whether replaceFile replaces it.
struct EntryKind {
    const char *row;
    const char *kind;
    // The NewFile result expected from createNewFile, writeNew, linkNew and moveNew for this kind.
    NewFile claim;
    // Whether replaceFile should put a regular file at the name; only a folder, or a name with no
    // parent folder, is left alone.
    bool replaced;
};
const EntryKind entryKinds[] = {
    {"nothing there", "none", NewFile::Created, true},
    {"a file", "file", NewFile::Taken, true},
    {"a folder", "folder", NewFile::Taken, false},
    {"a dangling link", "dangling link", NewFile::Taken, true},
    {"a link to a file", "link to a file", NewFile::Taken, true},
    {"a link to itself", "link to itself", NewFile::Taken, true},
    {"no such folder", "missing folder", NewFile::Failed, false},
};

} // namespace

class TestWholeFile : public QObject
{
    Q_OBJECT

private slots:
    void createNewFile_data();
    void createNewFile();
    void writeNew_data();
    void writeNew();
    void writeNewLeavesNothingWhenCut();
    void claimNameOfPart_data();
    void claimNameOfPart();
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

    for (const EntryKind &entry : entryKinds)
        QTest::newRow(entry.row) << QString::fromUtf8(entry.kind) << entry.claim << entry.replaced;
}

void TestWholeFile::createNewFile()
{
    QFETCH(QString, kind);
    QFETCH(NewFile, claim);
    EntryInTheWay fixture(kind);
    const QStringList before = entries(fixture.dir);

    QFile file(fixture.name);
    QCOMPARE(::createNewFile(file), claim);

    // The QFile is left open only when the file was created.
    QCOMPARE(file.isOpen(), claim == NewFile::Created);
    if (claim != NewFile::Created)
        QCOMPARE(entries(fixture.dir), before);
    QVERIFY(fixture.outsideUntouched());
}

void TestWholeFile::writeNew_data()
{
    // The rows are reused; the extra "replaced" column goes unread here.
    createNewFile_data();
}

void TestWholeFile::writeNew()
{
    QFETCH(QString, kind);
    QFETCH(NewFile, claim);
    EntryInTheWay fixture(kind);
    const QStringList before = entries(fixture.dir);

    QCOMPARE(::writeNew(fixture.name, "new"), claim);

    if (claim == NewFile::Created)
        QCOMPARE(readAll(fixture.name), QByteArray("new"));
    else
        QCOMPARE(entries(fixture.dir), before);
    QVERIFY(fixture.outsideUntouched());
}

void TestWholeFile::writeNewLeavesNothingWhenCut()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    NewFile claim = NewFile::Created;
    {
        // The 2048-byte limit holds only inside this scope, so the checks below run without it.
        FileSizeLimit limit(2048);
        QVERIFY(limit.isActive());
        // 200000 bytes exceed the limit, so the write is cut off.
        claim = ::writeNew(dir.filePath(QStringLiteral("cut")), QByteArray(200000, 'c'));
    }
    QCOMPARE(claim, NewFile::Failed);
    // An empty folder shows that the cut write left no partial file or temporary behind.
    QCOMPARE(entries(dir.path()), QStringList());
#else
    QSKIP("needs a file-size limit");
#endif
}

// The two ways to give a whole file its final name without replacing anything: a hard link,
// which keeps the part, and a move, which takes it.
void TestWholeFile::claimNameOfPart_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<NewFile>("claim");

    // Each entry kind appears twice, once claimed by a hard link and once by a move.
    for (const bool move : {false, true}) {
        for (const EntryKind &entry : entryKinds) {
            QTest::addRow("%s: %s", move ? "move" : "link", entry.row)
                << move << QString::fromUtf8(entry.kind) << entry.claim;
        }
    }
}

void TestWholeFile::claimNameOfPart()
{
    QFETCH(bool, move);
    QFETCH(QString, kind);
    QFETCH(NewFile, claim);
#if !defined(Q_OS_LINUX) && !defined(Q_OS_WIN)
    if (move)
        QSKIP("no move that refuses to replace on this system");
#endif
    EntryInTheWay fixture(kind);
    const QString part = fixture.root.filePath(QStringLiteral("part"));
    QVERIFY(writeFile(part, "whole"));
    const QStringList before = entries(fixture.dir);

    QCOMPARE(move ? ::moveNew(part, fixture.name) : ::linkNew(part, fixture.name), claim);

    // Only a successful move consumes the part; a link, or any failed claim, leaves it with its
    // content.
    const bool moved = move && claim == NewFile::Created;
    QCOMPARE(QFileInfo::exists(part), !moved);
    if (!moved)
        QCOMPARE(readAll(part), QByteArray("whole"));
    if (claim == NewFile::Created) {
        // The final name must be a real file, not a symlink to the part.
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
        // A lone "name" shows that replaceFile left no temporary file beside it.
        QCOMPARE(entries(fixture.dir), QStringList{QStringLiteral("name")});
    } else {
        QCOMPARE(entries(fixture.dir), before);
        // A folder in the way keeps its contents as well as its name.
        if (kind == QLatin1String("folder"))
            QCOMPARE(entries(fixture.name), QStringList{QStringLiteral("inside")});
    }
}

void TestWholeFile::writeWholeUnderASizeLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("fits") << 1000;
    // Above the 2048-byte limit, yet written at once only when the file is flushed.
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
        // Called inside the limit's scope, so the later write and flush meet the limit.
        whole = writeWhole(file, bytes);
    }

    // writeWhole closes the file in every row, including those that fail.
    QVERIFY(!file.isOpen());
    // A true result must mean the file holds every byte; only sizes within the limit can succeed.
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
    // A quality argument of 85 must still give exact pixels, which is checked after decoding.
    const QByteArray png = encodePng(image, 85);
    // The data must begin with the PNG signature and end with the IEND chunk.
    QVERIFY(png.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)));
    QVERIFY(png.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8)));
    QCOMPARE(QImage::fromData(png).convertToFormat(QImage::Format_ARGB32), image);
    // A null image encodes to an empty array.
    QVERIFY(encodePng(QImage()).isEmpty());
}

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
