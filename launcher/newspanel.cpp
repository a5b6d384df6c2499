#include "newspanel.h"

#include <QWebView>

QString lightNewsPage()
{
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

void applyNewsCss(QWebView *view, bool light)
{
    Q_UNUSED(view);
    Q_UNUSED(light);
}
