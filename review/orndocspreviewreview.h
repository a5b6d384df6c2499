#pragma once

#include <QObject>

class QWidget;

// One unattended self-review of the launcher window, started by "--orndocs-review".
class OrndocsPreviewReview : public QObject
{
public:
    explicit OrndocsPreviewReview(QWidget *window);
    ~OrndocsPreviewReview() override;

private:
    QWidget *m_window;
};
