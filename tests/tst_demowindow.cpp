/*
 * Drives DemoWindow's eventFilter directly with synthetic mouse events and checks when a press
 * starts a window drag, how moves then follow the pointer, and what ends the drag. init and
 * cleanup build and delete a fresh window with the form around each test, so a drag begun in one
 * test never carries into the next. The send, press and moveTo helpers take global positions and
 * return whether the filter consumed the event. One test instead delivers events through the
 * application, to show that a consumed press never arrives, and another checks the window's flags
 * and attributes.
 */
#include "demowindow.h"
#include "ui_updater.h"

#include <QtTest>
#include <QDialog>
#include <QWebView>

// The window's application-wide drag filter, fed the events that Qt would deliver.
class TestDemoWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowSettings();
    void press_data();
    void press();
    void dragFollowsThePointer();
    void releaseEndsTheDrag();
    void moveWithoutLeftButtonEndsTheDrag();
    void ignoresOtherWindowsAndNonWidgets();
    void doubleClickStartsNoDrag();
    void consumedPressNeverReachesTheWidget();

private:
    bool send(QObject *target, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons);
    bool press(QWidget *target, QPoint local = QPoint(5, 5), Qt::MouseButton button = Qt::LeftButton);
    bool moveTo(QWidget *target, QPoint global, Qt::MouseButtons buttons = Qt::LeftButton);

    DemoWindow *m_window = nullptr;
    Ui_Updater m_ui;
};

void TestDemoWindow::init()
{
    m_window = new DemoWindow;
    m_ui.setupUi(m_window);
    // A fixed start position keeps the position comparisons independent of where the platform
    // would place the window.
    m_window->move(100, 100);
}

void TestDemoWindow::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

bool TestDemoWindow::send(QObject *target, QEvent::Type type, QPoint global, Qt::MouseButton button,
                          Qt::MouseButtons buttons)
{
    // The filter's answer itself: true means the event is consumed.
    const QPoint local = target->isWidgetType() ? static_cast<QWidget *>(target)->mapFromGlobal(global) : global;
    QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
    // Calls the filter without event delivery, so no widget handling runs and the filter's answer
    // can be checked directly.
    return m_window->eventFilter(target, &event);
}

bool TestDemoWindow::press(QWidget *target, QPoint local, Qt::MouseButton button)
{
    // button and buttons are the same, as for a real single-button press.
    return send(target, QEvent::MouseButtonPress, target->mapToGlobal(local), button, button);
}

bool TestDemoWindow::moveTo(QWidget *target, QPoint global, Qt::MouseButtons buttons)
{
    // A move has no triggering button; only the held buttons are passed.
    return send(target, QEvent::MouseMove, global, Qt::NoButton, buttons);
}

void TestDemoWindow::windowSettings()
{
    QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(m_window->testAttribute(Qt::WA_TranslucentBackground));
    // Though frameless, the window must still activate and take focus normally.
    QVERIFY(!m_window->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(!(m_window->windowFlags() & Qt::WindowDoesNotAcceptFocus));
    QCOMPARE(m_window->windowOpacity(), 1.0);
    QVERIFY(!m_window->parent());
    // Matching QMainWindow's own meta-object means DemoWindow declares no meta-object of its own.
    QCOMPARE(m_window->metaObject(), &QMainWindow::staticMetaObject);
    // Without the review switch nothing is scheduled.
    const int children = m_window->children().size();
    // Processing runs any posted events; a child created by any of them would raise the count.
    QCoreApplication::processEvents();
    QCOMPARE(m_window->children().size(), children);
}

void TestDemoWindow::press_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("drags");

    // Left presses on passive widgets (labels, progress bars, the bare central widget) start a
    // drag. Controls, the news view, anything inside it and every non-left button keep their
    // presses.
    QTest::newRow("left on a label") << QStringLiteral("lblUpdateMsg1") << int(Qt::LeftButton) << true;
    QTest::newRow("left on a progress bar") << QStringLiteral("downloadProgress_Total") << int(Qt::LeftButton) << true;
    QTest::newRow("left on the central widget") << QStringLiteral("centralWidget") << int(Qt::LeftButton) << true;
    QTest::newRow("left on a push button") << QStringLiteral("btnStartGame") << int(Qt::LeftButton) << false;
    QTest::newRow("left on the close button") << QStringLiteral("btnExit") << int(Qt::LeftButton) << false;
    QTest::newRow("left on a radio button") << QStringLiteral("rbtnResolution800") << int(Qt::LeftButton) << false;
    QTest::newRow("left on the news view") << QStringLiteral("webView") << int(Qt::LeftButton) << false;
    QTest::newRow("left inside the news view") << QStringLiteral("newsChild") << int(Qt::LeftButton) << false;
    QTest::newRow("right on a label") << QStringLiteral("lblUpdateMsg1") << int(Qt::RightButton) << false;
    QTest::newRow("middle on the central widget") << QStringLiteral("centralWidget") << int(Qt::MiddleButton) << false;
}

void TestDemoWindow::press()
{
    QFETCH(QString, target);
    QFETCH(int, button);
    QFETCH(bool, drags);

    // Created in every row so the newsChild row has a widget inside the news view; the window
    // deletes it in cleanup.
    auto *inside = new QWidget(m_ui.webView);
    inside->setObjectName(QStringLiteral("newsChild"));
    QWidget *widget = target == m_ui.centralWidget->objectName()
        ? m_ui.centralWidget
        : m_window->findChild<QWidget *>(target);
    QVERIFY(widget);

    // A consumed press never reaches the widget and starts a drag.
    QCOMPARE(press(widget, QPoint(5, 5), Qt::MouseButton(button)), drags);
    const QPoint start = m_window->pos();
    // The pointer moves by (30, 20) from the press point; during a drag the window moves by
    // exactly that, otherwise not at all.
    moveTo(widget, widget->mapToGlobal(QPoint(5, 5)) + QPoint(30, 20));
    QCOMPARE(m_window->pos(), drags ? start + QPoint(30, 20) : start);
}

void TestDemoWindow::dragFollowsThePointer()
{
    QVERIFY(press(m_ui.lblUpdateMsg2, QPoint(10, 4)));
    const QPoint grab = m_ui.lblUpdateMsg2->mapToGlobal(QPoint(10, 4));
    // offset is where the grab point lies within the frame and stays constant. After a delta of
    // (7, 3), the frame's top-left must be grab + (7, 3) − offset, 7 right and 3 down from the
    // start. Each delta is relative to the grab point, not to the previous step.
    const QPoint offset = grab - m_window->frameGeometry().topLeft();
    for (const QPoint delta : {QPoint(7, 3), QPoint(-40, 25), QPoint(120, -60)}) {
        // Moves arrive at whatever widget is under the pointer; all of them move the window.
        QVERIFY(moveTo(m_ui.btnStartGame, grab + delta));
        QCOMPARE(m_window->frameGeometry().topLeft(), grab + delta - offset);
    }
}

void TestDemoWindow::releaseEndsTheDrag()
{
    QVERIFY(press(m_ui.lblUpdateMsg1));
    // The release is passed on, whichever button it is.
    QVERIFY(!send(m_ui.btnStartGame, QEvent::MouseButtonRelease, QCursor::pos(), Qt::RightButton, Qt::LeftButton));
    const QPoint pos = m_window->pos();
    // Once released, a move is passed on and the window stays where it is.
    QVERIFY(!moveTo(m_ui.lblUpdateMsg1, pos + QPoint(300, 300)));
    QCOMPARE(m_window->pos(), pos);
}

void TestDemoWindow::moveWithoutLeftButtonEndsTheDrag()
{
    QVERIFY(press(m_ui.lblUpdateMsg1));
    const QPoint pos = m_window->pos();
    // The release happened elsewhere: the first move without the left button ends the drag and is passed on.
    QVERIFY(!moveTo(m_ui.lblUpdateMsg1, pos + QPoint(50, 50), Qt::NoButton));
    // A later move with the left button held does not resume the drag; only a new press could.
    QVERIFY(!moveTo(m_ui.lblUpdateMsg1, pos + QPoint(80, 80), Qt::LeftButton));
    QCOMPARE(m_window->pos(), pos);
}

void TestDemoWindow::ignoresOtherWindowsAndNonWidgets()
{
    // The dialog is its own top-level window even with the main window as parent, so presses on it
    // or its label are refused.
    QDialog dialog(m_window);
    auto *label = new QLabel(&dialog);
    QVERIFY(!press(label));
    QVERIFY(!press(&dialog));
    // stranger has no tie to the window at all.
    QWidget stranger;
    QVERIFY(!press(&stranger));

    QObject plain;
    QVERIFY(!send(&plain, QEvent::MouseButtonPress, QPoint(), Qt::LeftButton, Qt::LeftButton));
    // A null object and a null event are refused without a drag.
    QVERIFY(!m_window->eventFilter(nullptr, nullptr));

    // None of these started a drag.
    const QPoint pos = m_window->pos();
    moveTo(m_ui.lblUpdateMsg1, pos + QPoint(40, 40));
    QCOMPARE(m_window->pos(), pos);
}

void TestDemoWindow::doubleClickStartsNoDrag()
{
    const QPoint global = m_ui.lblUpdateMsg1->mapToGlobal(QPoint(5, 5));
    // The double click is passed on and starts no drag, so the following move leaves the window in
    // place.
    QVERIFY(!send(m_ui.lblUpdateMsg1, QEvent::MouseButtonDblClick, global, Qt::LeftButton, Qt::LeftButton));
    const QPoint pos = m_window->pos();
    moveTo(m_ui.lblUpdateMsg1, global + QPoint(40, 40));
    QCOMPARE(m_window->pos(), pos);
}

// Counts the presses that reach a widget.
class PressRecorder : public QObject
{
public:
    int presses = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The bool adds as 0 or 1.
        presses += event->type() == QEvent::MouseButtonPress;
        // Returning false lets the event go on to the widget.
        return false;
    }
};

void TestDemoWindow::consumedPressNeverReachesTheWidget()
{
    PressRecorder label, button;
    m_ui.lblUpdateMsg1->installEventFilter(&label);
    m_ui.btnBatAuto->installEventFilter(&button);
    const auto click = [](QWidget *w) {
        QMouseEvent event(QEvent::MouseButtonPress, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // sendEvent runs application-wide filters before per-object ones, so DemoWindow's filter
        // sees the press before the recorder.
        QCoreApplication::sendEvent(w, &event);
    };
    click(m_ui.lblUpdateMsg1);
    click(m_ui.btnBatAuto);
    // The label's press is consumed to start a drag and never reaches its recorder, while the
    // button's press passes through once.
    QCOMPARE(label.presses, 0);
    QCOMPARE(button.presses, 1);
}

QTEST_MAIN(TestDemoWindow)
#include "tst_demowindow.moc"
