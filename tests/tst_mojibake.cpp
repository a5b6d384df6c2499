/*
 * Table-driven test of looksLikeMojibake. Correctly encoded ASCII and Vietnamese text must not be
 * flagged, while code-unit patterns such as those produced by reading UTF-8 bytes as Latin-1 must
 * be. Rows are prefixed with a group number, and most groups pair a flagged code point with its
 * neighbours just outside the flagged range. The table therefore pins down exact range edges that
 * a change to the detector must keep.
 */
#include "mojibake.h"

#include <QtTest>

#include <initializer_list>

namespace {

// Builds a string from raw UTF-16 code units, so each row states the exact code points under test
// rather than relying on how a literal is encoded.
QString units(std::initializer_list<ushort> codes)
{
    QString s;
    for (ushort code : codes)
        s.append(QChar(code));
    return s;
}

} // namespace

class TestMojibake : public QObject
{
    Q_OBJECT

private slots:
    void looksLikeMojibake_data();
    void looksLikeMojibake();
};

void TestMojibake::looksLikeMojibake_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");

    // A null string counts as clean.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("ascii") << QStringLiteral("Auto Train") << false;
    QTest::newRow("vietnamese buttons") << QStringLiteral("Bắt Đầu Chạy Lại Cấu Hình CỬA SỔ GAME LỚN") << false;
    QTest::newRow("vietnamese news") << QStringLiteral("Quà tặng tân thủ, Hướng dẫn tải và cài đặt, tháng Tư") << false;
    QTest::newRow("vietnamese capitals") << QStringLiteral("NGÃ BA ÂM THANH ĂN Ê Ô Ơ Ư") << false;

    // A replacement character alone is enough, in any position.
    QTest::newRow("1 replacement alone") << units({0xFFFD}) << true;
    QTest::newRow("1 replacement last") << units({'a', 'b', 0xFFFD}) << true;

    // U+0080 through U+009F are flagged; U+007F and U+00A0 just outside are not.
    QTest::newRow("2 U+0080") << units({'a', 0x0080, 'b'}) << true;
    QTest::newRow("2 U+009F last") << units({'a', 0x009F}) << true;
    QTest::newRow("2 below: U+007F") << units({'a', 0x007F, 'b'}) << false;
    QTest::newRow("2 above: U+00A0") << units({'a', 0x00A0, 'b'}) << false;

    // U+00C4 and U+00C6 are flagged on their own, with no follower needed, while U+00C5 between
    // them is not.
    QTest::newRow("3 U+00C4 alone") << units({0x00C4}) << true;
    QTest::newRow("3 U+00C4 before a letter") << units({'x', 0x00C4, 'a'}) << true;
    QTest::newRow("4 U+00C6 alone") << units({0x00C6}) << true;
    QTest::newRow("3/4 neighbour U+00C5") << units({0x00C5}) << false;

    // U+00E1 is flagged only before U+00BA or U+00BB; U+00B9, U+00BC and end of string are not.
    QTest::newRow("5 U+00E1 U+00BA") << units({0x00E1, 0x00BA}) << true;
    QTest::newRow("5 U+00E1 U+00BB") << units({'x', 0x00E1, 0x00BB, 'y'}) << true;
    QTest::newRow("5 U+00E1 U+00B9") << units({0x00E1, 0x00B9}) << false;
    QTest::newRow("5 U+00E1 U+00BC") << units({0x00E1, 0x00BC}) << false;
    QTest::newRow("5 U+00E1 last") << units({'x', 0x00E1}) << false;

    // U+00C2 is flagged before U+00A0 through U+00BF only; a letter, U+00C0 or end of string is
    // not.
    QTest::newRow("6 U+00C2 U+00A0") << units({0x00C2, 0x00A0}) << true;
    QTest::newRow("6 U+00C2 U+00BF") << units({0x00C2, 0x00BF}) << true;
    QTest::newRow("6 U+00C2 U+00C0") << units({0x00C2, 0x00C0}) << false;
    QTest::newRow("6 U+00C2 letter") << units({0x00C2, 'M'}) << false;
    QTest::newRow("6 U+00C2 last") << units({'x', 0x00C2}) << false;

    // U+00E2 is flagged only when U+20AC follows; U+20AB is not enough.
    QTest::newRow("7 U+00E2 U+20AC") << units({0x00E2, 0x20AC}) << true;
    QTest::newRow("7 U+00E2 U+20AB") << units({0x00E2, 0x20AB}) << false;
    QTest::newRow("7 U+00E2 last") << units({'t', 0x00E2}) << false;

    // U+00C3 is flagged when followed by U+00A0–U+00BF, U+00E0–U+00FF, U+0152–U+0192 or
    // U+2018–U+203A. Each range is bracketed by unflagged neighbours; U+20AC and end of string are
    // not flagged.
    QTest::newRow("8 U+00C3 U+00A0") << units({0x00C3, 0x00A0}) << true;
    QTest::newRow("8 U+00C3 U+00BF") << units({0x00C3, 0x00BF}) << true;
    QTest::newRow("8 U+00C3 U+00C0") << units({0x00C3, 0x00C0}) << false;
    QTest::newRow("8 U+00C3 U+00DF") << units({0x00C3, 0x00DF}) << false;
    QTest::newRow("8 U+00C3 U+00E0") << units({0x00C3, 0x00E0}) << true;
    QTest::newRow("8 U+00C3 U+00FF") << units({0x00C3, 0x00FF}) << true;
    QTest::newRow("8 U+00C3 U+0100") << units({0x00C3, 0x0100}) << false;
    QTest::newRow("8 U+00C3 U+0151") << units({0x00C3, 0x0151}) << false;
    QTest::newRow("8 U+00C3 U+0152") << units({0x00C3, 0x0152}) << true;
    QTest::newRow("8 U+00C3 U+0192") << units({0x00C3, 0x0192}) << true;
    QTest::newRow("8 U+00C3 U+0193") << units({0x00C3, 0x0193}) << false;
    QTest::newRow("8 U+00C3 U+2017") << units({0x00C3, 0x2017}) << false;
    QTest::newRow("8 U+00C3 U+2018") << units({0x00C3, 0x2018}) << true;
    QTest::newRow("8 U+00C3 U+203A") << units({0x00C3, 0x203A}) << true;
    QTest::newRow("8 U+00C3 U+203B") << units({0x00C3, 0x203B}) << false;
    QTest::newRow("8 U+00C3 U+20AC") << units({0x00C3, 0x20AC}) << false;
    QTest::newRow("8 U+00C3 last") << units({'x', 0x00C3}) << false;

    // All three of U+00EF U+00BB U+00BF are needed, anywhere in the string; a trailing pair or one
    // wrong unit is not flagged.
    QTest::newRow("9 BOM triple") << units({0x00EF, 0x00BB, 0x00BF}) << true;
    QTest::newRow("9 BOM triple inside") << units({'a', 0x00EF, 0x00BB, 0x00BF, 'b'}) << true;
    QTest::newRow("9 final pair") << units({'a', 0x00EF, 0x00BB}) << false;
    QTest::newRow("9 U+00EF U+00BB U+00BE") << units({0x00EF, 0x00BB, 0x00BE}) << false;
    QTest::newRow("9 U+00EF U+00BA U+00BF") << units({0x00EF, 0x00BA, 0x00BF}) << false;

    // UTF-8 bytes of Vietnamese text decoded as Latin-1, the kind of damage the function is meant
    // to catch.
    QTest::newRow("mis-decoded Vietnamese") << QString::fromLatin1(QStringLiteral("Chạy Lại").toUtf8()) << true;
}

void TestMojibake::looksLikeMojibake()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(::looksLikeMojibake(text), expected);
}

QTEST_GUILESS_MAIN(TestMojibake)
#include "tst_mojibake.moc"
