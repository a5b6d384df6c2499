#include "orndocspreviewreview.h"

#include <QWidget>

OrndocsPreviewReview::OrndocsPreviewReview(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

OrndocsPreviewReview::~OrndocsPreviewReview() = default;
