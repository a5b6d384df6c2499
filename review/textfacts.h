#pragma once

#include <QJsonObject>
#include <QSet>
#include <QString>

class QFont;
class QJsonArray;
class QWidget;

// The report's six keys on the texts that `window` shows: "visible_texts", "font_missing",
// "font_families", "font_ok", "news_ok" and "news_snippet", from the buttons, labels and web views
// visible to it, in object-tree order.
QJsonObject textFacts(QWidget *window);

// Appends the problems of one text to `problems` and the families that lay it out to `families`;
// `name` labels the problems.
void checkText(const QString &text, const QFont &font, const QString &name, QJsonArray &problems,
               QSet<QString> &families);
