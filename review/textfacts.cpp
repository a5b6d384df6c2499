/*
 * Walks the widgets visible to the window, takes the text of each button, label and web view, and
 * passes every non-empty text to checkText, which adds encoding and glyph problems and the font
 * families used; textFacts then packs the results under the report keys.
 */
#include "textfacts.h"

#include "mojibake.h"

#include <QAbstractButton>
#include <QGlyphRun>
#include <QJsonArray>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QWidget>

namespace {

constexpr int MinNewsLength = 15;
constexpr int NewsSnippetLength = 120;
constexpr int ExcerptLength = 60;

} // namespace

QJsonObject textFacts(QWidget *window)
{
    QJsonArray problems;
    QJsonArray texts;
    QSet<QString> families;
    bool newsSeen = false;
    bool newsPassed = false;
    QString newsSnippet;

    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!w->isVisibleTo(window))
            continue;

        QString text;
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        if (auto *label = qobject_cast<QLabel *>(w))
            text = label->text();
        if (auto *webView = qobject_cast<QWebView *>(w)) {
            text = webView->page()->mainFrame()->toPlainText();
            // Any web view marks news as seen; news passes when at least one web view's trimmed
            // text has 15 or more characters and no mojibake, while the snippet keeps the first
            // 120 characters of the last web view visited.
            newsSeen = true;
            const QString trimmed = text.trimmed();
            if (trimmed.size() >= MinNewsLength && !looksLikeMojibake(trimmed))
                newsPassed = true;
            newsSnippet = trimmed.left(NewsSnippetLength);
        }

        if (!text.isEmpty()) {
            checkText(text, w->font(), w->objectName(), problems, families);
            texts.append(text);
        }
    }

    QJsonArray familyArray;
    for (const QString &family : qAsConst(families))
        familyArray.append(family);

    QJsonObject facts;
    facts[QStringLiteral("font_missing")] = problems;
    facts[QStringLiteral("font_families")] = familyArray;
    facts[QStringLiteral("visible_texts")] = texts;
    facts[QStringLiteral("font_ok")] = problems.isEmpty();
    facts[QStringLiteral("news_ok")] = newsSeen && newsPassed;
    facts[QStringLiteral("news_snippet")] = newsSnippet;
    return facts;
}

void checkText(const QString &text, const QFont &font, const QString &name, QJsonArray &problems,
               QSet<QString> &families)
{
    if (text.trimmed().isEmpty())
        return;
    if (text.contains(QChar(0xFFFD)))
        problems.append(name + QStringLiteral(": replacement character"));
    // U+FFFD also counts as mojibake here, so such a text gets both entries.
    if (looksLikeMojibake(text))
        problems.append(name + QStringLiteral(": mojibake encoding (") + text.left(ExcerptLength) + QStringLiteral(")"));

    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(10000);
    layout.endLayout();

    const QList<QGlyphRun> runs = layout.glyphRuns(-1, -1);
    for (const QGlyphRun &run : runs) {
        families.insert(run.rawFont().familyName());
        // Glyph index 0 is a font's missing-glyph slot; each run that holds it adds one entry.
        if (run.glyphIndexes().contains(0))
            problems.append(name + QStringLiteral(": missing glyph"));
    }
}
