#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QRegion>
#include <QSet>
#include <QString>
#include <QTimer>

class QWidget;

// One unattended self-review of the launcher window, started by "--orndocs-review": freezes the
// simulated update, checks the visible texts, captures 24 frames and writes them with a report to
// the review folder, then ends the event loop with 0, 3 (a frame not saved) or 4 (no report).
// It sees the window only through Qt's object tree and runs on its own timers.
class OrndocsPreviewReview : public QObject
{
public:
    // The schedule: the start after construction, then one frame per interval.
    static constexpr int StartDelayMs = 900;
    static constexpr int FrameIntervalMs = 120;
    static constexpr int FrameCount = 24;

    explicit OrndocsPreviewReview(QWidget *window);
    ~OrndocsPreviewReview() override;

    QString outputDir() const { return m_outDir; }

private:
    // Stops the marked timers, collects the facts and starts the captures.
    void start();
    void captureFrame();
    // Fills the interface region and the report's text, font and news keys.
    void collectRuntimeFacts();
    QString filePath(const QString &name) const;

    QWidget *m_window;
    QTimer m_frameTimer;
    QString m_outDir;
    QRegion m_uiRegion;
    QSet<QByteArray> m_frameHashes;
    QJsonObject m_report;
    int m_frames = 0;
};
