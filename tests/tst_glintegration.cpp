/*
 * Tests turnOffUnchosenGlIntegration against the QT_XCB_GL_INTEGRATION environment variable. Each
 * row sets or unsets the variable, calls the function, then checks whether the variable is set and
 * what it holds. init records the variable's state before each row and cleanup puts it back, so no
 * row sees another row's value.
 */
#include "glintegration.h"

#include <QtTest>

namespace {

const char variable[] = "QT_XCB_GL_INTEGRATION";

} // namespace

class TestGlIntegration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rule_data();
    void rule();

private:
    // Kept apart from m_saved because qgetenv gives the same empty result whether the variable is
    // unset or set to an empty value.
    bool m_wasSet = false;
    QByteArray m_saved;
};

void TestGlIntegration::init()
{
    m_wasSet = qEnvironmentVariableIsSet(variable);
    m_saved = qgetenv(variable);
}

// Restores through qputenv or qunsetenv according to m_wasSet, so a variable that was set but
// empty comes back empty rather than removed.
void TestGlIntegration::cleanup()
{
    if (m_wasSet)
        qputenv(variable, m_saved);
    else
        qunsetenv(variable);
}

void TestGlIntegration::rule_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("expected");

#ifdef Q_OS_WIN
    // On Windows the function leaves an unset variable alone; on other platforms it sets "none" to
    // switch the integration off.
    QTest::newRow("unset stays unset on Windows") << false << QByteArray() << QByteArray();
#else
    QTest::newRow("unset: off") << false << QByteArray() << QByteArrayLiteral("none");
#endif
    // An explicitly empty value counts as a choice and must survive, unlike the unset row.
    QTest::newRow("set empty: kept") << true << QByteArray("") << QByteArray("");
    QTest::newRow("xcb_glx: kept") << true << QByteArrayLiteral("xcb_glx") << QByteArrayLiteral("xcb_glx");
    QTest::newRow("xcb_egl: kept") << true << QByteArrayLiteral("xcb_egl") << QByteArrayLiteral("xcb_egl");
    QTest::newRow("none: kept") << true << QByteArrayLiteral("none") << QByteArrayLiteral("none");
}

void TestGlIntegration::rule()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, expected);
    if (set)
        qputenv(variable, value);
    else
        qunsetenv(variable);
    // If setting or unsetting did not take, the row would test another case than its name says, so
    // it is skipped instead.
    if (qEnvironmentVariableIsSet(variable) != set)
        QSKIP("this platform cannot hold the variable with that value");

    turnOffUnchosenGlIntegration();
    // A non-null expected value means the variable must exist afterwards. For example, the unset
    // row expects "none" outside Windows, so the variable must be set there; on Windows expected
    // is null, so it must stay unset.
    QCOMPARE(qEnvironmentVariableIsSet(variable), set || !expected.isNull());
    QCOMPARE(qgetenv(variable), expected);
}

QTEST_APPLESS_MAIN(TestGlIntegration)
#include "tst_glintegration.moc"
