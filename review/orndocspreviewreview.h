#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QRegion>
#include <QSet>
#include <QString>
#include <QTimer>

class QFont;
class QJsonArray;
class QWidget;

// One unattended self-review of the launcher window, started by "--orndocs-review": freezes the
// simulated update, checks the visible texts, captures 24 frames and writes them with a report to
// the review folder, then ends the event loop with 0, 3 (a frame not saved) or 4 (no report).
// It sees the window only through Qt's object tree.
class OrndocsPreviewReview : public QObject
{
public:
    explicit OrndocsPreviewReview(QWidget *window);
    ~OrndocsPreviewReview() override;

    // Stops the timers marked "orndocsDemoProgress", collects the facts and starts the captures.
    void start();
    void captureFrame();
    // Fills the UI region and the report's text, font and news keys from the visible widgets.
    void collectRuntimeFacts();
    // Appends the problems of one text to `problems` and the families that lay it out to `families`.
    static void checkText(const QString &text, const QFont &font, const QString &name, QJsonArray &problems,
                          QSet<QString> &families);

    QString outputDir() const { return m_outDir; }
    QRegion uiRegion() const { return m_uiRegion; }
    QJsonObject report() const { return m_report; }

private:
    QWidget *m_window;
    QTimer m_frameTimer;
    QString m_outDir;
    QRegion m_uiRegion;
    QSet<QByteArray> m_frameHashes;
    QJsonObject m_report;
    int m_frames = 0;
};
