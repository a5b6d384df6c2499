/*
 * Gives the built form the launcher's dark and gold look and connects each control to the demo
 * behaviour. Three style-sheet templates get their colours through QString::arg, and every push
 * button except the two hidden captions takes one of them. The update simulation is then created.
 * Its timer, counter and tick are captured by value in the button lambdas, together with one
 * ShowToast bound to the window.
 */
#include "launcherstyle.h"

#include "newspanel.h"
#include "notices.h"
#include "settingsdialog.h"
#include "ui_updater.h"
#include "updatesimulation.h"

#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace {

// Used only for the start button and has no placeholders.
const QString goldStartSheet = QStringLiteral(
    "QPushButton{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #f5d88e,stop:.48 #d7a74f,stop:1 #9e6c25);"
    "color:#24180d;border:1px solid #f1d393;font:bold 16px Tahoma;padding:2px;} "
    "QPushButton:hover{background:#ffe6a3;border:2px solid #fff0c0;} "
    "QPushButton:pressed{background:#aa7432;padding-top:5px;} "
    "QPushButton:disabled{background:#635641;color:#a69a80;}");

// %1 is the normal text colour; %2 is the accent used for the hover border.
const QString darkButtonSheet = QStringLiteral(
    "QPushButton{background:#182323;color:%1;border:1px solid #9e8252;font:bold 11px Tahoma;} "
    "QPushButton:hover{background:#465044;border:1px solid %2;color:white;} "
    "QPushButton:pressed{background:#0b1417;padding-top:3px;}");

// %1 fills the indicator of a checked radio button.
const QString darkRadioSheet = QStringLiteral(
    "QRadioButton{color:#e0d4b8;background:transparent;font:10px Tahoma;spacing:5px;} "
    "QRadioButton::indicator{width:11px;height:11px;border:1px solid #a88b52;border-radius:6px;background:#142020;} "
    "QRadioButton::indicator:checked{background:%1;} QRadioButton:hover{color:white;}");

} // namespace

void applyLauncherStyle(QMainWindow *w, Ui_Updater *ui, const QString &accent)
{
    w->setWindowTitle(QStringLiteral("AutoUpdate - Interactive Design Demo"));

    // Example: with accent "#f4a034" the hover border becomes #f4a034 and the normal text #f4dfb3.
    const QString buttonSheet = darkButtonSheet.arg(QStringLiteral("#f4dfb3"), accent);
    for (QPushButton *button : w->findChildren<QPushButton *>()) {
        // The hidden caption buttons keep the form's look.
        if (button == ui->lblCurrentProcess || button == ui->lblTotalProcess)
            continue;
        button->setCursor(Qt::PointingHandCursor);
        // The start button gets the gold sheet and every other styled push button gets the dark
        // one.
        button->setStyleSheet(button == ui->btnStartGame ? goldStartSheet : buttonSheet);
        button->setToolTip(QStringLiteral("Nhấn để trải nghiệm mô phỏng giao diện"));
    }
    const QString radioSheet = darkRadioSheet.arg(accent);
    for (QRadioButton *radio : w->findChildren<QRadioButton *>()) {
        radio->setCursor(Qt::PointingHandCursor);
        radio->setStyleSheet(radioSheet);
    }

    // setUpLauncher later replaces this page. With all links delegated, a click emits linkClicked
    // and the view does not navigate.
    ui->webView->setHtml(darkNewsPage(), QUrl());
    // News links only ever show a notice.
    ui->webView->page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    // Both scroll bars are off, so whatever does not fit the view cannot be scrolled to.
    ui->webView->page()->mainFrame()->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
    ui->webView->page()->mainFrame()->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);

    // Creates the timer and runs the first tick at once; the parts are copied out so the lambdas
    // below can capture them by value.
    const UpdateSimulation simulation = createUpdateSimulation(w, ui);
    QTimer *const progressTimer = simulation.progressTimer;
    int *const tickCounter = simulation.tickCounter;
    const std::function<void()> tick = simulation.tick;
    // One notice shower for all handlers, keeping notices within the window's rectangle.
    const ShowToast showToast{w};

    // Connections without a context object stay in place for as long as their sender lives.
    QObject::connect(ui->btnExit, &QAbstractButton::clicked, w, &QWidget::close);
    QObject::connect(ui->btnHide, &QAbstractButton::clicked, w, &QWidget::showMinimized);
    QObject::connect(ui->btnStartStop, &QAbstractButton::clicked,
                     [tickCounter, progressTimer, tick] { restartSimulation(tickCounter, progressTimer, tick); });
    QObject::connect(ui->btnStartGame, &QAbstractButton::clicked,
                     [ui, progressTimer, showToast] { startGame(ui, progressTimer, showToast); });
    QObject::connect(ui->btnBatAuto, &QAbstractButton::clicked, [ui, showToast] { onBtnBatAutoClicked(ui, showToast); });
    QObject::connect(ui->btnOpenAutoPK, &QAbstractButton::clicked,
                     [ui, showToast] { onBtnOpenAutoPkClicked(ui, showToast); });
    QObject::connect(ui->btnOpenConfigDlg, &QAbstractButton::clicked, [w] { showSettingsDialog(w); });
    QObject::connect(ui->webView, &QWebView::linkClicked,
                     [ui, showToast](const QUrl &url) { onNewsLinkClicked(ui, showToast, url); });
}
