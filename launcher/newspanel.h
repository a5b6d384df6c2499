#pragma once

#include <QByteArray>
#include <QString>

class QWebView;

// The news page shown in the launcher, with %1 for the text and link colour and %2 for the
// line under each item.
QString lightNewsPage();

// The first news page that the launcher styling loads; main replaces it before showing.
QString darkNewsPage();

// The user style sheet of the news view for the light or the dark theme.
QByteArray newsUserStyleSheet(bool light);

// Makes the news view see-through and installs the user style sheet of the light or dark theme.
void applyNewsCss(QWebView *view, bool light);
