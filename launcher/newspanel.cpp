/*
 * Supplies the news panel's HTML pages and the user style sheet that restyles them, and makes the
 * Qt WebKit view show the background through. The styling loads the dark page first; the caller
 * fills the light page's colour placeholders. applyNewsCss installs the CSS from
 * newsUserStyleSheet as a base64 data URL, and its !important user rules outrank the page's own
 * rules.
 */
#include "newspanel.h"

#include <QPalette>
#include <QUrl>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

QString lightNewsPage()
{
    // %1 appears twice and %2 once; one arg call fills every %1 with its first value. Each link
    // uses the demo: scheme and only reaches the linkClicked handler because links are delegated.
    return QStringLiteral(
        "<html><head><meta charset='utf-8'><style>body{margin:0;background:transparent;color:%1;font:14px Georgia;}"
        "ul{margin:0;padding:0;list-style:none;}li{border-bottom:1px solid %2;}"
        "a{display:block;padding:5px 6px;color:%1;text-decoration:none;}a:hover{background:rgba(166,105,62,.18);}"
        "small{float:right;}b{color:#b25d30;margin-right:8px;}</style></head><body><ul>"
        "<li><a href='demo:news1'><small>08/11</small><b>◆</b>Khai mở tính năng Liên Đấu</a></li>"
        "<li><a href='demo:news2'><small>08/11</small><b>◆</b>Lịch Công Thành Chiến tuần này</a></li>"
        "<li><a href='demo:news3'><small>07/11</small><b>◆</b>Quà tặng tân thủ</a></li>"
        "<li><a href='demo:news4'><small>06/11</small><b>◆</b>Hướng dẫn tải và cài đặt</a></li>"
        "</ul></body></html>");
}

QString darkNewsPage()
{
    // Has no placeholders: its colours are fixed, and it adds a footer line that the light page
    // lacks.
    return QStringLiteral(
        "<html><head><meta charset='utf-8'><style>body{margin:0;background:#101a1b;color:#ead9b8;font:12px Tahoma;}"
        "a{display:block;padding:9px 8px;color:#e4d5b5;text-decoration:none;border-bottom:1px solid #38433c;}"
        "a:hover{background:#36483e;color:#fff0c0;}small{float:right;color:#9ca99d;font-size:10px;}"
        "b{color:#d5b879;margin-right:6px;}p{margin:7px 8px;color:#8c9c91;font-size:10px;}</style></head><body>"
        "<a href='demo:news1'><small>08/11</small><b>◆</b>Khai mở tính năng Liên Đấu</a>"
        "<a href='demo:news2'><small>08/11</small><b>◆</b>Lịch Công Thành Chiến tuần này</a>"
        "<a href='demo:news3'><small>07/11</small><b>◆</b>Quà tặng tân thủ · Giftcode</a>"
        "<a href='demo:news4'><small>06/11</small><b>◆</b>Hướng dẫn tải và cài đặt</a>"
        "<p>DEMO GIAO DIỆN · Không kết nối máy chủ</p></body></html>");
}

QByteArray newsUserStyleSheet(bool light)
{
    // The light theme takes a pale text with a darker line; the dark theme takes a brown text with
    // a paler line.
    const QByteArray text = light ? QByteArrayLiteral("#fff0d5") : QByteArrayLiteral("#402319");
    const QByteArray border = light ? QByteArrayLiteral("#706055") : QByteArrayLiteral("#b79876");
    // Every rule is !important, so the page's embedded style cannot override it.
    return "html,body{background:transparent!important;color:" + text
        + "!important;font:14px Georgia!important;} a{background:transparent!important;color:" + text
        + "!important;border-color:" + border
        + "!important;} a:hover{background:rgba(166,105,62,.18)!important;} small,.date{color:" + text
        + "!important;} li{border-color:" + border + "!important;}";
}

void applyNewsCss(QWebView *view, bool light)
{
    QPalette palette = view->page()->palette();
    // A transparent Base brush in every colour group stops WebKit from filling the page with its
    // usual background.
    palette.setBrush(QPalette::All, QPalette::Base, QBrush(Qt::transparent));
    view->page()->setPalette(palette);
    // With opaque painting off, Qt paints what lies behind the view first, so the frame shows
    // through the transparent page.
    view->setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Qt WebKit applies a data URL as a user style sheet only with exactly this prefix.
    const QByteArray url = "data:text/css;charset=utf-8;base64," + newsUserStyleSheet(light).toBase64();
    // Base64 keeps CSS characters such as '#' out of the URL syntax, where '#' would start a
    // fragment.
    view->settings()->setUserStyleSheetUrl(QUrl::fromEncoded(url, QUrl::TolerantMode));
}
