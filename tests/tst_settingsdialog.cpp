/*
 * Drives the launcher's settings dialog with real input. LauncherFixture shows the window,
 * clickWidget, clickAt and pressKey send the input, and a DialogProbe polls from inside the
 * dialog's modal loop so it can inspect the dialog and close it. runDialog joins these steps: it
 * starts a probe, clicks btnOpenConfigDlg, then waits until the probe has acted and no QDialog
 * child is left on the window. The tests check the dialog's look and its five-item layout, three
 * ways of closing it, that the check boxes reset on each opening, and that the update keeps
 * advancing while the modal dialog is open.
 */
#include "launcherfixture.h"
#include "ui_updater.h"
#include "xdotool.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {

// Runs inside the dialog's own event loop: once the dialog is up and active, acts on it once.
// A dialog still open 10 s later is closed, so a test that fails cannot hang.
class DialogProbe
{
public:
    explicit DialogProbe(std::function<void(QDialog *)> action)
        : m_action(std::move(action))
    {
        // m_timer is the connection's context, so the connection goes away together with the
        // probe.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { poll(); });
        m_timer.start(50);
    }

    bool acted() const { return m_acted; }
    bool forced() const { return m_forced; }

private:
    void poll()
    {
        // The probe acts only when the active modal widget is a visible QDialog that is also the
        // active window, so the input sent by the action reaches the dialog and not the launcher
        // behind it.
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || QApplication::activeWindow() != dialog)
            return;
        // The timer stops before the action runs, so the action runs only once even if it spins
        // the event loop, as updateTicksWhileOpen does for 2.5 s.
        m_timer.stop();
        m_acted = true;
        // The dialog is this timer's context, so the timer is dropped if the dialog is destroyed
        // first; if it fires, forced() makes runDialog report a failure.
        QTimer::singleShot(10000, dialog, [this, dialog] {
            m_forced = true;
            dialog->done(QDialog::Rejected);
        });
        m_action(dialog);
    }

    std::function<void(QDialog *)> m_action;
    QTimer m_timer;
    bool m_acted = false;
    bool m_forced = false;
};

struct Entry
{
    QString className;
    QString text;
    bool checked = false;
};

// Walks the layout in order, recording each widget's class, plus the text of labels and the text
// and checked state of buttons.
QList<Entry> entries(QDialog *dialog)
{
    QList<Entry> list;
    QLayout *layout = dialog->layout();
    for (int i = 0; i < layout->count(); ++i) {
        QWidget *widget = layout->itemAt(i)->widget();
        Entry entry{QString::fromLatin1(widget->metaObject()->className()), QString(), false};
        if (auto *label = qobject_cast<QLabel *>(widget))
            entry.text = label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            entry.text = button->text();
            entry.checked = button->isChecked();
        }
        list << entry;
    }
    return list;
}

// Gives null when the widget at that index is not a T; the dialog holds its check boxes at indices
// 1 and 2 and its push button at index 4.
template<typename T>
T *nth(QDialog *dialog, int index)
{
    return qobject_cast<T *>(dialog->layout()->itemAt(index)->widget());
}

// Opens the dialog with a real click and waits until the click handler has returned.
bool runDialog(LauncherFixture &f, const std::function<void(QDialog *)> &action)
{
    // The probe exists before the click, so its timer is already running when the click enters the
    // dialog's event loop.
    DialogProbe probe(action);
    if (!clickWidget(f.ui.btnOpenConfigDlg))
        return false;
    // Success needs the probe to have acted, the dialog to be gone from the window's children
    // within 15 s, and no use of the 10 s forced close.
    return QTest::qWaitFor([&] { return probe.acted() && f.window.findChildren<QDialog *>().isEmpty(); }, 15000)
        && !probe.forced();
}

} // namespace

class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void contents();
    void closes_data();
    void closes();
    void initialStatesOnEveryOpening();
    void updateTicksWhileOpen();
};

void TestSettingsDialog::contents()
{
    LauncherFixture f;
    QVERIFY(f.show());
    // The child count is taken here so the test can later show that the dialog object was deleted
    // after its run.
    const int childrenBefore = f.window.children().size();
    QString title, sheet;
    QWidget *parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    bool vbox = false;
    bool plainItems = true;
    QList<Entry> seen;
    // Values are copied out inside the action, because the dialog no longer exists once runDialog
    // returns.
    QVERIFY(runDialog(f, [&](QDialog *dialog) {
        title = dialog->windowTitle();
        sheet = dialog->styleSheet();
        parent = dialog->parentWidget();
        modality = dialog->windowModality();
        vbox = qobject_cast<QVBoxLayout *>(dialog->layout()) != nullptr;
        for (int i = 0; i < dialog->layout()->count(); ++i) {
            // Every item has the default alignment and zero stretch.
            plainItems = plainItems && dialog->layout()->itemAt(i)->alignment() == Qt::Alignment()
                && static_cast<QBoxLayout *>(dialog->layout())->stretch(i) == 0;
        }
        seen = entries(dialog);
        clickWidget(nth<QPushButton>(dialog, 4));
    }));

    QCOMPARE(title, QStringLiteral("Tùy chọn · Demo"));
    QCOMPARE(sheet, QStringLiteral("QDialog{background:#182426;} QLabel,QCheckBox{color:#ecdbb2;padding:8px;} "
                                   "QPushButton{padding:10px;background:#b98c42;color:#181a16;}"));
    QCOMPARE(parent, &f.window);
    QCOMPARE(modality, Qt::ApplicationModal);
    QVERIFY(vbox);
    QVERIFY(plainItems);
    QCOMPARE(seen.size(), 5);
    const QStringList classes = {QStringLiteral("QLabel"), QStringLiteral("QCheckBox"), QStringLiteral("QCheckBox"),
                                 QStringLiteral("QLabel"), QStringLiteral("QPushButton")};
    const QStringList texts = {QStringLiteral("THIẾT LẬP TRÌNH DIỄN"), QStringLiteral("Âm thanh giao diện"),
                               QStringLiteral("Tự động vào game sau cập nhật"),
                               QStringLiteral("Các tùy chọn chỉ minh họa, không ghi cấu hình game."),
                               QStringLiteral("Đồng ý")};
    for (int i = 0; i < seen.size(); ++i) {
        QCOMPARE(seen[i].className, classes[i]);
        QCOMPARE(seen[i].text, texts[i]);
    }
    QVERIFY(seen[1].checked);
    QVERIFY(!seen[2].checked);
    // Nothing of the dialog outlives its run.
    QCOMPARE(f.window.children().size(), childrenBefore);
    QVERIFY(f.window.findChildren<QCheckBox *>().isEmpty());
}

void TestSettingsDialog::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << QStringLiteral("Escape");
    QTest::newRow("Đồng ý") << QStringLiteral("agree");
    QTest::newRow("window manager close") << QStringLiteral("alt+F4");
}

void TestSettingsDialog::closes()
{
    QFETCH(QString, how);
    LauncherFixture f;
    QVERIFY(f.show());
    bool input = false;
    QVERIFY(runDialog(f, [&](QDialog *dialog) {
        input = how == QStringLiteral("agree") ? clickWidget(nth<QPushButton>(dialog, 4)) : pressKey(how);
    }));
    QVERIFY(input);
    // Closing the dialog in any of these ways must leave the launcher window open.
    QVERIFY(f.window.isVisible());
}

void TestSettingsDialog::initialStatesOnEveryOpening()
{
    LauncherFixture f;
    QVERIFY(f.show());
    bool toggled = false;
    // Both boxes are flipped and the dialog is closed; the second opening must show the starting
    // states again, so no state carries over between openings.
    QVERIFY(runDialog(f, [&](QDialog *dialog) {
        auto *sounds = nth<QCheckBox>(dialog, 1);
        auto *autoEnter = nth<QCheckBox>(dialog, 2);
        // On the box's text: the rest of the row, to its right, is not part of the check box's hit area.
        clickAt(sounds->mapToGlobal(QPoint(40, sounds->height() / 2)));
        clickAt(autoEnter->mapToGlobal(QPoint(40, autoEnter->height() / 2)));
        // This waits, because the clicks reach the boxes only through the event loop.
        QTRY_VERIFY(!sounds->isChecked() && autoEnter->isChecked());
        toggled = true;
        clickWidget(nth<QPushButton>(dialog, 4));
    }));
    QVERIFY(toggled);

    QList<Entry> second;
    QVERIFY(runDialog(f, [&](QDialog *dialog) {
        second = entries(dialog);
        pressKey(QStringLiteral("Escape"));
    }));
    QCOMPARE(second.size(), 5);
    QVERIFY(second[1].checked);
    QVERIFY(!second[2].checked);
}

void TestSettingsDialog::updateTicksWhileOpen()
{
    LauncherFixture f;
    QVERIFY(f.show());
    QVERIFY(clickWidget(f.ui.btnStartStop));
    // The update is started and the test waits for the total bar to read 0, so the values read
    // inside the dialog come from this run.
    QTRY_COMPARE(f.ui.downloadProgress_Total->value(), 0);
    int atOpening = -1;
    int later = -1;
    QString lineLater;
    QVERIFY(runDialog(f, [&](QDialog *) {
        atOpening = f.ui.downloadProgress_Total->value();
        // qWait runs the event loop, so the update's work keeps going while the action sits inside
        // the modal dialog.
        QTest::qWait(2500);
        later = f.ui.downloadProgress_Total->value();
        lineLater = f.ui.lblUpdateMsg1->text();
        pressKey(QStringLiteral("Escape"));
    }));
    QVERIFY2(later > atOpening, qPrintable(QStringLiteral("%1 -> %2").arg(atOpening).arg(later)));
    QVERIFY2(lineLater.startsWith(QStringLiteral("Đang tải: ")), qPrintable(lineLater));
}

QTEST_MAIN(TestSettingsDialog)

#include "tst_settingsdialog.moc"
