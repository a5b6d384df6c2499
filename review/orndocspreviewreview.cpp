#include "orndocspreviewreview.h"

#include "framecapture.h"
#include "mojibake.h"
#include "reviewoutput.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QGlyphRun>
#include <QIcon>
#include <QJsonArray>
#include <QLabel>
#include <QProgressBar>
#include <QRawFont>
#include <QTextLayout>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QWidget>

namespace {

constexpr int FrameCount = 24;
constexpr int FrameIntervalMs = 120;
constexpr int StartDelayMs = 900;
constexpr int RegionMargin = 8;
constexpr int MinNewsLength = 15;
constexpr int NewsSnippetLength = 120;
constexpr int ExcerptLength = 60;

} // namespace

OrndocsPreviewReview::OrndocsPreviewReview(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    m_outDir = reviewOutputDir();
    // Not checked: a folder that cannot be made or named shows up as a failed save of the first frame.
    if (!m_outDir.isEmpty())
        QDir().mkpath(m_outDir);
    connect(&m_frameTimer, &QTimer::timeout, this, [this] { captureFrame(); });
    QTimer::singleShot(StartDelayMs, Qt::PreciseTimer, this, [this] { start(); });
}

OrndocsPreviewReview::~OrndocsPreviewReview() = default;

void OrndocsPreviewReview::start()
{
    const QList<QTimer *> timers = m_window->findChildren<QTimer *>(QString(), Qt::FindChildrenRecursively);
    for (QTimer *timer : timers) {
        if (timer->property("orndocsDemoProgress").toBool())
            timer->stop();
    }
    collectRuntimeFacts();
    m_frameTimer.start(FrameIntervalMs);
}

void OrndocsPreviewReview::captureFrame()
{
    const QImage frame = grabReviewFrame(m_window);
    // Without a folder every name would be at the root of the file system.
    if (m_outDir.isEmpty()
        || !saveReviewPicture(frame, m_outDir + QStringLiteral("/frame-%1.png").arg(m_frames, 3, 10, QLatin1Char('0')))) {
        m_frameTimer.stop();
        QCoreApplication::exit(3);
        return;
    }
    m_frameHashes.insert(backgroundDigest(frame, m_uiRegion));
    if (m_frames == 0)
        saveReviewPicture(frame, m_outDir + QStringLiteral("/snapshot.png"));
    if (++m_frames < FrameCount)
        return;

    m_frameTimer.stop();
    m_report[QStringLiteral("frames")] = m_frames;
    m_report[QStringLiteral("background_unique_frames")] = m_frameHashes.size();
    m_report[QStringLiteral("background_animated")] = m_frameHashes.size() > 1;
    const QIcon icon = m_window->windowIcon();
    m_report[QStringLiteral("window_icon")] = !icon.isNull();
    if (!icon.isNull())
        saveReviewPicture(icon.pixmap(QSize(64, 64), QIcon::Normal, QIcon::Off).toImage(),
                          m_outDir + QStringLiteral("/window-icon.png"));
    const bool written = writeReviewReport(m_outDir + QStringLiteral("/runtime.json"), m_report);
    QCoreApplication::exit(written ? 0 : 4);
}

void OrndocsPreviewReview::collectRuntimeFacts()
{
    QJsonArray problems;
    QJsonArray texts;
    QSet<QString> families;
    bool newsSeen = false;
    bool newsPassed = false;
    QString newsSnippet;

    const QList<QWidget *> widgets = m_window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!w->isVisibleTo(m_window))
            continue;

        QString text;
        auto *button = qobject_cast<QAbstractButton *>(w);
        auto *label = qobject_cast<QLabel *>(w);
        auto *webView = qobject_cast<QWebView *>(w);
        if (button)
            text = button->text();
        if (label)
            text = label->text();
        if (webView) {
            text = webView->page()->mainFrame()->toPlainText();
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

        const bool counts = button || webView || qobject_cast<QProgressBar *>(w) || (label && !label->text().isEmpty());
        if (counts) {
            const QPoint p = w->mapTo(m_window, QPoint(0, 0));
            m_uiRegion += QRect(p.x() - RegionMargin, p.y() - RegionMargin, w->width() + 2 * RegionMargin,
                                w->height() + 2 * RegionMargin);
        }
    }

    QJsonArray familyArray;
    for (const QString &family : qAsConst(families))
        familyArray.append(family);

    m_report[QStringLiteral("font_missing")] = problems;
    m_report[QStringLiteral("font_families")] = familyArray;
    m_report[QStringLiteral("visible_texts")] = texts;
    m_report[QStringLiteral("font_ok")] = problems.isEmpty();
    m_report[QStringLiteral("news_ok")] = newsSeen && newsPassed;
    m_report[QStringLiteral("news_snippet")] = newsSnippet;
}

void OrndocsPreviewReview::checkText(const QString &text, const QFont &font, const QString &name,
                                     QJsonArray &problems, QSet<QString> &families)
{
    if (text.trimmed().isEmpty())
        return;
    if (text.contains(QChar(0xFFFD)))
        problems.append(name + QStringLiteral(": replacement character"));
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
        if (run.glyphIndexes().contains(0))
            problems.append(name + QStringLiteral(": missing glyph"));
    }
}
