#pragma once

#include <QString>

class QJsonObject;

// The review folder: ORNDOCS_REVIEW_OUTPUT when set and not empty, else "orndocs-review" in the
// current directory. Used as given: a relative value stays relative to the current directory,
// whose own name is never decoded. Empty when the variable's bytes cannot be named exactly.
QString reviewOutputDir();

// Writes the report as Qt's indented JSON, all or nothing: an earlier entry at `path` survives any
// failure to write or replace it, and a link there is replaced, not followed. True when the new
// report is in place.
bool writeReviewReport(const QString &path, const QJsonObject &report);

// The names of the review's files inside its folder; frames count from "frame-000.png".
QString frameFileName(int index);
QString snapshotFileName();
QString iconFileName();
QString reportFileName();
