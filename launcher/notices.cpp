/*
 * Shows demo notices as tooltips above the clicked control for NoticeMilliseconds, within the main
 * window's rectangle. The three click handlers only choose the anchor and the text.
 */
#include "notices.h"

#include "ui_updater.h"

#include <QToolTip>
#include <QUrl>

namespace {
constexpr int NoticeMilliseconds = 2500;
}

void ShowToast::operator()(QWidget *anchor, const QString &text) const
{
    // Passing the window and its rectangle makes Qt hide the tip once the cursor leaves that
    // rectangle.
    QToolTip::showText(noticePoint(anchor), text, window, window->rect(), NoticeMilliseconds);
}

QPoint noticePoint(const QWidget *anchor)
{
    // Example: a 120-px-wide anchor gives the point (60, -12) in its own coordinates, which is
    // then mapped to the screen.
    return anchor->mapToGlobal(QPoint(anchor->width() / 2, -12));
}

void onBtnBatAutoClicked(Ui_Updater *ui, const ShowToast &showToast)
{
    showToast(ui->btnBatAuto, QStringLiteral("DEMO · Auto luyện công đã sẵn sàng"));
}

void onBtnOpenAutoPkClicked(Ui_Updater *ui, const ShowToast &showToast)
{
    showToast(ui->btnOpenAutoPK, QStringLiteral("DEMO · Auto PK đã sẵn sàng"));
}

void onNewsLinkClicked(Ui_Updater *ui, const ShowToast &showToast, const QUrl &url)
{
    // Every link shows the same notice, whichever one was clicked.
    Q_UNUSED(url);
    showToast(ui->webView, QStringLiteral("Tin tức minh họa — không mở trình duyệt bên ngoài"));
}
