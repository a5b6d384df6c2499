#pragma once

class QWidget;

// Under "--orndocs-review", makes the window invisible and focus-less and schedules the self-review.
void installReviewHook(QWidget *window);
