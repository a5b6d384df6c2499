#pragma once

#include <QPoint>
#include <QString>

class QUrl;
class QWidget;
class Ui_Updater;

// Shows a short notice through Qt's tooltip, above an anchor widget of the main window.
struct ShowToast
{
    QWidget *window = nullptr;

    void operator()(QWidget *anchor, const QString &text) const;
};

// Where a notice for `anchor` is placed, in screen coordinates: 12 pixels above its middle.
QPoint noticePoint(const QWidget *anchor);

void onBtnBatAutoClicked(Ui_Updater *ui, const ShowToast &showToast);
void onBtnOpenAutoPkClicked(Ui_Updater *ui, const ShowToast &showToast);
void onNewsLinkClicked(Ui_Updater *ui, const ShowToast &showToast, const QUrl &url);
